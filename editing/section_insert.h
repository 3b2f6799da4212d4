// Inserting a section at a position: every line interpolated there, so that the shape stays.
#pragma once

enum class SectionInsert {
    inserted,
    table_full,        // MAX_SECTIONS already
    no_sections,       // no design to insert into
    within_stem,       // at or forward of section 0
    aft_of_last,       // aft of the last section, where no line runs
    onto_existing,     // exactly at a section
    not_interpolated,  // a line that runs through the position has too few sections to fit
};

struct SectionInsertResult {
    SectionInsert outcome = SectionInsert::inserted;
    int index = -1;  // the new section's index, or the existing section it fell on
    int line = -1;   // for not_interpolated: the line that could not be fitted
};

// Inserts a section at x = position between two existing sections, leaving out the sections
// flagged in ignore_section when fitting the lines. The values of every line at the position are
// left in the scratch slot. Nothing else changes unless the outcome is `inserted`.
SectionInsertResult insert_section(float position);
