// The immersed part of one side of a section: area, waterline terms, first moments, deepest point.
#include "hydrostatics/half_section.h"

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

// The depth y*sin + z*cos - c of a point of the section.
QuickReal depth_at(QuickReal y, QuickReal z, const WaterlineFrame& f) {
    return sub(add(mul(y, f.sin), mul(z, f.cos)), f.c);
}

// The top chord counts only when one of its ends lies below the waterline.
bool top_chord_reaches_water(const SectionArc& top, const WaterlineFrame& f) {
    const QuickReal end_y = add(top.y0, top.a1), end_z = sub(top.z0, top.b1);
    return quick_sign(depth_at(top.y0, top.z0, f)) > 0 || quick_sign(depth_at(end_y, end_z, f)) > 0;
}

ArcPass pass_arc(const SectionArc& a, const WaterlineFrame& f, WaterlineCrossings& wl) {
    const QuickReal w = arc_start_depth(a, f);
    const CurveCrossings x = waterline_crossings(a, f, w);
    const bool had = wl.found;
    QuickReal top = -1.0f;
    const QuickReal area = integrate_arc_immersed(x.s_high, x.s_low, w, arc_end_depth(a, f), f.sin, f.cos, a, wl, &top);
    return {area, !had && wl.found, top == x.s_high};
}

SectionArc mirrored(const SectionArc& a) {
    return SectionArc{quick_neg(a.y0), a.z0, quick_neg(a.a1), quick_neg(a.a2), a.b1, a.b2, quick_neg(a.y1), a.z1};
}

// With the waterline not met on this side of a partial range (the stem profile) and the side
// rising out of the water, the walk goes on around the bottom and up the mirrored side until
// it meets the waterline; only the crossing terms are kept.
void mirrored_continuation(const SectionArcs& arcs, const WaterlineFrame& f, WaterlineCrossings& wl,
                           HalfSection& r) {
    const int n = hull.line_count;
    for (int i = arcs.count - 1; i >= 0; --i) {
        const GirthArc& g = arcs.girth[i];
        const ArcPass p = pass_arc(mirrored(g.arc), f, wl);
        if (p.recorded) {
            r.crossing_position = 4 * n - 2 * g.line - (p.at_larger_root ? 1 : 0);
            return;
        }
    }
}

}  // namespace

HalfSection integrate_half_section(const SectionArcs& arcs, const WaterlineFrame& f) {
    HalfSection r;
    WaterlineCrossings wl;

    if (top_chord_reaches_water(arcs.top.arc, f)) {
        WaterlineCrossings chord;
        const ArcPass p = pass_arc(arcs.top.arc, f, chord);
        r.area_lower = r.area_higher = quick_neg(p.area);
        wl.breadth_sum = quick_neg(chord.breadth_sum);
        wl.cube_sum = quick_neg(chord.cube_sum);
        // A crossing on the deck is the waterline point only on the side heeled into the water.
        if (chord.found && quick_sign(f.sin) > 0) {
            wl.found = true;
            wl.point_y = chord.point_y;
            wl.point_z = chord.point_z;
            r.crossing_position = p.at_larger_root ? -1 : 0;
        }
    }

    for (int i = 0; i < arcs.count; ++i) {
        const GirthArc& g = arcs.girth[i];
        const ArcPass p = pass_arc(g.arc, f, wl);
        if (g.to_lower) r.area_lower = add(r.area_lower, p.area);
        if (g.to_higher) r.area_higher = add(r.area_higher, p.area);
        if (p.recorded) r.crossing_position = 2 * g.line - (p.at_larger_root ? 1 : 0);
    }

    if (arcs.has_bottom) {
        const ArcPass p = pass_arc(arcs.bottom.arc, f, wl);
        if (arcs.bottom.to_lower) r.area_lower = add(r.area_lower, p.area);
        if (arcs.bottom.to_higher) r.area_higher = add(r.area_higher, p.area);
        if (p.recorded) r.crossing_position = 2 * hull.line_count;
    }

    if (arcs.first_line == 0 && arcs.end_line < hull.line_count && !wl.found && quick_sign(f.sin) < 0)
        mirrored_continuation(arcs, f, wl, r);

    r.breadth_sum = wl.breadth_sum;
    r.cube_sum = wl.cube_sum;
    r.point_y = wl.found ? wl.point_y : 0.0f;
    r.point_z = wl.found ? wl.point_z : f.c;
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

ArcMoments arc_moments(const SectionArc& a, const WaterlineFrame& f) {
    const CurveCrossings x = waterline_crossings(a, f, arc_start_depth(a, f));
    return integrate_arc_moments(x.s_high, x.s_low, f, a);
}

}  // namespace

HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const WaterlineFrame& f) {
    MomentSums lower, higher;
    if (top_chord_reaches_water(arcs.top.arc, f)) {
        ArcMoments m = arc_moments(arcs.top.arc, f);
        m.area = quick_neg(m.area);
        m.depth = quick_neg(m.depth);
        m.lateral = quick_neg(m.lateral);
        lower.add_arc(m);
        higher.add_arc(m);
    }
    auto take = [&](const GirthArc& g) {
        const ArcMoments m = arc_moments(g.arc, f);
        if (g.to_lower) lower.add_arc(m);
        if (g.to_higher) higher.add_arc(m);
    };
    for (int i = 0; i < arcs.count; ++i) take(arcs.girth[i]);
    if (arcs.has_bottom) take(arcs.bottom);

    HalfSectionMoments r;
    r.lateral_lower = lower.lateral;
    r.lateral_higher = higher.lateral;
    r.vertical_lower = lower.vertical(f);
    r.vertical_higher = higher.vertical(f);
    r.area = lower.area;
    return r;
}

HalfSectionMoments integrate_half_section_moment(int slot, int first_line, int end_line, QuickReal sin,
                                                 QuickReal cos, QuickReal c) {
    return integrate_half_section_moment(section_arcs(slot, first_line, end_line),
                                         WaterlineFrame{sin, cos, c});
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

// What the deepest point needs of an arc on one side: the value y*sin + z*cos at its start and
// its change q1 s + q2 s^2 along the arc.
struct ArcDirection {
    QuickReal start, q1, q2;
};

ArcDirection arc_direction(const SectionArc& a, QuickReal sin, QuickReal cos) {
    return {add(mul(a.y0, sin), mul(a.z0, cos)), sub(mul(sin, a.a1), mul(cos, a.b1)),
            sub(mul(sin, a.a2), mul(cos, a.b2))};
}

// The largest y*sin + z*cos inside the arc (0 < s < 1), where its derivative q1 + 2 q2 s vanishes.
void offer_inside(Deepest& d, const SectionArc& a, const ArcDirection& t, QuickReal y_sign, int code) {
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

DeepestPoint deepest_section_point(const SectionArcs& arcs, QuickReal c, QuickReal sin, QuickReal cos,
                                   int sides) {
    const int n = hull.line_count;
    Deepest d;
    const SectionArc& top = arcs.top.arc;
    const QuickReal top_y = add(top.y0, top.a1), top_z = sub(top.z0, top.b1);
    if (sides & FIRST_SIDE) {
        d.offer(add(mul(top_y, sin), mul(top_z, cos)), top_y, top_z, 0);
        for (int i = 0; i < arcs.count; ++i) {
            const GirthArc& g = arcs.girth[i];
            const ArcDirection t = arc_direction(g.arc, sin, cos);
            offer_inside(d, g.arc, t, 1.0f, 2 * g.line - 1);
            d.offer(t.start, g.arc.y0, g.arc.z0, 2 * g.line);
        }
    }
    if (sides & MIRRORED_SIDE) {
        const QuickReal mirrored_sin = quick_neg(sin);
        for (int i = arcs.count - 1; i >= 0; --i) {
            const GirthArc& g = arcs.girth[i];
            const ArcDirection t = arc_direction(g.arc, mirrored_sin, cos);
            d.offer(t.start, quick_neg(g.arc.y0), g.arc.z0, 4 * n - 2 * g.line);
            offer_inside(d, g.arc, t, -1.0f, 4 * n - 2 * g.line + 1);
        }
        d.offer(add(mul(top_y, mirrored_sin), mul(top_z, cos)), quick_neg(top_y), top_z, 4 * n);
    }
    return DeepestPoint{sub(c, d.value), d.y, d.z, d.position};
}
