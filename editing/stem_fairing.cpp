// Fairing the stem: the section-0 curve of the stem's nearest line leaves it along the profile.
#include <cmath>

#include "core/hull.h"
#include "editing/stem_lines.h"
#include "geometry/section_curve.h"
#include "geometry/spline.h"

namespace {

bool starts_at_stem(int line) { return hull.first_section[line] == 0; }

bool apart_from_line_above(int n) {
    return hull.y_offset[n][0] != hull.y_offset[n - 1][0] || hull.z_offset[n][0] != hull.z_offset[n - 1][0];
}

// From the stem line upwards, the first line from section 0 whose stem point is not the one above
// it (lines meeting at the stem have no curve between them to fair); 0 when there is none.
int line_to_fair() {
    for (int n = hull.stem_line; n >= 1; --n)
        if (starts_at_stem(n) && apart_from_line_above(n)) return n;
    return 0;
}


}  // namespace

StemSlope stem_profile_slope() {
    const int n = hull.section_count;
    const float* z = hull.z_offset[hull.stem_line];
    const float x0 = hull.section_x[0];
    float value = 0.0f, slope = 0.0f;
    const int used = spline_values_slopes(hull.section_x.data(), z, n, &x0, &value, 1, z[START_CONDITION_SLOT],
                                          z[END_CONDITION_SLOT], &slope);
    return {slope, used > 0};
}

StemFairing fair_stem() {
    const int n = line_to_fair();
    if (n == 0) return StemFairing::nothing_to_fair;
    const StemSlope profile = stem_profile_slope();
    if (!profile.found) return StemFairing::cannot_fair;
    const float m = profile.slope;
    const SectionCurve c = line_curve_at_section(0, n);
    const float f = c.ay1 + c.ay2, h_z = c.az1 + c.az2, g = c.ay1 + 2.0f * c.ay2;
    if (g == 0.0f) return StemFairing::straight_curve;
    // The curve's slope where it meets the line above stays as it is.
    const float q = (h_z + c.az2) / g;
    if (m == q) return StemFairing::cannot_fair;
    const float a1 = (h_z - q * f) / ((m - q) * 0.5f);
    // A straight piece (and lines at one depth: h_z 0, so q 0 and a1 0) leaves no start
    // coefficient to turn.
    if (std::fabs(f) >= 10000.0f * std::fabs(a1)) return StemFairing::straight_curve;
    const float b1 = m * a1;
    const TangentCarry t = tangent_carried_to(0, n);
    if (quick_is_zero(t.t_z) || h_z == 0.0f) return StemFairing::cannot_fair;
    hull.z_control[n][0] = 0.5f * b1 / h_z;
    hull.y_control[n][0] = (t.t_y / t.t_z) * (h_z - 0.5f * b1) - (f - 0.5f * a1);
    hull.design_changed = 1;
    return StemFairing::faired;
}
