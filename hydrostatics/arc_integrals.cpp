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
bool inside(QuickReal s) {
    if (s == NO_CROSSING || s == -NO_CROSSING) return false;
    return quick_sign(s) > 0 && quick_sign(sub(s, 1.0f)) < 0;
}

// The wet pattern of an arc: whether its start is wet and its crossings in increasing order,
// each marked when it is the solver's larger root.
// Two roots and an end added where the solver and the ends disagree: three at most.
struct WetPattern {
    bool start_wet = false;
    int count = 0;
    std::array<QuickReal, 3> at{};
    std::array<bool, 3> high{};
};

bool immersed(QuickReal depth) { return quick_sign(depth) >= 0; }

// s_high and s_low are the solver's two roots, the larger first.
WetPattern wet_pattern(QuickReal s_high, QuickReal s_low, QuickReal w, QuickReal w_end) {
    WetPattern p;
    p.start_wet = immersed(w);
    if (inside(s_low)) p.at[p.count++] = s_low;
    if (inside(s_high)) {
        p.high[p.count] = true;
        p.at[p.count++] = s_high;
    }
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
        p.high[0] = p.high[1];
        --p.count;
    } else if (at_end) {
        p.high[p.count] = false;
        p.at[p.count++] = 1.0f;
    } else {
        for (std::size_t i = std::size_t(p.count); i > 0; --i) {
            p.at[i] = p.at[i - 1];
            p.high[i] = p.high[i - 1];
        }
        p.at[0] = 0.0f;
        p.high[0] = false;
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

CurveCrossings waterline_crossings(const ArcHeel& h, QuickReal w) {
    constexpr CurveCrossings none{NO_CROSSING, -NO_CROSSING};
    // (G/2) s^2 + L s - w = 0, as the section curves' solver writes it.
    // A straight arc (G zero) has J = L*L + 0, never negative: its root needs no J.
    if (quick_is_zero(h.g)) {
        if (quick_is_zero(h.l)) return none;
        // The root w / L lies inside the arc only when w and L are of one sign and |w| < |L|:
        // elsewhere the division is spared, as a root outside the arc counts nowhere.
        if (quick_is_zero(w) || quick_sign(w) > 0 != quick_sign(h.l) > 0) return none;
        if (quick_sign(sub(quick_abs(w), quick_abs(h.l))) >= 0) return none;
        const QuickReal s = quick_div(w, h.l);
        return quick_sign(h.l) > 0 ? CurveCrossings{NO_CROSSING, s} : CurveCrossings{s, -NO_CROSSING};
    }
    // Only a curved arc needs L*L, the root and G/2.
    const QuickReal j = add(mul(h.l, h.l), mul(2.0f, mul(h.g, w)));
    if (quick_sign(j) < 0) return none;
    const QuickReal r = quick_sqrt(j);
    // q = -(L + sign(L) R) / 2 adds two terms of one sign; the roots are q / (G/2) and -w / q.
    const QuickReal q = mul(-0.5f, quick_sign(h.l) >= 0 ? add(h.l, r) : sub(h.l, r));
    if (quick_is_zero(q)) return none;
    const QuickReal s1 = quick_div(q, mul(0.5f, h.g)), s2 = quick_neg(quick_div(w, q));
    return s1 < s2 ? CurveCrossings{s2, s1} : CurveCrossings{s1, s2};
}

CurveCrossings waterline_crossings(const SectionArc& arc, const WaterlineFrame& f, QuickReal w) {
    return waterline_crossings(arc_heel(arc, f.sin, f.cos), w);
}

ArcSpan arc_span(QuickReal s, QuickReal sin, QuickReal cos, QuickReal a1, QuickReal a2, QuickReal b1, QuickReal b2) {
    const QuickReal dy = mul(s, add(a1, mul(s, a2)));
    const QuickReal dz = mul(s, add(b1, mul(s, b2)));  // the rise of the arc, -delta z
    const QuickReal dd = sub(mul(sin, dy), mul(cos, dz));
    const QuickReal cubic = mul(ONE_THIRD, add(mul(a1, b2), mul(2.0f, mul(a2, b1))));
    const QuickReal inner = add(mul(0.5f, mul(a1, b1)), mul(s, add(cubic, mul(s, mul(0.5f, mul(a2, b2))))));
    ArcSpan span;
    span.dt = add(mul(cos, dy), mul(sin, dz));
    span.half_dd = mul(0.5f, dd);
    span.chord = mul(0.5f, mul(dy, dz));
    span.bulge = mul(mul(s, s), inner);
    return span;
}

// The trapezoid and the chord first, the bulge taken off their sum.
QuickReal span_area(const ArcSpan& span, QuickReal w) {
    const QuickReal trapezoid = mul(add(w, span.half_dd), span.dt);
    return sub(add(trapezoid, span.chord), span.bulge);
}

QuickReal arc_waterline_area(QuickReal s, QuickReal sin, QuickReal cos, QuickReal w, QuickReal a1,
                             QuickReal a2, QuickReal b1, QuickReal b2) {
    return span_area(arc_span(s, sin, cos, a1, a2, b1, b2), w);
}

namespace {

// A product with -sin from the product with sin: the sign flips, except that the quick product
// gives +0 for nothing whatever the signs.
QuickReal flipped(QuickReal product) { return product == 0.0f ? 0.0f : quick_neg(product); }

// One side's terms from the products of the arc with its sine (y0 sin, sin a1, ...) and cosine.
struct SideProducts {
    QuickReal y0s, sa1, sa2;  // with the sine
    QuickReal sdy, sdz;       // the whole arc's changes with the sine
};

// The negative of a quick difference b - a is a - b, but for a zero difference, which is +0
// either way.
QuickReal reversed(QuickReal difference) { return difference == 0.0f ? 0.0f : quick_neg(difference); }

ArcHeel side_heel(QuickReal sin, QuickReal cos, const SideProducts& p, QuickReal z0c, QuickReal end, QuickReal cb1,
                  QuickReal cb2, QuickReal cdy, QuickReal cdz, const ArcSpan& shape) {
    ArcHeel h;
    h.sin = sin;
    h.cos = cos;
    h.start = add(p.y0s, z0c);
    h.end = end;
    h.l = sub(cb1, p.sa1);
    const QuickReal g_half = sub(cb2, p.sa2);
    h.g = mul(2.0f, g_half);
    h.q1 = reversed(h.l);     // sa1 - cb1
    h.q2 = reversed(g_half);  // sa2 - cb2
    h.whole = shape;
    h.whole.dt = add(cdy, p.sdz);
    h.whole.half_dd = mul(0.5f, sub(p.sdy, cdz));
    return h;
}

// At s = 1 the products with s that arc_span takes are exact (a quick product with 1 returns its
// other operand truncated, and every operand here is already truncated, or is truncated as
// the sum reads it), so they are left out.

// The arc's changes over its whole length, dy and dz at s = 1.
void whole_changes(const SectionArc& a, QuickReal& dy, QuickReal& dz) {
    dy = add(a.a1, a.a2);
    dz = add(a.b1, a.b2);
}

// The heel-free part of the whole arc's span, its chord and bulge at s = 1.
ArcSpan whole_shape(const SectionArc& a, QuickReal dy, QuickReal dz) {
    const QuickReal cubic = mul(ONE_THIRD, add(mul(a.a1, a.b2), mul(2.0f, mul(a.a2, a.b1))));
    ArcSpan span;
    span.chord = mul(0.5f, mul(dy, dz));
    span.bulge = add(mul(0.5f, mul(a.a1, a.b1)), add(cubic, mul(0.5f, mul(a.a2, a.b2))));
    return span;
}

}  // namespace

ArcHeel arc_heel(const SectionArc& a, QuickReal sin, QuickReal cos) {
    QuickReal dy, dz;
    whole_changes(a, dy, dz);
    const SideProducts p{mul(a.y0, sin), mul(sin, a.a1), mul(sin, a.a2), mul(sin, dy), mul(sin, dz)};
    const QuickReal end = add(mul(a.y1, sin), mul(a.z1, cos));
    return side_heel(sin, cos, p, mul(a.z0, cos), end, mul(cos, a.b1), mul(cos, a.b2), mul(cos, dy), mul(cos, dz),
                     whole_shape(a, dy, dz));
}

void arc_heel(const SectionArc& a, QuickReal sin, QuickReal cos, ArcHeel& first, ArcHeel& mirrored,
              const ArcHeel* upper_first, const ArcHeel* upper_mirrored) {
    QuickReal dy, dz;
    whole_changes(a, dy, dz);
    const SideProducts p{mul(a.y0, sin), mul(sin, a.a1), mul(sin, a.a2), mul(sin, dy), mul(sin, dz)};
    const SideProducts m{flipped(p.y0s), flipped(p.sa1), flipped(p.sa2), flipped(p.sdy), flipped(p.sdz)};
    QuickReal end_first, end_mirrored;
    if (upper_first && upper_mirrored) {
        end_first = upper_first->start;
        end_mirrored = upper_mirrored->start;
    } else {
        const QuickReal y1s = mul(a.y1, sin), z1c = mul(a.z1, cos);
        end_first = add(y1s, z1c);
        end_mirrored = add(flipped(y1s), z1c);
    }
    const QuickReal z0c = mul(a.z0, cos), cb1 = mul(cos, a.b1), cb2 = mul(cos, a.b2);
    const QuickReal cdy = mul(cos, dy), cdz = mul(cos, dz);
    const ArcSpan shape = whole_shape(a, dy, dz);
    first = side_heel(sin, cos, p, z0c, end_first, cb1, cb2, cdy, cdz, shape);
    mirrored = side_heel(quick_neg(sin), cos, m, z0c, end_mirrored, cb1, cb2, cdy, cdz, shape);
}

QuickReal integrate_arc_immersed(QuickReal s_high, QuickReal s_low, QuickReal w, QuickReal w_end, const ArcHeel& h,
                                 const SectionArc& arc, WaterlineCrossings& crossings, bool* top_at_high_root) {
    const WetPattern p = wet_pattern(s_high, s_low, w, w_end);
    if (top_at_high_root) *top_at_high_root = p.count > 0 && p.high[p.count - 1];
    if (p.count == 0) return p.start_wet ? span_area(h.whole, w) : 0.0f;
    bool wet = p.start_wet;
    for (int i = 0; i < p.count; ++i) {
        const QuickReal y = arc_y(arc, p.at[i]), z = arc_z(arc, p.at[i]);
        const QuickReal t = sub(mul(y, h.cos), mul(z, h.sin));
        const QuickReal t2 = mul(t, t), t3 = mul(t2, t);
        // Leaving the water (wet before the crossing) adds the crossing; entering subtracts it.
        crossings.breadth_sum = wet ? add(crossings.breadth_sum, t) : sub(crossings.breadth_sum, t);
        crossings.square_sum = wet ? add(crossings.square_sum, t2) : sub(crossings.square_sum, t2);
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
        return s == 1.0f ? span_area(h.whole, w) : span_area(arc_span(s, h.sin, h.cos, arc.a1, arc.a2, arc.b1, arc.b2), w);
    });
}

QuickReal integrate_arc_at_level(const SectionArc& arc, const ArcHeel& h, QuickReal c, WaterlineCrossings& crossings,
                                 bool* top_at_high_root) {
    const QuickReal w = sub(h.start, c);
    const CurveCrossings x = waterline_crossings(h, w);
    return integrate_arc_immersed(x.s_high, x.s_low, w, sub(h.end, c), h, arc, crossings, top_at_high_root);
}

QuickReal integrate_arc_immersed(QuickReal s_high, QuickReal s_low, QuickReal w, QuickReal w_end, QuickReal sin,
                                 QuickReal cos, const SectionArc& arc, WaterlineCrossings& crossings,
                                 bool* top_at_high_root) {
    return integrate_arc_immersed(s_high, s_low, w, w_end, arc_heel(arc, sin, cos), arc, crossings, top_at_high_root);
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
