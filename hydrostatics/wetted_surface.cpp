// The wetted surface: strips of triangles between neighbouring sections, clipped at the waterline.
#include "hydrostatics/wetted_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/section_arcs.h"
#include "hydrostatics/section_pair.h"

namespace {

// quick_sqrt by table: its result's significand depends only on the argument's significand and
// the parity of its exponent, and its exponent on half the argument's exponent, so the table built
// by quick_sqrt itself gives the same bits for every argument.
class SquareRootTable {
public:
    SquareRootTable() {
        for (uint32_t parity = 0; parity < 2; ++parity)
            for (uint32_t m = 0; m < 0x8000u; ++m) {
                const uint32_t exponent = REFERENCE_EXPONENT + parity;
                const uint32_t bits = std::bit_cast<uint32_t>(quick_sqrt(std::bit_cast<float>((exponent << 23) | (m << 8))));
                entries_[(parity << 15) | m] = bits;
            }
    }
    QuickReal operator()(QuickReal a) const {
        const uint32_t ua = std::bit_cast<uint32_t>(a);
        if ((ua & 0x80000000u) || (ua >> 8) == 0) return 0.0f;
        const int ea = int((ua >> 23) & 0xFFu);
        const uint32_t parity = uint32_t(ea & 1);
        const uint32_t reference = entries_[(parity << 15) | ((ua >> 8) & 0x7FFFu)];
        // Half the exponent's distance from the reference moves the root's exponent.
        const int shift = (ea >> 1) - int((REFERENCE_EXPONENT + parity) >> 1);
        const uint32_t e = (((reference >> 23) & 0xFFu) + uint32_t(shift)) & 0xFFu;
        return std::bit_cast<float>((e << 23) | (reference & 0x7FFFFFu));
    }

private:
    static constexpr uint32_t REFERENCE_EXPONENT = 126;
    std::array<uint32_t, 0x10000> entries_{};
};

const SquareRootTable& square_root_table() {
    static const SquareRootTable table;
    return table;
}

using qr::add;
using qr::mul;
using qr::product;
using qr::sub;
using qr::sum;

bool dry(const SurfacePoint& p) { return quick_sign(p.clearance) > 0; }

// Where the waterline cuts the edge from a to b.
SurfacePoint on_waterline(const SurfacePoint& a, const SurfacePoint& b) {
    const QuickReal t = qr::div(a.clearance, sub(a.clearance, b.clearance));
    return SurfacePoint{add(a.x, mul(sub(b.x, a.x), t)), add(a.y, mul(sub(b.y, a.y), t)),
                        add(a.z, mul(sub(b.z, a.z), t)), 0.0f};
}

QuickReal distance_given_dx2(QuickReal dx2, const SurfacePoint& a, const SurfacePoint& b) {
    const QuickReal dy = sub(b.y, a.y), dz = sub(b.z, a.z);
    return square_root_table()(sum(dx2, mul(dy, dy), mul(dz, dz)));
}

QuickReal distance(const SurfacePoint& a, const SurfacePoint& b) {
    const QuickReal dx = sub(b.x, a.x);
    return distance_given_dx2(mul(dx, dx), a, b);
}

// The surface points of one section: its arcs, its position and its waterline.
struct SurfaceSection {
    SectionArcs arcs;
    QuickReal x = 0.0f, offset = 0.0f;  // the section's position and its waterline offset
    QuickReal sin = 0.0f, cos = 1.0f;
    bool stem = false;  // section 0: offsets are distances ahead of it, on the stem half-breadth

