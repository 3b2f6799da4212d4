// Deleting a section: its column dropped from every line, the line ranges kept consistent.
#pragma once

// The fewest sections a design keeps: the stem section, one to fit the lines to and the stern.
inline constexpr int FEWEST_SECTIONS = 3;

enum class SectionDelete {
    allowed,
    out_of_range,       // no such section
    too_few_sections,   // FEWEST_SECTIONS would not remain
    line_would_vanish,  // a line exists at that section only
};

struct SectionDeleteCheck {
    SectionDelete outcome = SectionDelete::allowed;
    int line = -1;  // for line_would_vanish
};

// Whether section s may be deleted.
SectionDeleteCheck check_section_delete(int s);
// Deletes section s (checked beforehand): later sections move forward one index.
void delete_section(int s);
// How far section s lies aft of the foremost end of the lines that start at section 0.
float distance_from_stem_end(int s);
