// The immersed part of one side of a section: area, waterline terms, first moments, deepest point.
#include "hydrostatics/half_section.h"

#include <cmath>

#include "geometry/quick_ops.h"
#include "geometry/section_curve.h"

namespace {

using qr::add;
using qr::mul;
using qr::sub;

// Integrates one arc into the crossings; the position code of its recorded crossing, if it
// recorded the first one, is 'base' less one when that crossing is the solver's larger root.
struct ArcPass {
    QuickReal area;
    bool recorded;
    bool at_larger_root;
};

// The top chord counts only when one of its ends lies below the waterline.
bool top_chord_reaches_water(const ArcHeel& top, QuickReal c) {
    return quick_sign(sub(top.start, c)) > 0 || quick_sign(sub(top.end, c)) > 0;
}

ArcPass pass_arc(const SectionArc& a, const ArcHeel& h, QuickReal c, WaterlineCrossings& wl) {
    const bool had = wl.found;
    bool top_at_high_root = false;
    const QuickReal area = integrate_arc_at_level(a, h, c, wl, &top_at_high_root);
    return {area, !had && wl.found, top_at_high_root};
}

SectionArc mirrored(const SectionArc& a) {
    return SectionArc{quick_neg(a.y0), a.z0, quick_neg(a.a1), quick_neg(a.a2), a.b1, a.b2, quick_neg(a.y1), a.z1};
}

// With the waterline not met on this side of a partial range (the stem profile) and the side
// rising out of the water, the walk goes on around the bottom and up the mirrored side until
// it meets the waterline; only the crossing terms are kept.
void mirrored_continuation(const SectionArcs& arcs, QuickReal sin, QuickReal cos, QuickReal c, WaterlineCrossings& wl,
                           HalfSection& r) {
    const int n = hull.line_count;
    for (int i = arcs.count - 1; i >= 0; --i) {
        const GirthArc& g = arcs.girth[i];
        const SectionArc m = mirrored(g.arc);
        const ArcPass p = pass_arc(m, arc_heel(m, sin, cos), c, wl);
        if (p.recorded) {
            r.crossing_position = 4 * n - 2 * g.line - (p.at_larger_root ? 1 : 0);
            return;
        }
    }
}

}  // namespace

SectionHeel section_heel(const SectionArcs& arcs, QuickReal sin, QuickReal cos) {
    SectionHeel h;
    h.sin = sin;
    h.cos = cos;
    h.top = arc_heel(arcs.top.arc, sin, cos);
    for (int i = 0; i < arcs.count; ++i) h.girth[i] = arc_heel(arcs.girth[i].arc, sin, cos);
    if (arcs.has_bottom) h.bottom = arc_heel(arcs.bottom.arc, sin, cos);
    return h;
}

void section_heel(const SectionArcs& arcs, QuickReal sin, QuickReal cos, SectionHeel& first, SectionHeel& mirrored) {
    first.sin = sin;
    mirrored.sin = quick_neg(sin);
    first.cos = mirrored.cos = cos;
    arc_heel(arcs.top.arc, sin, cos, first.top, mirrored.top);
    for (int i = 0; i < arcs.count; ++i) {
        // An arc ends where the arc above it starts (line 0's point ends the top chord too): the
        // same offsets give the same depth, taken once.
        const SectionArc& a = arcs.girth[i].arc;
        const SectionArc& above = i > 0 ? arcs.girth[i - 1].arc : arcs.top.arc;
        const QuickReal above_y = i > 0 ? above.y0 : above.y1, above_z = i > 0 ? above.z0 : above.z1;
        const bool shared = a.y1 == above_y && a.z1 == above_z && std::signbit(a.y1) == std::signbit(above_y) &&
                            std::signbit(a.z1) == std::signbit(above_z);
        if (shared && i > 0)
            arc_heel(a, sin, cos, first.girth[i], mirrored.girth[i], &first.girth[i - 1], &mirrored.girth[i - 1]);
        else
            arc_heel(a, sin, cos, first.girth[i], mirrored.girth[i]);
    }
    if (arcs.has_bottom) arc_heel(arcs.bottom.arc, sin, cos, first.bottom, mirrored.bottom);
}

