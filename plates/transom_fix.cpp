// The transom-curve fix: the plate's normal along the stern ruling turned into a control change.
#include "plates/transom_fix.h"

#include "core/hull.h"
#include "geometry/hull_refresh.h"
#include "geometry/section_curve.h"
#include "plates/kilgore_search.h"
#include "plates/ruling_store.h"

namespace {

// A straight piece follows no rule of its controls, so a fix made on it would be undone by the
// next; the same straight line as a curve of the general rule has its control point halfway
// (z_control 0.5, uniformly parameterised as the straight piece is), and the fix works on that.
void write_straight_piece_as_curve(int slot, int i) {
    if (!is_straight_piece(slot, i)) return;
    const TangentCarry t = tangent_carried_to(slot, i);
    const int u = upper_line(slot, i);
    const float dy = hull.y_offset[u][slot] - hull.y_offset[i][slot];
    const float dz = hull.z_offset[i][slot] - hull.z_offset[u][slot];
    const float lift = quick_is_zero(t.t_z) ? 0.0f : t.t_y / t.t_z * (dz - 0.5f * dz);
    hull.z_control[i][slot] = 0.5f;
    hull.y_control[i][slot] = 0.5f * dy - dy + lift;
}

}  // namespace

TransomFixProblem fix_transom_curve_of(int pair) {
    const RulingLine* r = pair_rulings(pair);
    if (!r) return TransomFixProblem::no_rulings;
    const int stern = rulings.stern_ruling[pair];
    if (stern < 0 || stern >= pair_ruling_count(pair)) return TransomFixProblem::no_stern_ruling;
    const RulingLine& s = r[stern];
    const auto& t = rulings.stern_tangent[pair];
    const Normal n = plane_normal(s.high_x - s.low_x, s.high_y - s.low_y, s.high_z - s.low_z, t[0], t[1], t[2]);
    if (n.y == 0.0f) return TransomFixProblem::no_lateral_normal;
    const int last = hull.last_section[pair];
    write_straight_piece_as_curve(last, pair);
    const SectionCurve c = line_curve_at_section(last, pair);
    const float a = 0.5f * c.ay1 + c.ay2;
    const float b = (0.5f * c.az1 + c.az2) * n.z / n.y;
    hull.y_control[pair][last] -= b - a;
    hull.design_changed = 1;
    refresh_hull();
    return TransomFixProblem::none;
}