    SurfacePoint point(int arc, QuickReal s) const {
        const SectionArc& a = arcs.girth[arc].arc;
        SurfacePoint p{x, add(a.y0, mul(s, add(a.a1, mul(s, a.a2)))), sub(a.z0, mul(s, add(a.b1, mul(s, a.b2)))),
                       0.0f};
        if (stem) {
            p.x = sub(x, p.y);
            p.y = hull.y_offset[hull.stem_line][1];
        }
        p.clearance = surface_clearance(p.x, p.y, p.z, offset, sin, cos);
        return p;
    }
};

SurfaceSection surface_section(int k, QuickReal sin, QuickReal cos) {
    SurfaceSection s;
    s.arcs = section_arcs(k, 0, hull.line_count);
    s.x = hull.section_x[k];
    s.offset = slot_waterline_offset(k);
    s.sin = sin;
    s.cos = cos;
    s.stem = k == 0;
    return s;
}

// Climbs the girth of one section from its lowest line, ten steps to each line gap. The end
// threshold is set from the first arc and kept for the whole climb.
struct Walker {
    const SurfaceSection* section;
    int arc;  // index into the section's arcs, from the lowest present line upward
    QuickReal u = 0.0f, step = 0.0f, end = 0.0f;

    Walker(const SurfaceSection* s, int first_arc) : section(s), arc(first_arc) {
        set_step();
        end = sub(1.0f, mul(0.5f, step));
    }
    void set_step() {
        const int upper = arc > 0 ? section->arcs.girth[arc - 1].line : 0;
        const int gap = section->arcs.girth[arc].line - upper;
        step = qr::div(0.1f, QuickReal(gap > 0 ? gap : 1));
    }
    // Moves on to the next arc up when this one is done; false when the girth is finished.
    bool advance() {
        if (quick_sign(sub(u, end)) >= 0) {
            if (arc == 0) return false;
            --arc;
            u = sub(u, 1.0f);
            set_step();
        }
        u = add(u, step);
        return true;
    }
    SurfacePoint point() const { return section->point(arc, u); }
};

// The flat between the lowest lines and the centreline, over its wet length.
QuickReal keel_strip(SurfacePoint p, SurfacePoint q) {
    QuickReal length = square_root_table()(add(mul(sub(q.x, p.x), sub(q.x, p.x)), mul(sub(q.z, p.z), sub(q.z, p.z))));
    if (dry(p) && dry(q)) return 0.0f;
    if (dry(p) != dry(q)) {
        SurfacePoint& d = dry(p) ? p : q;
        const SurfacePoint& w = dry(p) ? q : p;
        const QuickReal wet_share = qr::div(w.clearance, sub(w.clearance, d.clearance));
        d.y = add(w.y, mul(sub(d.y, w.y), wet_share));
        length = mul(length, wet_share);
    }
    return mul(mul(0.5f, add(p.y, q.y)), length);
}

QuickReal pair_strip(const SurfaceSection& a, const SurfaceSection& b) {
    if (a.arcs.count == 0 || b.arcs.count == 0) return 0.0f;
    Walker f(&a, a.arcs.count - 1), g(&b, b.arcs.count - 1);
    SurfacePoint p = f.point(), q = g.point();
    QuickReal total = keel_strip(p, q);
    while (f.advance() && g.advance()) {
        const SurfacePoint p2 = f.point();
        total = add(total, immersed_triangle_area(p, q, p2));
        p = p2;
        const SurfacePoint q2 = g.point();
        total = add(total, immersed_triangle_area(q, p, q2));
        q = q2;
    }
    return total;
}

// Both sides of the hull share every surface point but its clearance, and every triangle's whole
// area: one walk gives both, each side's sum taken exactly as a walk of its own would take it.
// A section's girth is climbed the same way for the pair before it and the pair after it, so its
// points and the lengths between them are worked out once.
struct WalkPoint {
    SurfacePoint first, second;  // the same point with each side's clearance
};

// Points a girth climb reaches at most: ten or eleven steps to each line gap.
constexpr int WALK_POINTS = 16 * MAX_LINES + 2;

struct SectionWalk {
    int count = 0;
    bool stem = false;  // its points lie at different x
    std::array<WalkPoint, WALK_POINTS> points;
    // girth[i]: the length from point i + 1 back to point i, once measured.
    std::array<QuickReal, WALK_POINTS> girth;
    std::array<bool, WALK_POINTS> girth_known;

