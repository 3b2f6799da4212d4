// Closed-form integrals over one quadratic section arc below a heeled waterline.
#include "hydrostatics/arc_integrals.h"

#include <array>

namespace {

QuickReal add(QuickReal a, QuickReal b) { return quick_add(a, b); }
QuickReal sub(QuickReal a, QuickReal b) { return quick_sub(a, b); }
QuickReal mul(QuickReal a, QuickReal b) { return quick_mul(a, b); }

// A crossing parameter counts when 0 < s <= 1; the solver's no-root markers never do.
bool valid_crossing(QuickReal s) { return quick_sign(s) > 0 && quick_sign(sub(s, 1.0f)) <= 0; }

// The wet pattern of an arc: whether its start is wet and its valid crossings in increasing order.
struct WetPattern {
    bool start_wet = false;
    int count = 0;
    std::array<QuickReal, 2> at{};
};

// A start above the waterline is dry and one below it wet. A start exactly on it (common: a keel
// at the sinkage's depth) is as wet as the arc just after it, since a crossing at s = 0 is not
// counted: an arc leaving the water there must not count as wet along its whole length.
bool starts_wet(QuickReal w, const SectionArc& a, QuickReal sin, QuickReal cos) {
    if (!quick_is_zero(w)) return quick_sign(w) > 0;
    const QuickReal q1 = sub(mul(sin, a.a1), mul(cos, a.b1));
    if (!quick_is_zero(q1)) return quick_sign(q1) > 0;
    return quick_sign(sub(mul(sin, a.a2), mul(cos, a.b2))) > 0;
}

WetPattern wet_pattern(QuickReal s1, QuickReal s2, bool start_wet) {
    WetPattern p;
    p.start_wet = start_wet;
    if (valid_crossing(s1)) p.at[p.count++] = s1;
    if (valid_crossing(s2)) p.at[p.count++] = s2;
    if (p.count == 2 && p.at[0] > p.at[1]) std::swap(p.at[0], p.at[1]);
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

CurveCrossings waterline_crossings(const SectionArc& arc, const WaterlineFrame& f, QuickReal w) {
    constexpr CurveCrossings none{NO_CROSSING, -NO_CROSSING};
    // (G/2) s^2 + L s - w = 0, as the section curves' solver writes it.
    const QuickReal l = sub(mul(f.cos, arc.b1), mul(f.sin, arc.a1));
    const QuickReal g = mul(2.0f, sub(mul(f.cos, arc.b2), mul(f.sin, arc.a2)));
    const QuickReal j = add(mul(l, l), mul(2.0f, mul(g, w)));
    if (quick_sign(j) < 0) return none;
    const QuickReal r = quick_sqrt(j);
    if (quick_is_zero(g)) {
        if (quick_is_zero(l)) return none;
        const QuickReal s = quick_div(w, l);
        return quick_sign(l) > 0 ? CurveCrossings{NO_CROSSING, s} : CurveCrossings{s, -NO_CROSSING};
    }
    // q = -(L + sign(L) R) / 2 adds two terms of one sign; the roots are q / (G/2) and -w / q.
    const QuickReal q = mul(-0.5f, quick_sign(l) >= 0 ? add(l, r) : sub(l, r));
    if (quick_is_zero(q)) return none;
    const QuickReal s1 = quick_div(q, mul(0.5f, g)), s2 = quick_neg(quick_div(w, q));
    return s1 < s2 ? CurveCrossings{s2, s1} : CurveCrossings{s1, s2};
}

namespace {

// The heel-free part of I(1): the chord term less the bulge.
QuickReal arc_shape(const SectionArc& a) {
    const QuickReal dy = add(a.a1, a.a2), dz = add(a.b1, a.b2);
    const QuickReal chord = mul(0.5f, mul(dy, dz));
    const QuickReal cubic = mul(ONE_THIRD, add(mul(a.a1, a.b2), mul(2.0f, mul(a.a2, a.b1))));
    const QuickReal bulge = add(mul(0.5f, mul(a.a1, a.b1)), add(cubic, mul(0.5f, mul(a.a2, a.b2))));
    return sub(chord, bulge);
}

// A product with -sin from the product with sin: the sign flips, except that the quick product
// gives +0 for nothing whatever the signs.
QuickReal flipped(QuickReal product) { return product == 0.0f ? 0.0f : quick_neg(product); }

// The side's terms from the products with its sine (ys = y0 sin, sa = sin a1, ...) and cosine.
ArcHeelTerms side_terms(QuickReal ys, QuickReal zc, QuickReal sa1, QuickReal cb1, QuickReal sa2, QuickReal cb2,
                        QuickReal cdy, QuickReal sdz, QuickReal sdy, QuickReal cdz, QuickReal shape) {
    ArcHeelTerms t;
    t.start = add(ys, zc);
    t.q1 = sub(sa1, cb1);
    t.q2 = sub(sa2, cb2);
    t.reach = add(quick_abs(t.q1), quick_abs(t.q2));
    t.rise = add(cdy, sdz);
    t.half_drop = mul(0.5f, sub(sdy, cdz));
    t.shape = shape;
    return t;
}

}  // namespace

ArcHeelTerms arc_heel_terms(const SectionArc& a, QuickReal sin, QuickReal cos) {
    const QuickReal dy = add(a.a1, a.a2), dz = add(a.b1, a.b2);
    return side_terms(mul(a.y0, sin), mul(a.z0, cos), mul(sin, a.a1), mul(cos, a.b1), mul(sin, a.a2),
                      mul(cos, a.b2), mul(cos, dy), mul(sin, dz), mul(sin, dy), mul(cos, dz), arc_shape(a));
}

void arc_heel_terms(const SectionArc& a, QuickReal sin, QuickReal cos, ArcHeelTerms& first,
                    ArcHeelTerms& mirrored) {
    const QuickReal dy = add(a.a1, a.a2), dz = add(a.b1, a.b2);
    const QuickReal ys = mul(a.y0, sin), zc = mul(a.z0, cos), sa1 = mul(sin, a.a1), cb1 = mul(cos, a.b1);
    const QuickReal sa2 = mul(sin, a.a2), cb2 = mul(cos, a.b2), cdy = mul(cos, dy), sdz = mul(sin, dz);
    const QuickReal sdy = mul(sin, dy), cdz = mul(cos, dz), shape = arc_shape(a);
    first = side_terms(ys, zc, sa1, cb1, sa2, cb2, cdy, sdz, sdy, cdz, shape);
    mirrored = side_terms(flipped(ys), zc, flipped(sa1), cb1, flipped(sa2), cb2, cdy, flipped(sdz), flipped(sdy),
                          cdz, shape);
}

QuickReal whole_arc_area(const ArcHeelTerms& t, QuickReal w) { return add(mul(add(w, t.half_drop), t.rise), t.shape); }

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
    return sub(add(trapezoid, chord), bulge);
}

QuickReal integrate_arc_immersed(QuickReal s1, QuickReal s2, QuickReal w, QuickReal sin, QuickReal cos,
                                 const SectionArc& arc, WaterlineCrossings& crossings,
                                 QuickReal* top_crossing) {
    const WetPattern p = wet_pattern(s1, s2, starts_wet(w, arc, sin, cos));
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
    const WetPattern p = wet_pattern(s1, s2, starts_wet(w, arc, sin, cos));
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
