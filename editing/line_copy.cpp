// Copying one line row over another.
#include "editing/line_copy.h"

#include "core/hull.h"

void copy_line(int to, int from, float dy) {
    for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control})
        for (int s = 0; s < SECTION_SLOTS; ++s) (*a)[to][s] = (*a)[from][s];
    // Only the sections carry half-breadths; the other slots are end conditions and work space.
    for (int s = 0; s < hull.section_count; ++s) hull.y_offset[to][s] += dy;
    hull.first_section[to] = hull.first_section[from];
    hull.last_section[to] = hull.last_section[from];
    hull.stem_radius[to] = hull.stem_radius[from];
    hull.design_changed = 1;
}