    QuickReal girth_length(int i) {
        if (!girth_known[std::size_t(i)]) {
            girth[std::size_t(i)] = distance(points[std::size_t(i) + 1].first, points[std::size_t(i)].first);
            girth_known[std::size_t(i)] = true;
        }
        return girth[std::size_t(i)];
    }
};

// The mirrored side's y*sin: the same product with the other sign (a zero product stays +0, as
// the product with -sin gives it).
QuickReal mirrored_product(QuickReal product) { return quick_is_zero(product) ? product : quick_neg(product); }

// The section's climb: its points in order, as Walker steps them, with both clearances; the level
// c of a section that is not the stem is the same for every point.
void walk_section(const SurfaceSection& s, SectionWalk& w) {
    w.count = 0;
    w.stem = s.stem;
    if (s.arcs.count == 0) return;
    const FloatCondition& f = float_condition;
    const QuickReal level = qr::difference(f.sinkage, mul(s.x, f.tan_pitch), s.offset);
    const int stem_line = hull.stem_line;
    auto add_point = [&](int arc, QuickReal u) {
        const SectionArc& a = s.arcs.girth[arc].arc;
        SurfacePoint p{s.x, add(a.y0, mul(u, add(a.a1, mul(u, a.a2)))), sub(a.z0, mul(u, add(a.b1, mul(u, a.b2)))),
                       0.0f};
        QuickReal c = level;
        if (s.stem) {
            p.x = sub(s.x, p.y);
            p.y = hull.y_offset[stem_line][1];
            c = qr::difference(f.sinkage, mul(p.x, f.tan_pitch), s.offset);
        }
        const QuickReal ys = mul(p.y, s.sin), zc = mul(p.z, s.cos);
        WalkPoint& wp = w.points[std::size_t(w.count++)];
        wp.first = p;
        wp.first.clearance = sub(c, add(ys, zc));
        wp.second = p;
        wp.second.clearance = sub(c, add(mirrored_product(ys), zc));
        w.girth_known[std::size_t(w.count - 1)] = false;
    };
    Walker walker(&s, s.arcs.count - 1);
    add_point(walker.arc, walker.u);
    while (w.count < WALK_POINTS && walker.advance()) add_point(walker.arc, walker.u);
}

int dry_count(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    return int(dry(a)) + int(dry(b)) + int(dry(c));
}

// The immersed area of one side's triangle, its whole area taken from `whole` when it is all wet.
template <class Whole>
QuickReal side_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c, Whole& whole) {
    const int n = dry_count(a, b, c);
    if (n == 0) return whole();
    if (n == 3) return 0.0f;
    return immersed_triangle_area(a, b, c);
}

struct PairSums {
    QuickReal first = 0.0f, second = 0.0f;
};

// Edge lengths across the pair: the last one measured (from a point of one section to a point
// of the other), which the next triangle starts with. Between two plane sections every such edge
// has the same x run, squared once (the square of a difference does not depend on its sign).
struct CrossEdge {
    bool known = false;
    QuickReal length = 0.0f;
    bool plane = false;
    QuickReal dx2 = 0.0f;

    QuickReal measure(const SurfacePoint& a, const SurfacePoint& b) const {
        return plane ? distance_given_dx2(dx2, a, b) : distance(a, b);
    }
};

// Adds triangle (a, b, c) to both sides; its edge c-a is girth edge `girth_index` of `girth`.
void add_triangle(const WalkPoint& a, const WalkPoint& b, const WalkPoint& c, SectionWalk& girth, int girth_index,
                  CrossEdge& edge, PairSums& sums) {
    CrossEdge next = edge;
    next.known = false;
    bool measured = false;
    QuickReal area = 0.0f;
    auto whole = [&]() {
        if (!measured) {
            const QuickReal ab = edge.known ? edge.length : edge.measure(a.first, b.first);
            const QuickReal bc = edge.measure(b.first, c.first);
            next.known = true;
            next.length = bc;
            const QuickReal ca = girth.girth_length(girth_index);
            const QuickReal s = mul(0.5f, sum(ab, bc, ca));
            const QuickReal heron = product(s, sub(s, ab), sub(s, bc), sub(s, ca));
            area = quick_sign(heron) > 0 ? square_root_table()(heron) : 0.0f;
            measured = true;
        }
        return area;
    };
    sums.first = add(sums.first, side_area(a.first, b.first, c.first, whole));
    sums.second = add(sums.second, side_area(a.second, b.second, c.second, whole));
    edge = next;
}

