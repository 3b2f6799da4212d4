// The stem tangent and the stem treatment of a line's first point.
#include "geometry/stem.h"

#include "core/hull.h"

QuickReal line_forward_end(int line) {
    const int c = hull.first_section[line];
    if (c == 0) return quick_sub(hull.section_x[0], hull.y_offset[line][0]);
    return hull.section_x[c];
}

QuickReal stem_half_breadth() { return hull.y_offset[hull.stem_line][1]; }

StemTangent stem_tangent(int line) {
    const int c = hull.first_section[line];
    // A line with no second section has no run to the stem: no rounding.
    if (c < 0 || c + 1 > hull.last_section[line] || c + 1 >= SECTION_SLOTS) return {};
    const QuickReal r = hull.stem_radius[line];
    const QuickReal x_c = quick_add(line_forward_end(line), r);
    const QuickReal m = quick_sub(hull.section_x[c + 1], x_c);
    const QuickReal h = quick_sub(hull.y_offset[line][c + 1], hull.y_offset[hull.stem_line][c + 1]);
    const QuickReal d2 = quick_add(quick_mul(m, m), quick_mul(h, h));
    // The next point at the circle's centre: no direction to touch the circle from.
    if (quick_is_zero(d2)) return {};
    const QuickReal reach = quick_sub(d2, quick_mul(r, r));
    const QuickReal v = quick_sign(reach) > 0 ? quick_sqrt(reach) : 0.0f;
    const QuickReal cos = quick_div(quick_sub(quick_mul(quick_abs(h), v), quick_mul(m, r)), d2);
    if (quick_sign(quick_sub(cos, 1.0f)) > 0) return {1.0f, 0.0f};
    // A radius larger than the run to the next section (the next point inside the circle) can
    // give a cosine below -1: held at -1, the arc stops at half a turn and nothing takes the root
    // of a negative number.
    if (quick_sign(quick_add(cos, 1.0f)) < 0) return {-1.0f, 0.0f};
    QuickReal sin = quick_sqrt(quick_sub(1.0f, quick_mul(cos, cos)));
    if (quick_sign(h) < 0) sin = quick_neg(sin);
    return {cos, sin};
}

QuickReal stem_corner(QuickReal radius, StemTangent t) {
    if (quick_is_zero(radius) || quick_is_zero(t.sin)) return 0.0f;
    return quick_div(quick_mul(radius, quick_sub(1.0f, t.cos)), t.sin);
}

StemPoint stem_first_point(int first, const float* y_row, const float* z_row, QuickReal rake,
                           QuickReal radius, StemTangent t, QuickReal standoff) {
    StemPoint p{hull.section_x[first], y_row[first], z_row[first]};
    if (first == 0) {
        p.x = quick_sub(hull.section_x[0], rake);
        p.y = quick_is_zero(standoff) ? stem_half_breadth() : quick_add(stem_half_breadth(), standoff);
    } else if (!quick_is_zero(radius)) {
        p.y = hull.y_offset[hull.stem_line][first];
        p.z = hull.z_offset[hull.stem_line][first];
    }
    if (!quick_is_zero(radius) && !quick_is_zero(t.sin)) p.y = quick_add(p.y, stem_corner(radius, t));
    return p;
}
