// The immersed area of every section of the hull, the stem sections included, in the current
// floating condition.
#pragma once

#include <vector>

struct StationArea {
    float x = 0.0f;
    // Both sides; where a line starts or ends at the section, the larger of the areas toward the
    // previous and the next section.
    float area = 0.0f;
    // Where the heeled waterline meets the centre plane (a depth), and how far the section's
    // deepest point lies below the waterline (0 for a section clear of the water).
    float waterline_z = 0.0f;
    float immersion = 0.0f;
    bool stem = false;  // a section within the stem, ahead of section 0
};

// From forward aft: the stem sections, then sections 1 onward. Empty for a hull without sections.
std::vector<StationArea> immersed_section_areas();
// The largest area of the list (0 for none).
float largest_section_area(const std::vector<StationArea>& areas);
