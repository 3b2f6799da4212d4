// Small two-line hulls whose plates have known shapes, for the plate tests.
#pragma once

#include "core/settings.h"
#include "geometry/hull_builder.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"

// A transverse cylinder: every section's straight curve runs the same way, (0, 1, -1) from line 1
// to line 0, over a keel line that sags as 0.05 x^2. Its true rulings lie in the section planes.
// The lines start at section 1, away from the stem section.
inline void make_transverse_cylinder(int sections = 6) {
    make_hull(2, sections);
    for (int k = 0; k < sections; ++k) {
        const float x = float(k);
        hull.section_x[k] = x;
        const float h = 0.05f * x * x;
        set_point(0, k, 1.0f, h - 1.0f, 0.0f, 0.0f);
        set_point(1, k, 0.0f, h);
    }
    for (int l = 0; l < 2; ++l) hull.first_section[l] = 1;
    settings.points_between_sections = 3;
    reset_plate_settings();
    forget_rulings();
}

// Two lines laid one on the other: no plate between them.
inline void make_coinciding_lines() {
    make_transverse_cylinder();
    for (int k = 0; k < hull.section_count; ++k)
        set_point(0, k, hull.y_offset[1][k], hull.z_offset[1][k], 0.0f, 0.0f);
}