PairSums two_sided_pair_strip(SectionWalk& f, SectionWalk& g) {
    PairSums sums;
    if (f.count == 0 || g.count == 0) return sums;
    sums.first = keel_strip(f.points[0].first, g.points[0].first);
    sums.second = keel_strip(f.points[0].second, g.points[0].second);
    CrossEdge edge;
    edge.plane = !f.stem && !g.stem;
    if (edge.plane) {
        const QuickReal dx = sub(g.points[0].first.x, f.points[0].first.x);
        edge.dx2 = mul(dx, dx);
    }
    const int steps = std::min(f.count, g.count) - 1;
    for (int i = 0; i < steps; ++i) {
        const std::size_t k = std::size_t(i);
        add_triangle(f.points[k], g.points[k], f.points[k + 1], f, i, edge, sums);
        add_triangle(g.points[k], f.points[k + 1], g.points[k + 1], g, i, edge, sums);
    }
    return sums;
}

}  // namespace

QuickReal table_square_root(QuickReal a) { return square_root_table()(a); }

QuickReal surface_clearance(QuickReal x, QuickReal y, QuickReal z, QuickReal offset, QuickReal sin, QuickReal cos) {
    const QuickReal c = qr::difference(float_condition.sinkage, mul(x, float_condition.tan_pitch), offset);
    return sub(c, add(mul(y, sin), mul(z, cos)));
}

QuickReal triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    const QuickReal ab = distance(a, b), bc = distance(b, c), ca = distance(c, a);
    const QuickReal s = mul(0.5f, sum(ab, bc, ca));
    const QuickReal heron = product(s, sub(s, ab), sub(s, bc), sub(s, ca));
    return quick_sign(heron) > 0 ? square_root_table()(heron) : 0.0f;
}

QuickReal immersed_triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    const SurfacePoint* v[3] = {&a, &b, &c};
    int dry_count = 0;
    for (const SurfacePoint* p : v) dry_count += dry(*p) ? 1 : 0;
    if (dry_count == 0) return triangle_area(a, b, c);
    if (dry_count == 3) return 0.0f;
    // The odd vertex out: the dry one of one, the wet one of two.
    const bool odd_is_dry = dry_count == 1;
    int odd = 0;
    while (dry(*v[odd]) != odd_is_dry) ++odd;
    const SurfacePoint& o = *v[odd];
    const SurfacePoint& m = *v[(odd + 1) % 3];
    const SurfacePoint& n = *v[(odd + 2) % 3];
    const QuickReal corner = triangle_area(o, on_waterline(o, m), on_waterline(o, n));
    return odd_is_dry ? sub(triangle_area(a, b, c), corner) : corner;
}

double wetted_surface(QuickReal sin, QuickReal cos) {
    double total = 0.0;
    if (hull.section_count <= 0 || hull.line_count <= 0) return total;
    SurfaceSection previous = surface_section(0, sin, cos);
    for (int k = 1; k < hull.section_count; ++k) {
        SurfaceSection current = surface_section(k, sin, cos);
        total += pair_strip(previous, current);
        previous = current;
    }
    return require_finite(total);
}

double total_wetted_surface() {
    const QuickReal sin = float_condition.sin_heel, cos = float_condition.cos_heel;
    double first = 0.0, second = 0.0;
    if (hull.section_count > 0 && hull.line_count > 0) {
        // Two climbs in turn: the previous section's and the current one's.
        static thread_local std::array<SectionWalk, 2> walks;
        walk_section(surface_section(0, sin, cos), walks[0]);
        for (int k = 1; k < hull.section_count; ++k) {
            SectionWalk& previous = walks[std::size_t((k - 1) & 1)];
            SectionWalk& current = walks[std::size_t(k & 1)];
            walk_section(surface_section(k, sin, cos), current);
            const PairSums pair = two_sided_pair_strip(previous, current);
            first += pair.first;
            second += pair.second;
        }
    }
    return require_finite(require_finite(first) + require_finite(second));
}