HalfSection integrate_half_section(const SectionArcs& arcs, const SectionHeel& h, QuickReal c) {
    HalfSection r;
    WaterlineCrossings wl;
    const QuickReal sin = h.sin;

    if (top_chord_reaches_water(h.top, c)) {
        WaterlineCrossings chord;
        const ArcPass p = pass_arc(arcs.top.arc, h.top, c, chord);
        r.area_lower = r.area_higher = quick_neg(p.area);
        wl.breadth_sum = quick_neg(chord.breadth_sum);
        wl.square_sum = quick_neg(chord.square_sum);
        wl.cube_sum = quick_neg(chord.cube_sum);
        // A crossing on the deck is the waterline point only on the side heeled into the water.
        if (chord.found && quick_sign(sin) > 0) {
            wl.found = true;
            wl.point_y = chord.point_y;
            wl.point_z = chord.point_z;
            r.crossing_position = p.at_larger_root ? -1 : 0;
        }
    }

    for (int i = 0; i < arcs.count; ++i) {
        const GirthArc& g = arcs.girth[i];
        const ArcPass p = pass_arc(g.arc, h.girth[i], c, wl);
        if (g.to_lower) r.area_lower = add(r.area_lower, p.area);
        if (g.to_higher) r.area_higher = add(r.area_higher, p.area);
        if (p.recorded) r.crossing_position = 2 * g.line - (p.at_larger_root ? 1 : 0);
    }

    if (arcs.has_bottom) {
        const ArcPass p = pass_arc(arcs.bottom.arc, h.bottom, c, wl);
        if (arcs.bottom.to_lower) r.area_lower = add(r.area_lower, p.area);
        if (arcs.bottom.to_higher) r.area_higher = add(r.area_higher, p.area);
        if (p.recorded) r.crossing_position = 2 * hull.line_count;
    }

    if (arcs.first_line == 0 && arcs.end_line < hull.line_count && !wl.found && quick_sign(sin) < 0)
        mirrored_continuation(arcs, sin, h.cos, c, wl, r);

    r.breadth_sum = wl.breadth_sum;
    r.square_sum = wl.square_sum;
    r.cube_sum = wl.cube_sum;
    r.point_y = wl.found ? wl.point_y : 0.0f;
    r.point_z = wl.found ? wl.point_z : c;
    return r;
}

namespace {

// Area, depth moment and lateral moment sums of one side toward one neighbour.
struct MomentSums {
    QuickReal area = 0.0f, depth = 0.0f, lateral = 0.0f;
    void add_arc(const ArcMoments& m) {
        area = add(area, m.area);
        depth = add(depth, m.depth);
        lateral = add(lateral, m.lateral);
    }
    // The first moment of area about the hull's own depth axis: z = (d + c)*cos - t*sin.
    QuickReal vertical(const WaterlineFrame& f) const {
        return sub(mul(f.cos, add(depth, mul(f.c, area))), mul(f.sin, lateral));
    }
};

ArcMoments arc_moments(const SectionArc& a, const ArcHeel& h, const WaterlineFrame& f) {
    const CurveCrossings x = waterline_crossings(h, sub(h.start, f.c));
    return integrate_arc_moments(x.s_high, x.s_low, f, a);
}

}  // namespace

HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const SectionHeel& h, QuickReal c) {
    const WaterlineFrame f{h.sin, h.cos, c};
    MomentSums lower, higher;
    if (top_chord_reaches_water(h.top, c)) {
        ArcMoments m = arc_moments(arcs.top.arc, h.top, f);
        m.area = quick_neg(m.area);
        m.depth = quick_neg(m.depth);
        m.lateral = quick_neg(m.lateral);
        lower.add_arc(m);
        higher.add_arc(m);
    }
    auto take = [&](const GirthArc& g, const ArcHeel& heel) {
        const ArcMoments m = arc_moments(g.arc, heel, f);
        if (g.to_lower) lower.add_arc(m);
        if (g.to_higher) higher.add_arc(m);
    };
    for (int i = 0; i < arcs.count; ++i) take(arcs.girth[i], h.girth[i]);
    if (arcs.has_bottom) take(arcs.bottom, h.bottom);

    HalfSectionMoments r;
    r.lateral_lower = lower.lateral;
    r.lateral_higher = higher.lateral;
    r.vertical_lower = lower.vertical(f);
    r.vertical_higher = higher.vertical(f);
    r.area = lower.area;
    return r;
}

