// Closed-form integrals over one quadratic section arc below a heeled waterline.
#include "hydrostatics/arc_integrals.h"

#include <array>

#include "geometry/quick_ops.h"

namespace {

using qr::add;
using qr::mul;
using qr::sub;

// A crossing of the solver counts when it lies inside the arc, 0 < s < 1; the no-root markers
// never do. The ends are settled by their own depths.
bool inside(QuickReal s) { return quick_sign(s) > 0 && quick_sign(sub(s, 1.0f)) < 0; }

// The wet pattern of an arc: whether its start is wet and its crossings in increasing order.
struct WetPattern {
    bool start_wet = false;
    int count = 0;
    std::array<QuickReal, 2> at{};
};

bool immersed(QuickReal depth) { return quick_sign(depth) >= 0; }

WetPattern wet_pattern(QuickReal s1, QuickReal s2, QuickReal w, QuickReal w_end) {
    WetPattern p;
    p.start_wet = immersed(w);
    if (inside(s1)) p.at[p.count++] = s1;
    if (inside(s2)) p.at[p.count++] = s2;
    if (p.count == 2 && p.at[0] > p.at[1]) std::swap(p.at[0], p.at[1]);
    const bool changes = p.start_wet != immersed(w_end);
    if ((p.count % 2 == 1) == changes) return p;
    // The solver and the ends disagree: a crossing lies within the truncation of the end nearer
    // the waterline. A root in that end's half of the arc is the one misplaced; without one, the
    // crossing is the end itself.
    const bool at_end = quick_sign(sub(quick_abs(w_end), quick_abs(w))) <= 0;
    if (at_end && p.count > 0 && quick_sign(sub(p.at[p.count - 1], 0.5f)) > 0) {
        --p.count;
    } else if (!at_end && p.count > 0 && quick_sign(sub(p.at[0], 0.5f)) < 0) {
        p.at[0] = p.at[1];
        --p.count;
    } else if (at_end) {
        p.at[p.count++] = 1.0f;
    } else {
        p.at[1] = p.at[0];
        p.at[0] = 0.0f;
        ++p.count;
    }
    return p;
}

// Sums f over the wet parameter intervals of the pattern; f(0) is zero for every integral here.
template <typename F>
QuickReal over_wet_intervals(const WetPattern& p, F f) {
    QuickReal total = 0.0f, from = 0.0f;
    bool wet = p.start_wet;
    for (int i = 0; i < p.count; ++i) {
        if (wet) total = add(total, sub(f(p.at[i]), from == 0.0f ? 0.0f : f(from)));
        from = p.at[i];
        wet = !wet;
    }
    if (wet) total = add(total, sub(f(1.0f), from == 0.0f ? 0.0f : f(from)));
    return total;
}

QuickReal arc_y(const SectionArc& a, QuickReal s) { return add(a.y0, mul(s, add(a.a1, mul(s, a.a2)))); }
QuickReal arc_z(const SectionArc& a, QuickReal s) { return sub(a.z0, mul(s, add(a.b1, mul(s, a.b2)))); }

// s * (k[0] + s*(k[1] + ... + s*k[n-1])).
template <std::size_t N>
QuickReal horner_times_s(const std::array<QuickReal, N>& k, QuickReal s) {
    QuickReal v = k[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) v = add(k[i], mul(s, v));
    return mul(s, v);
}

// The integral of (f0 + f1 s + ... + f4 s^4) * (p1 + 2 p2 s) from 0, as coefficients k[n] of s^(n+1),
// each already divided by n + 1.
std::array<QuickReal, 6> integrate_times_slope(const std::array<QuickReal, 5>& f, QuickReal p1, QuickReal p2) {
    const QuickReal twice_p2 = add(p2, p2);
    static constexpr std::array<QuickReal, 6> inverse{1.0f, 0.5f, ONE_THIRD, 0.25f, 0.2f, ONE_SIXTH};
    std::array<QuickReal, 6> k{};
    for (int n = 0; n < 6; ++n) {
        QuickReal g = n < 5 ? mul(p1, f[n]) : 0.0f;
        if (n > 0) g = add(g, mul(twice_p2, f[n - 1]));
        k[n] = mul(g, inverse[n]);
    }
    return k;
}

}  // namespace

QuickReal arc_start_depth(const SectionArc& arc, const WaterlineFrame& frame) {
    return sub(add(mul(arc.y0, frame.sin), mul(arc.z0, frame.cos)), frame.c);
}

QuickReal arc_end_depth(const SectionArc& arc, const WaterlineFrame& frame) {
    return sub(add(mul(arc.y1, frame.sin), mul(arc.z1, frame.cos)), frame.c);
}

CurveCrossings waterline_crossings(const SectionArc& arc, const WaterlineFrame& f, QuickReal w) {
    constexpr CurveCrossings none{NO_CROSSING, -NO_CROSSING};
    // (G/2) s^2 + L s - w = 0, as the section curves' solver writes it.
    const QuickReal l = sub(mul(f.cos, arc.b1), mul(f.sin, arc.a1));
    const QuickReal g = mul(2.0f, sub(mul(f.cos, arc.b2), mul(f.sin, arc.a2)));
    const QuickReal j = add(mul(l, l), mul(2.0f, mul(g, w)));
    if (quick_sign(j) < 0) return none;
    if (quick_is_zero(g)) {
        if (quick_is_zero(l)) return none;
        const QuickReal s = quick_div(w, l);
        return quick_sign(l) > 0 ? CurveCrossings{NO_CROSSING, s} : CurveCrossings{s, -NO_CROSSING};
    }
    const QuickReal r = quick_sqrt(j);  // only a curved arc needs the root
    // q = -(L + sign(L) R) / 2 adds two terms of one sign; the roots are q / (G/2) and -w / q.
    const QuickReal q = mul(-0.5f, quick_sign(l) >= 0 ? add(l, r) : sub(l, r));
    if (quick_is_zero(q)) return none;
    const QuickReal s1 = quick_div(q, mul(0.5f, g)), s2 = quick_neg(quick_div(w, q));
    return s1 < s2 ? CurveCrossings{s2, s1} : CurveCrossings{s1, s2};
}

