// The stem-radius consistency check: a rounded line starting aft of the stem meets the stem line.
#include "editing/stem_radius_check.h"

#include "core/hull.h"

namespace {

void join_to_stem_line(int j, int a) {
    const int stem = hull.stem_line;
    hull.y_offset[j][a] = hull.y_offset[stem][a];
    hull.z_offset[j][a] = hull.z_offset[stem][a];
    hull.y_control[j][a] = 0.0f;
    hull.z_control[j][a] = 1.0f;
}

}  // namespace

bool check_stem_radii() {
    const int stem = hull.stem_line;
    if (stem < 0 || stem >= hull.line_count) return false;
    bool found = false;
    for (int i = 0; i < hull.line_count; ++i) {
        if (hull.stem_radius[i] == 0.0f || hull.first_section[i] < 1) continue;
        found = true;
        const int a = hull.first_section[i];
        if (a >= hull.section_count) continue;
        const int step = i < stem ? 1 : -1;
        for (int j = i; j != stem; j += step) join_to_stem_line(j, a);
        // The lines between it and the stem line have been joined with it.
        if (i < stem) i = stem;
    }
    return found;
}
