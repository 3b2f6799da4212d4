// The immersed part of one side of a section: area, waterline terms, first moments, deepest point.
#include "hydrostatics/half_section.h"

#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"

namespace {

QuickReal add(QuickReal a, QuickReal b) { return quick_add(a, b); }
QuickReal sub(QuickReal a, QuickReal b) { return quick_sub(a, b); }
QuickReal mul(QuickReal a, QuickReal b) { return quick_mul(a, b); }

// Integrates one arc into the crossings; the position code of its recorded crossing, if it
// recorded the first one, is 'base' less one when that crossing is the solver's larger root.
struct ArcPass {
    QuickReal area;
    bool recorded;
    bool at_larger_root;
};

// The depth along an arc changes from its start by q1 s + q2 s^2, so by no more than |q1| + |q2|:
// an arc whose start lies deeper (or higher) than that is wholly wet (or dry) and needs no
// crossings. Most arcs of a section are.
enum class Wetness { WET, DRY, CROSSING };

Wetness wetness(const ArcHeelTerms& t, QuickReal w) {
    if (quick_sign(sub(w, t.reach)) > 0) return Wetness::WET;
    if (quick_sign(add(w, t.reach)) < 0) return Wetness::DRY;
    return Wetness::CROSSING;
}

ArcPass pass_arc(const SectionArc& a, const ArcHeelTerms& t, const WaterlineFrame& f, WaterlineCrossings& wl) {
    const QuickReal w = sub(t.start, f.c);
    switch (wetness(t, w)) {
    case Wetness::DRY: return {0.0f, false, false};
    case Wetness::WET: return {whole_arc_area(t, w), false, false};
    case Wetness::CROSSING: break;
    }
    const CurveCrossings x = waterline_crossings(a, f, w);
    const bool had = wl.found;
    QuickReal top = -1.0f;
    const QuickReal area = integrate_arc_immersed(x.s_high, x.s_low, w, f.sin, f.cos, a, wl, &top);
    return {area, !had && wl.found, top == x.s_high};
}

ArcPass pass_arc(const SectionArc& a, const WaterlineFrame& f, WaterlineCrossings& wl) {
    return pass_arc(a, arc_heel_terms(a, f.sin, f.cos), f, wl);
}

SectionArc mirrored(const SectionArc& a) {
    return SectionArc{quick_neg(a.y0), a.z0, quick_neg(a.a1), quick_neg(a.a2), a.b1, a.b2};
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

SectionHeelTerms section_heel_terms(const SectionArcs& arcs, QuickReal sin, QuickReal cos) {
    SectionHeelTerms t;
    t.sin = sin;
    t.cos = cos;
    t.top = arc_heel_terms(arcs.top.arc, sin, cos);
    for (int i = 0; i < arcs.count; ++i) t.girth[i] = arc_heel_terms(arcs.girth[i].arc, sin, cos);
    if (arcs.has_bottom) t.bottom = arc_heel_terms(arcs.bottom.arc, sin, cos);
    return t;
}

void section_heel_terms(const SectionArcs& arcs, QuickReal sin, QuickReal cos, SectionHeelTerms& first,
                        SectionHeelTerms& mirrored) {
    first.sin = sin;
    mirrored.sin = quick_neg(sin);
    first.cos = mirrored.cos = cos;
    arc_heel_terms(arcs.top.arc, sin, cos, first.top, mirrored.top);
    for (int i = 0; i < arcs.count; ++i) arc_heel_terms(arcs.girth[i].arc, sin, cos, first.girth[i], mirrored.girth[i]);
    if (arcs.has_bottom) arc_heel_terms(arcs.bottom.arc, sin, cos, first.bottom, mirrored.bottom);
}

HalfSection integrate_half_section(const SectionArcs& arcs, const SectionHeelTerms& t, QuickReal c) {
    const WaterlineFrame f{t.sin, t.cos, c};
    HalfSection r;
    WaterlineCrossings wl;

    const QuickReal top_start = sub(t.top.start, c);
    const QuickReal top_end = add(top_start, add(t.top.half_drop, t.top.half_drop));
    if (quick_sign(top_start) > 0 || quick_sign(top_end) > 0) {
        WaterlineCrossings chord;
        const ArcPass p = pass_arc(arcs.top.arc, t.top, f, chord);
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
        const ArcPass p = pass_arc(g.arc, t.girth[i], f, wl);
        if (g.to_lower) r.area_lower = add(r.area_lower, p.area);
        if (g.to_higher) r.area_higher = add(r.area_higher, p.area);
        if (p.recorded) r.crossing_position = 2 * g.line - (p.at_larger_root ? 1 : 0);
    }

    if (arcs.has_bottom) {
        const ArcPass p = pass_arc(arcs.bottom.arc, t.bottom, f, wl);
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

HalfSection integrate_half_section(const SectionArcs& arcs, const WaterlineFrame& f) {
    return integrate_half_section(arcs, section_heel_terms(arcs, f.sin, f.cos), f.c);
}

HalfSection integrate_half_section(int slot, int first_line, int end_line, QuickReal c, QuickReal sin,
                                   QuickReal cos) {
    return integrate_half_section(section_arcs(slot, first_line, end_line), WaterlineFrame{sin, cos, c});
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
    const QuickReal w = arc_start_depth(a, f);
    const Wetness k = wetness(arc_heel_terms(a, f.sin, f.cos), w);
    if (k == Wetness::DRY) return {};
    const CurveCrossings x =
        k == Wetness::WET ? CurveCrossings{NO_CROSSING, -NO_CROSSING} : waterline_crossings(a, f, w);
    return integrate_arc_moments(x.s_high, x.s_low, f, a);
}

}  // namespace

HalfSectionMoments integrate_half_section_moment(const SectionArcs& arcs, const WaterlineFrame& f) {
    MomentSums lower, higher;
    const SectionArc& top = arcs.top.arc;
    const ArcHeelTerms top_terms = arc_heel_terms(top, f.sin, f.cos);
    const QuickReal top_start = sub(top_terms.start, f.c);
    if (quick_sign(top_start) > 0 || quick_sign(add(top_start, add(top_terms.half_drop, top_terms.half_drop))) > 0) {
        ArcMoments m = arc_moments(top, f);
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

// The largest y*sin + z*cos inside the arc (0 < s < 1), where its derivative q1 + 2 q2 s vanishes.
void offer_inside(Deepest& d, const SectionArc& a, const ArcHeelTerms& t, QuickReal y_sign, int code) {
    // A maximum inside needs a rising start (q1 > 0) turning down (q2 < 0) before s = 1.
    if (!(quick_sign(t.q1) > 0 && quick_sign(t.q2) < 0)) return;
    const QuickReal s = quick_neg(quick_div(t.q1, mul(2.0f, t.q2)));
    if (!(quick_sign(s) > 0 && quick_sign(sub(s, 1.0f)) < 0)) return;
    const QuickReal v = add(t.start, mul(s, add(t.q1, mul(s, t.q2))));
    if (!d.beats(v)) return;
    const QuickReal y = add(a.y0, mul(s, add(a.a1, mul(s, a.a2))));
    d.take(v, mul(y_sign, y), sub(a.z0, mul(s, add(a.b1, mul(s, a.b2)))), code);
}

// Over the sides asked for, the terms of arc i on a side given by terms(i, mirrored).
template <typename Terms>
DeepestPoint deepest_of(const SectionArcs& arcs, QuickReal c, QuickReal sin, QuickReal cos, int sides,
                        Terms terms) {
    const int n = hull.line_count;
    Deepest d;
    const SectionArc& top = arcs.top.arc;
    const QuickReal top_y = add(top.y0, top.a1), top_z = sub(top.z0, top.b1);
    if (sides & FIRST_SIDE) {
        d.offer(add(mul(top_y, sin), mul(top_z, cos)), top_y, top_z, 0);
        for (int i = 0; i < arcs.count; ++i) {
            const GirthArc& g = arcs.girth[i];
            const ArcHeelTerms& t = terms(i, false);
            offer_inside(d, g.arc, t, 1.0f, 2 * g.line - 1);
            d.offer(t.start, g.arc.y0, g.arc.z0, 2 * g.line);
        }
    }
    if (sides & MIRRORED_SIDE) {
        for (int i = arcs.count - 1; i >= 0; --i) {
            const GirthArc& g = arcs.girth[i];
            const ArcHeelTerms& t = terms(i, true);
            d.offer(t.start, quick_neg(g.arc.y0), g.arc.z0, 4 * n - 2 * g.line);
            offer_inside(d, g.arc, t, -1.0f, 4 * n - 2 * g.line + 1);
        }
        d.offer(add(mul(top_y, quick_neg(sin)), mul(top_z, cos)), quick_neg(top_y), top_z, 4 * n);
    }
    return DeepestPoint{sub(c, d.value), d.y, d.z, d.position};
}

}  // namespace

DeepestPoint deepest_section_point(const SectionArcs& arcs, QuickReal c, QuickReal sin, QuickReal cos,
                                   int sides) {
    ArcHeelTerms t;
    return deepest_of(arcs, c, sin, cos, sides, [&](int i, bool mirrored) -> const ArcHeelTerms& {
        return t = arc_heel_terms(arcs.girth[i].arc, mirrored ? quick_neg(sin) : sin, cos);
    });
}

DeepestPoint deepest_section_point(const SectionArcs& arcs, const SectionHeelTerms& first,
                                   const SectionHeelTerms& mirrored, QuickReal c) {
    return deepest_of(arcs, c, first.sin, first.cos, BOTH_SIDES, [&](int i, bool m) -> const ArcHeelTerms& {
        return m ? mirrored.girth[i] : first.girth[i];
    });
}

DeepestPoint deepest_section_point(int slot, QuickReal c) {
    return deepest_section_point(section_arcs(slot, 0, hull.line_count), c, float_condition.sin_heel,
                                 float_condition.cos_heel);
}
