// Scans of the hull lines for the views: stem offsets, extents and the midship section.
#include "views/hull_extents.h"

#include <algorithm>

#include "core/hull.h"
#include "geometry/section_curve.h"

StemOffsets stem_offsets() {
    StemOffsets s;
    bool any = false;
    for (int j = 0; j < hull.line_count; ++j) {
        const float v = hull.y_offset[j][0];
        // The first line seeds both the maximum and the minimum; with no hull lines both stay 0.
        s.s_max = any ? std::max(s.s_max, v) : v;
        s.s_min = any ? std::min(s.s_min, v) : v;
        any = true;
    }
    return s;
}

HullExtents hull_extents() {
    HullExtents e;
    if (hull.section_count < 1 || hull.line_count < 1) return e;
    // Stem points stand forward of section 0 by their offset, so the foremost one is section 0's x
    // less the largest offset.
    e.x_s = hull.section_x[0] - stem_offsets().s_max;
    e.x_e = hull.section_x[hull.section_count - 1];
    // y_max starts at 0, so the beam is never negative; z_min and z_max stay 0 when no line exists
    // at any section.
    float y_max = 0.0f;
    bool any = false;
    for (int j = 0; j < hull.line_count; ++j)
        for (int i = 0; i < hull.section_count; ++i) {
            if (!line_exists_at(j, i)) continue;
            const float z = hull.z_offset[j][i];
            y_max = std::max(y_max, hull.y_offset[j][i]);
            e.z_min = any ? std::min(e.z_min, z) : z;
            e.z_max = any ? std::max(e.z_max, z) : z;
            any = true;
        }
    e.beam = 2.0f * y_max;
    return e;
}

Midship midship_section() {
    Midship m;
    // Section 0 is skipped because its offsets place the stem. The strict > keeps the first
    // section to reach the maximum: a half-breadth of 2.0 at sections 4 and 5 gives section 4.
    for (int i = 1; i < hull.section_count; ++i)
        for (int j = 0; j < hull.line_count; ++j)
            if (hull.y_offset[j][i] > m.half_breadth) {
                m.half_breadth = hull.y_offset[j][i];
                m.section = i;
            }
    return m;
}
