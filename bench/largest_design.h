// The largest design the program allows, built in code for the benchmarks that need it.
#pragma once

#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"

namespace bench_design {

constexpr int LINES = MAX_LINES;
constexpr int SECTIONS = MAX_SECTIONS;

// 60 sections, 32 lines, 7 points between sections: a round-bilge hull with a raked, curved
// transom and rounded stem ends on the upper lines.
inline void make_largest_design() {
    reset_hull_for_tests();
    hull.line_count = hull.total_line_count = LINES;
    hull.section_count = SECTIONS;
    allocate_hull_arrays(LINES);
    settings.points_between_sections = 7;
    for (int k = 0; k < SECTIONS; ++k) hull.section_x[k] = 0.5f * k;
    for (int l = 0; l < LINES; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = SECTIONS - 1;
        const double g = double(l) / (LINES - 1);  // 0 at the sheer, 1 at the keel
        for (int k = 0; k < SECTIONS; ++k) {
            const double f = double(k) / (SECTIONS - 1);
            const double beam = 3.0 * std::sin(3.14159 * (0.15 + 0.75 * f));
            hull.y_offset[l][k] = float(k == 0 ? 1.5 * (1.0 - g) : beam * std::cos(1.5 * g) + 0.05);
            hull.z_offset[l][k] = float(-1.0 + 2.5 * g * (0.6 + 0.4 * std::sin(3.14159 * f)));
            hull.y_control[l][k] = 0.0f;
            hull.z_control[l][k] = l == 0 ? 0.0f : 0.4f;
        }
        hull.stem_radius[l] = l < 8 ? 0.2f : 0.0f;
    }
    hull.stem_line = LINES - 1;
    hull.transom_angle = 15.0f;
    hull.transom_height = 0.5f;
    hull.transom_radius = 6.0f;
    update_transom();
}

}  // namespace bench_design
