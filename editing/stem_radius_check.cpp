// Lines with a stem radius that start aft of the stem: their ends are put on the stem line.
#include "core/hull.h"
#include "editing/stem_lines.h"

namespace {

// Line j's point at section a on the stem line's, the curve to it straight. The top line keeps
// its zero controls (it has no curve).
void put_on_stem(int j, int a) {
    const int stem = hull.stem_line;
    hull.y_offset[j][a] = hull.y_offset[stem][a];
    hull.z_offset[j][a] = hull.z_offset[stem][a];
    if (j == 0) return;
    hull.y_control[j][a] = 0.0f;
    hull.z_control[j][a] = 1.0f;
}

}  // namespace

bool check_stem_radii() {
    const int stem = hull.stem_line;
    if (stem < 0 || stem >= hull.line_count) return false;
    bool moved = false;
    for (int i = 0; i < hull.line_count; ++i) {
        // The stem line itself has nothing between it and the stem to move.
        if (hull.stem_radius[i] == 0.0f || hull.first_section[i] < 1 || i == stem) continue;
        moved = true;
        const int a = hull.first_section[i];
        if (a >= hull.section_count) continue;
        const int step = i < stem ? 1 : -1;
        for (int j = i; j != stem; j += step) put_on_stem(j, a);
        // The lines down to the stem line have just been dealt with.
        if (i < stem) i = stem;
    }
    if (moved) hull.design_changed = 1;
    return moved;
}
