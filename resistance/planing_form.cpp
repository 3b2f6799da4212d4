// The planing form: chines of the sections aft of the centre of mass, their mean beam, deadrise
// and afterbody rise, and the thrust line.
#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/section_pair.h"
#include "resistance/drag_preparation.h"

namespace {

// A section's chine has half-breadth y and height z; found stays false when no curve qualifies.
struct Chine {
    double y = 0.0, z = 0.0;
    bool found = false;
};

// The chine of section k: the first curve from the waterline's line downward whose tangent at its
// line runs flatter than 45 degrees, at the point where the tangent turns through 45 degrees.
Chine section_chine(int k, int first_line) {
    Chine c;
    for (int j = std::max(first_line, 0); j < hull.line_count; ++j) {
        if (!line_exists_at(j, k)) continue;
        const SectionCurve curve = line_curve_at_section(k, j);
        if (!(curve.az1 < curve.ay1)) continue;
        const double ay1 = curve.ay1, ay2 = curve.ay2, az1 = curve.az1, az2 = curve.az2;
        // With dy/ds = ay1 + 2 ay2 s and |dz/ds| = az1 + 2 az2 s, the tangent is at 45 degrees
        // where the two are equal, which gives this s; equal second coefficients take the span's
        // end, s = 1.
        const double s = ay2 == az2 ? 1.0 : (az1 - ay1) / (2.0 * (ay2 - az2));
        if (s > 1.0 || s < 0.0) {
            const int above = std::max(j - 1, 0);
            c.y = hull.y_offset[above][k];
            c.z = hull.z_offset[above][k];
        } else {
            c.y = hull.y_offset[j][k] + ay1 * s + ay2 * s * s;
            c.z = hull.z_offset[j][k] - (az1 * s + az2 * s * s);
        }
        c.found = true;
        return c;
    }
    return c;
}

}  // namespace

PlaningForm planing_form(const HullStatics& statics, double shaft_inclination, double shaft_offset) {
    PlaningForm p;
    const int n = hull.section_count;
    if (n < 2 || hull.line_count <= 0) return p;
    const int last = n - 1, stem = hull.stem_line;
    const double lcg = float_condition.lcg, vcg = float_condition.vcg;
    const double x_last = hull.section_x[std::size_t(last)];
    int count = 0;
    double sum_y = 0.0, sum_r = 0.0, sum_rise = 0.0, r_prev = 0.0;
    // Only sections from the centre of mass aft count, and section 0 never does; sections without
    // a chine still count, with zero beam and zero rise.
    for (int k = 1; k < n; ++k) {
        const double x = hull.section_x[std::size_t(k)];
        if (x < lcg) continue;
        const SectionArcs arcs = section_arcs(k, 0, hull.line_count);
        const QuickReal level = station_level(float_condition.sinkage, float(x), k);
        const HalfSection half = integrate_half_section(arcs, section_heel(arcs, 0.0f, 1.0f), level);
        if (half.crossing_position < 0) continue;
        const Chine c = section_chine(k, (half.crossing_position + 1) / 2);
        const double y = c.found ? c.y : 0.0;
        const double r = c.found ? double(hull.z_offset[stem][k]) - c.z : 0.0;
        // The rise is weighted by the half-breadth and summed from the second counted section on.
        if (count > 0) sum_rise += y * (r_prev - r);
        ++count;
        sum_y += y;
        sum_r += r;
        r_prev = r;
    }
    p.lcg_lever = x_last - lcg;
    p.thrust_offset = shaft_offset - (std::sin(shaft_inclination * 0.01745329) * (x_last - double(statics.lcb)) +
                                      (vcg - double(hull.z_offset[stem][last])));
    double deepest = -1.0e30;
    for (int k = 1; k < n; ++k) deepest = std::max(deepest, double(hull.z_offset[stem][k]));
    p.centre_height = deepest - vcg;
    // The lever, thrust offset and centre height above are filled in even when the form is not
    // valid.
    if (count == 0 || !(sum_y > 0.0)) return p;
    p.valid = true;
    p.mean_beam = 2.0 * sum_y / count;
    p.chine_ratio = sum_r / sum_y;
    p.deadrise = std::atan(p.chine_ratio) * 57.293;
    const double denominator = (sum_y / count) * p.lcg_lever;
    // The angle is left in radians, unlike deadrise; a centre of mass at the last section gives a
    // zero denominator and an angle of 0.
    p.afterbody_angle = denominator != 0.0 ? std::atan(sum_rise / denominator) : 0.0;
    return p;
}