namespace {

struct Deepest {
    QuickReal value = -1.0e16f;
    QuickReal y = 0.0f, z = 0.0f;
    int position = 0;
    bool any = false;
    bool beats(QuickReal v) const { return !any || quick_sign(sub(v, value)) > 0; }
    void take(QuickReal v, QuickReal py, QuickReal pz, int code) {
        any = true;
        value = v;
        y = py;
        z = pz;
        position = code;
    }
    void offer(QuickReal v, QuickReal py, QuickReal pz, int code) {
        if (beats(v)) take(v, py, pz, code);
    }
};

// The largest y*sin + z*cos inside the arc (0 < s < 1), where its derivative q1 + 2 q2 s vanishes.
void offer_inside(Deepest& d, const SectionArc& a, const ArcHeel& t, QuickReal y_sign, int code) {
    // A maximum inside needs a rising start (q1 > 0) turning down (q2 < 0) before s = 1.
    if (!(quick_sign(t.q1) > 0 && quick_sign(t.q2) < 0)) return;
    const QuickReal s = quick_neg(quick_div(t.q1, mul(2.0f, t.q2)));
    if (!(quick_sign(s) > 0 && quick_sign(sub(s, 1.0f)) < 0)) return;
    const QuickReal v = add(t.start, mul(s, add(t.q1, mul(s, t.q2))));
    if (!d.beats(v)) return;
    const QuickReal y = add(a.y0, mul(s, add(a.a1, mul(s, a.a2))));
    d.take(v, mul(y_sign, y), sub(a.z0, mul(s, add(a.b1, mul(s, a.b2)))), code);
}

}  // namespace

DeepestPoint deepest_section_point(const SectionArcs& arcs, const SectionHeel& first, const SectionHeel& mirrored,
                                   QuickReal c, int sides) {
    const int n = hull.line_count;
    Deepest d;
    const SectionArc& top = arcs.top.arc;
    const QuickReal top_y = add(top.y0, top.a1), top_z = sub(top.z0, top.b1);
    if (sides & FIRST_SIDE) {
        d.offer(add(mul(top_y, first.sin), mul(top_z, first.cos)), top_y, top_z, 0);
        for (int i = 0; i < arcs.count; ++i) {
            const GirthArc& g = arcs.girth[i];
            const ArcHeel& t = first.girth[i];
            offer_inside(d, g.arc, t, 1.0f, 2 * g.line - 1);
            d.offer(t.start, g.arc.y0, g.arc.z0, 2 * g.line);
        }
    }
    if (sides & MIRRORED_SIDE) {
        for (int i = arcs.count - 1; i >= 0; --i) {
            const GirthArc& g = arcs.girth[i];
            const ArcHeel& t = mirrored.girth[i];
            d.offer(t.start, quick_neg(g.arc.y0), g.arc.z0, 4 * n - 2 * g.line);
            offer_inside(d, g.arc, t, -1.0f, 4 * n - 2 * g.line + 1);
        }
        d.offer(add(mul(top_y, mirrored.sin), mul(top_z, mirrored.cos)), quick_neg(top_y), top_z, 4 * n);
    }
    return DeepestPoint{d.value, sub(c, d.value), d.y, d.z, d.position};
}

void section_heels(const SectionArcs& arcs, QuickReal sin, QuickReal cos, int sides, SectionHeels& into) {
    into.sides = sides;
    section_heel(arcs, sin, cos, into.first, into.mirrored);
    into.deepest = deepest_section_point(arcs, into.first, into.mirrored, 0.0f, sides);
}
