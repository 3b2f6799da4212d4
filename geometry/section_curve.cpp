// Section curves: upper-line walk, curve coefficients, tangent carry and line crossings.
#include "geometry/section_curve.h"

#include "core/hull.h"

namespace {

// The position a slot stands for when it is not a real section; stem positions forward of
// section 0 count as section 0, where every line that starts at the bow exists.
QuickReal slot_position(int slot) {
    const QuickReal x = hull.section_x[slot];
    return quick_sign(quick_sub(x, hull.section_x[0])) > 0 ? x : hull.section_x[0];
}

bool line_covers(int line, QuickReal x) {
    const int first = hull.first_section[line], last = hull.last_section[line];
    if (first < 0 || first > last || last >= SECTION_SLOTS) return false;
    return quick_sign(quick_sub(x, hull.section_x[first])) >= 0 &&
           quick_sign(quick_sub(x, hull.section_x[last])) <= 0;
}

}  // namespace

// Slots at and after section_count are tested by position, not only those from 60 on: the
// hydrostatics put their stem sections in slot section_count and later, and an index test there
// would find no line and lose the stem volume.
bool line_exists_at(int line, int slot) {
    if (slot < hull.section_count)
        return hull.first_section[line] <= slot && slot <= hull.last_section[line];
    return line_covers(line, slot_position(slot));
}

int upper_line(int slot, int i) {
    int u = i - 1;
    while (u > 0 && !line_exists_at(u, slot)) --u;
    return u < 0 ? 0 : u;
}

SectionCurve section_curve(int slot, int i, TangentCarry carry) {
    const QuickReal yc = hull.y_control[i][slot];
    const QuickReal zc = hull.z_control[i][slot];
    const int u = upper_line(slot, i);
    const QuickReal dy = quick_sub(hull.y_offset[u][slot], hull.y_offset[i][slot]);
    const QuickReal dz = quick_sub(hull.z_offset[i][slot], hull.z_offset[u][slot]);
    if (is_straight_piece(slot, i)) return {dy, 0.0f, dz, 0.0f};
    const QuickReal Z = quick_mul(zc, dz);
    QuickReal Y;
    if (!quick_is_zero(carry.t_z))
        Y = quick_add(dy, quick_sub(yc, quick_mul(quick_div(carry.t_y, carry.t_z), quick_sub(dz, Z))));
    else
        Y = quick_add(dy, yc);
    SectionCurve c;
    c.ay1 = quick_add(Y, Y);
    c.az1 = quick_add(Z, Z);
    c.ay2 = quick_sub(dy, c.ay1);
    c.az2 = quick_sub(dz, c.az1);
    return c;
}

TangentCarry carry_tangent(const SectionCurve& c, TangentCarry carry) {
    if (!quick_is_zero(c.ay1) || !quick_is_zero(c.az1)) return {c.ay1, c.az1};
    if (!quick_is_zero(c.ay2) || !quick_is_zero(c.az2)) return {c.ay2, c.az2};
    return carry;
}

bool is_straight_piece(int slot, int i) {
    return quick_is_zero(hull.y_control[i][slot]) && quick_sign(quick_sub(hull.z_control[i][slot], 1.0f)) == 0;
}

TangentCarry tangent_carried_to(int slot, int i) {
    TangentCarry carry;
    for (int k = 1; k < i; ++k)
        if (line_exists_at(k, slot)) carry = carry_tangent(section_curve(slot, k, carry), carry);
    return carry;
}

SectionCurve line_curve_at_section(int slot, int i) {
    TangentCarry carry;
    SectionCurve curve;
    for (int k = 1; k <= i; ++k) {
        if (!line_exists_at(k, slot)) continue;
        curve = section_curve(slot, k, carry);
        carry = carry_tangent(curve, carry);
    }
    return curve;
}

CurveCrossings curve_line_crossings(const SectionCurve& c, QuickReal a, QuickReal b, QuickReal cc) {
    constexpr CurveCrossings none{NO_CROSSING, -NO_CROSSING};
    const QuickReal L = quick_sub(quick_mul(b, c.az1), quick_mul(a, c.ay1));
    const QuickReal G = quick_mul(2.0f, quick_sub(quick_mul(b, c.az2), quick_mul(a, c.ay2)));
    const QuickReal J = quick_add(quick_mul(L, L), quick_mul(2.0f, quick_mul(G, cc)));
    if (quick_sign(J) < 0) return none;
    const QuickReal R = quick_sqrt(J);
    const QuickReal flatness =
        quick_sub(quick_abs(G), quick_mul(0.00005f, quick_add(quick_abs(L), quick_abs(R))));
    if (quick_sign(flatness) < 0) {
        if (quick_is_zero(L)) return none;
        const QuickReal r = quick_div(cc, L);
        return quick_sign(L) > 0 ? CurveCrossings{NO_CROSSING, r} : CurveCrossings{r, -NO_CROSSING};
    }
    if (quick_is_zero(G)) return none;
    const QuickReal s1 = quick_div(quick_sub(R, L), G);
    const QuickReal s2 = quick_neg(quick_div(quick_add(L, R), G));
    return s1 < s2 ? CurveCrossings{s2, s1} : CurveCrossings{s1, s2};
}

QuickReal curve_y(const SectionCurve& c, QuickReal y_i, QuickReal s) {
    return quick_add(y_i, quick_mul(s, quick_add(c.ay1, quick_mul(s, c.ay2))));
}

QuickReal curve_z(const SectionCurve& c, QuickReal z_i, QuickReal s) {
    return quick_sub(z_i, quick_mul(s, quick_add(c.az1, quick_mul(s, c.az2))));
}