QuickReal arc_waterline_area(QuickReal s, QuickReal sin, QuickReal cos, QuickReal w, QuickReal a1,
                             QuickReal a2, QuickReal b1, QuickReal b2) {
    const QuickReal dy = mul(s, add(a1, mul(s, a2)));
    const QuickReal dz = mul(s, add(b1, mul(s, b2)));  // the rise of the arc, -delta z
    const QuickReal dt = add(mul(cos, dy), mul(sin, dz));
    const QuickReal dd = sub(mul(sin, dy), mul(cos, dz));
    const QuickReal trapezoid = mul(add(w, mul(0.5f, dd)), dt);
    const QuickReal chord = mul(0.5f, mul(dy, dz));
    const QuickReal cubic = mul(ONE_THIRD, add(mul(a1, b2), mul(2.0f, mul(a2, b1))));
    const QuickReal inner = add(mul(0.5f, mul(a1, b1)), mul(s, add(cubic, mul(s, mul(0.5f, mul(a2, b2))))));
    const QuickReal bulge = mul(mul(s, s), inner);
    // The trapezoid and the chord first, the bulge taken off their sum.
    return sub(add(trapezoid, chord), bulge);
}

QuickReal integrate_arc_immersed(QuickReal s1, QuickReal s2, QuickReal w, QuickReal w_end, QuickReal sin,
                                 QuickReal cos, const SectionArc& arc, WaterlineCrossings& crossings,
                                 QuickReal* top_crossing) {
    const WetPattern p = wet_pattern(s1, s2, w, w_end);
    if (top_crossing) *top_crossing = p.count > 0 ? p.at[p.count - 1] : -1.0f;
    bool wet = p.start_wet;
    for (int i = 0; i < p.count; ++i) {
        const QuickReal y = arc_y(arc, p.at[i]), z = arc_z(arc, p.at[i]);
        const QuickReal t = sub(mul(y, cos), mul(z, sin));
        const QuickReal t3 = mul(mul(t, t), t);
        // Leaving the water (wet before the crossing) adds the crossing; entering subtracts it.
        crossings.breadth_sum = wet ? add(crossings.breadth_sum, t) : sub(crossings.breadth_sum, t);
        crossings.cube_sum = wet ? add(crossings.cube_sum, t3) : sub(crossings.cube_sum, t3);
        wet = !wet;
    }
    if (p.count > 0 && !crossings.found) {
        const QuickReal top = p.at[p.count - 1];
        crossings.found = true;
        crossings.point_y = arc_y(arc, top);
        crossings.point_z = arc_z(arc, top);
    }
    return over_wet_intervals(p, [&](QuickReal s) {
        return arc_waterline_area(s, sin, cos, w, arc.a1, arc.a2, arc.b1, arc.b2);
    });
}

ArcMoments integrate_arc_moments(QuickReal s1, QuickReal s2, const WaterlineFrame& frame, const SectionArc& arc) {
    const QuickReal sin = frame.sin, cos = frame.cos;
    const QuickReal w = arc_start_depth(arc, frame);
    const WetPattern p = wet_pattern(s1, s2, w, arc_end_depth(arc, frame));
    ArcMoments m;
    if (!p.start_wet && p.count == 0) return m;

    // t(s) = t0 + p1 s + p2 s^2 and d(s) = w + q1 s + q2 s^2 along the arc.
    const QuickReal t0 = sub(mul(arc.y0, cos), mul(arc.z0, sin));
    const QuickReal p1 = add(mul(cos, arc.a1), mul(sin, arc.b1));
    const QuickReal p2 = add(mul(cos, arc.a2), mul(sin, arc.b2));
    const QuickReal q1 = sub(mul(sin, arc.a1), mul(cos, arc.b1));
    const QuickReal q2 = sub(mul(sin, arc.a2), mul(cos, arc.b2));

    const std::array<QuickReal, 5> td{mul(t0, w), add(mul(t0, q1), mul(p1, w)),
                                      add(add(mul(t0, q2), mul(p1, q1)), mul(p2, w)),
                                      add(mul(p1, q2), mul(p2, q1)), mul(p2, q2)};
    const QuickReal two_w = add(w, w);
    const std::array<QuickReal, 5> dd{mul(w, w), mul(two_w, q1), add(mul(q1, q1), mul(two_w, q2)),
                                      mul(2.0f, mul(q1, q2)), mul(q2, q2)};
    const auto lateral = integrate_times_slope(td, p1, p2);
    const auto depth = integrate_times_slope(dd, p1, p2);

    m.area = over_wet_intervals(
        p, [&](QuickReal s) { return arc_waterline_area(s, sin, cos, w, arc.a1, arc.a2, arc.b1, arc.b2); });
    m.lateral = over_wet_intervals(p, [&](QuickReal s) { return horner_times_s(lateral, s); });
    m.depth = mul(0.5f, over_wet_intervals(p, [&](QuickReal s) { return horner_times_s(depth, s); }));
    return m;
}
