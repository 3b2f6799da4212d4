// Moving a line's point at a section: followers, and sliding along a section curve.
#include "editing/section_points.h"

#include "core/hull.h"
#include "geometry/section_curve.h"

namespace {

bool exists_for_followers(int line, int s) { return s >= SCRATCH_SLOT || line_exists_at(line, s); }

// The controls of a straight piece (no control offset, control at the upper end).
bool straight(int line, int s) { return hull.y_control[line][s] == 0.0f && hull.z_control[line][s] == 1.0f; }

// Line c's curve at s, and the half start coefficients of the curve walked just before it (the
// upper curve's control offsets); for the first line 0 and 0.5e16.
struct CurveAndUpper {
    SectionCurve curve;
    float y_u = 0.0f, z_u = 0.5e16f;
};

CurveAndUpper curve_with_upper(int s, int c) {
    CurveAndUpper out;
    TangentCarry carry;
    for (int k = 1; k <= c; ++k) {
        if (!line_exists_at(k, s)) continue;
        if (k == c) {
            out.curve = section_curve(s, k, carry);
            break;
        }
        const SectionCurve before = section_curve(s, k, carry);
        out.y_u = 0.5f * before.ay1;
        out.z_u = 0.5f * before.az1;
        carry = carry_tangent(before, carry);
    }
    return out;
}

// The own curve now runs from x to 1: its control values re-set for the shorter piece.
void shorten_own_curve(int s, int a, const SectionCurve& k, float x, float e) {
    const float split = (x + 1.0f) * 0.5f * k.az1 + x * k.az2;
    const float q = 0.5f * k.az1 + k.az2;
    hull.y_control[a][s] = q == 0.0f ? 0.0f : hull.y_control[a][s] * (k.az1 + k.az2 - split) / q;
    const float r = k.az1 + k.az2 - e;
    hull.z_control[a][s] = r == 0.0f ? 1.0f : (split - e) / r;
}

// The curve of the line below now runs from 0 to x; the upper curve keeps its control point
// (Y', Z') in space.
void shorten_lower_curve(int s, int a, int c, const SectionCurve& k, float x, float y_up, float z_up) {
    const float p = x * k.az1, p2 = x * x * k.az2;
    hull.z_control[c][s] = p + p2 == 0.0f ? 1.0f : 0.5f * p / (p + p2);
    hull.y_control[c][s] = z_up == 0.0f ? 0.0f : (y_up / z_up) * (0.5f * p + p2) - (0.5f * x * k.ay1 + x * x * k.ay2);
    if (a >= 1) {
        // The upper curve runs from the nearest line above that exists here (line a - 1 wherever
        // that line exists).
        const float d = hull.z_offset[a][s] - hull.z_offset[upper_line(s, a)][s];
        hull.z_control[a][s] = d == 0.0f ? 1.0f : z_up / d;
    }
}

}  // namespace

void set_offset_with_followers(OffsetArray array, int s, int line, float value) {
    LineArray& target = array == OffsetArray::lateral ? hull.y_offset : hull.z_offset;
    const float y = hull.y_offset[line][s], z = hull.z_offset[line][s];
    for (int i = hull.total_line_count - 1; i >= line; --i) {
        if (!exists_for_followers(i, s)) continue;
        if (hull.y_offset[i][s] == y && hull.z_offset[i][s] == z) target[i][s] = value;
    }
}

void slide_point_on_section(int s, int a, int c, float x) {
    const CurveAndUpper walk = curve_with_upper(s, c);
    const SectionCurve& k = walk.curve;
    const float g = k.ay1 * x + k.ay2 * x * x;
    const float e = k.az1 * x + k.az2 * x * x;
    const float y_old = hull.y_offset[a][s], z_old = hull.z_offset[a][s];
    const float y_new = hull.y_offset[c][s] + g, z_new = hull.z_offset[c][s] - e;
    set_offset_with_followers(OffsetArray::lateral, s, a, y_new);
    set_offset_with_followers(OffsetArray::vertical, s, a, z_new);
    const float y_up = walk.y_u + y_old - y_new;
    const float z_up = z_new + walk.z_u - z_old;
    // A straight piece is stored in its own short form, for which the re-set controls would bend
    // it: the part of a straight piece that remains is straight, so its controls stay.
    const bool own_straight = straight(a, s), lower_straight = straight(c, s);
    if (a == c) {
        if (!own_straight) shorten_own_curve(s, a, k, x, e);
    } else {
        shorten_lower_curve(s, a, c, k, x, y_up, z_up);
        if (lower_straight) hull.y_control[c][s] = 0.0f, hull.z_control[c][s] = 1.0f;
        if (own_straight) hull.y_control[a][s] = 0.0f, hull.z_control[a][s] = 1.0f;
    }
    hull.design_changed = 1;
}
