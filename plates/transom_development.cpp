// Developing the transom: the girth in plan, the height up the rake, and the two edges.
#include "plates/transom_development.h"

#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "geometry/transom_crossing.h"

namespace {

constexpr int EDGE_STEPS = 20;  // steps of 0.05 of the breadth, the last reaching past the edge

float girth(float y, float r) { return r != 0.0f ? float(r * std::asin(double(y / r))) : y; }

float up_the_rake(const TransomShape& s, float x, float z) {
    return quick_add(quick_mul(s.sin, x), quick_mul(s.cos, z));
}

TransomProblem problem_of(const TransomShape& s) {
    if (!s.x || s.count < 1) return TransomProblem::no_transom;
    const float r = std::fabs(s.radius);
    if (r != 0.0f && (s.sin == 0.0f || s.cos == 0.0f)) return TransomProblem::no_rake;
    if (s.end_half_breadth == 0.0f) return TransomProblem::no_breadth;
    if (r != 0.0f) {
        if (std::fabs(s.end_half_breadth) > r) return TransomProblem::radius_too_small;
        for (int i = 0; i < s.count && s.x[i] <= s.x_last; ++i)
            if (std::fabs(s.y[i]) > r) return TransomProblem::radius_too_small;
    }
    return TransomProblem::none;
}

void take(DevelopedTransom& d, float u, float v) {
    if (u < d.u_min) d.u_min = u;
    if (u > d.u_max) d.u_max = u;
    if (v < d.v_min) d.v_min = v;
    if (v > d.v_max) d.v_max = v;
}

void bottom_edge(const TransomShape& s, DevelopedTransom& d) {
    const float r = s.radius, y_e = s.end_half_breadth;
    for (int k = 0; k <= EDGE_STEPS; ++k) {
        const float y = y_e - float(k) * 0.05f * y_e;
        float z = s.keel_z;
        if (r != 0.0f) z += float((r - std::sqrt(double(r) * r - double(y) * y)) / s.sin);
        d.bottom_u.push_back(girth(y, r));
        d.bottom_v.push_back(s.sin * s.x_last + s.cos * z);
    }
}

// Across the top from the centre plane to just past the first outline point. Curved in plan, the
// top edge drops along the raked plane as the circle turns away; v is measured as the outline's
// is (sine times x plus cosine times z), so that the edge meets the outline.
void top_edge(const TransomShape& s, DevelopedTransom& d) {
    const float u0 = d.u[0], v0 = d.v[0], r = s.radius;
    if (r == 0.0f) {
        d.top_u = {0.0f, u0};
        d.top_v = {v0, v0};
        return;
    }
    const float z0 = s.z[0];
    const float x_t = s.x_last - (s.keel_z - z0) * s.sin / s.cos;
    const float v_t = s.sin * x_t + s.cos * z0;
    for (int k = 0; k <= EDGE_STEPS; ++k) {
        const float u = float(k) * 0.05f * u0;
        d.top_u.push_back(u);
        d.top_v.push_back(v_t - float((1.0 - std::cos(double(u / r))) * r * s.sin / s.cos));
    }
}

}  // namespace

DevelopedTransom develop_transom_shape(const TransomShape& s) {
    DevelopedTransom d;
    d.problem = problem_of(s);
    if (d.problem != TransomProblem::none) return d;
    for (int i = 0; i < s.count && s.x[i] <= s.x_last; ++i) {
        d.u.push_back(girth(s.y[i], s.radius));
        d.v.push_back(up_the_rake(s, s.x[i], s.z[i]));
        take(d, d.u.back(), d.v.back());
    }
    if (d.u.empty()) return d.problem = TransomProblem::no_transom, d;
    bottom_edge(s, d);
    top_edge(s, d);
    return d;
}

namespace {

// The half-breadth where a hull line's curve at the last section meets the transom, walking the
// lines down from the top; the outline's own last point when none does.
float end_half_breadth_at_last_section(float fallback) {
    const int last = hull.section_count - 1;
    TangentCarry carry;
    for (int m = 1; m < hull.line_count; ++m) {
        if (hull.last_section[m] != last) continue;
        const SectionCurve c = section_curve(last, m, carry);
        TransomInterval t;
        t.x = hull.section_x[last];
        t.y = hull.y_offset[m][last], t.by = c.ay1, t.cy = c.ay2;
        t.z = hull.z_offset[m][last], t.bz = quick_neg(c.az1), t.cz = quick_neg(c.az2);
        float x = 0, y = 0, z = 0;
        if (transom_crossing(t, x, y, z).found) return y;
        carry = carry_tangent(c, carry);
    }
    return fallback;
}

}  // namespace

TransomShape hull_transom_shape() {
    TransomShape s;
    if (!hull.transom_active || hull.section_count < 1 || !hull.transom_curve_x) return s;
    s.x = hull.transom_curve_x, s.y = hull.transom_curve_y, s.z = hull.transom_curve_z;
    // The outline of the hull lines only: the points after them belong to tank rows, whose
    // outline points are left as they were.
    const int per_line = std::clamp<int>(settings.points_between_lines, 0, 40) + 1;
    s.count = std::min<int>(hull.girth_point_count, per_line * (hull.line_count - 1) + 1);
    s.radius = hull.transom_radius;
    s.sin = hull.transom_sin, s.cos = hull.transom_cos;
    s.keel_z = hull.transom_keel_z;
    s.x_last = hull.section_x[hull.section_count - 1];
    if (s.count < 1) return s;
    s.end_half_breadth = s.y[s.count - 1];
    bool stopped_early = false;
    for (int i = 0; i < s.count; ++i) stopped_early = stopped_early || s.x[i] > s.x_last;
    if (stopped_early) s.end_half_breadth = end_half_breadth_at_last_section(s.end_half_breadth);
    return s;
}
