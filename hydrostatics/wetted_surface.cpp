// The wetted surface: strips of triangles between neighbouring sections, clipped at the waterline.
#include "hydrostatics/wetted_surface.h"

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "geometry/quick_ops.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/section_arcs.h"
#include "hydrostatics/section_pair.h"

namespace {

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

QuickReal distance(const SurfacePoint& a, const SurfacePoint& b) {
    const QuickReal dx = sub(b.x, a.x), dy = sub(b.y, a.y), dz = sub(b.z, a.z);
    return quick_sqrt(sum(mul(dx, dx), mul(dy, dy), mul(dz, dz)));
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
    QuickReal length = quick_sqrt(add(mul(sub(q.x, p.x), sub(q.x, p.x)), mul(sub(q.z, p.z), sub(q.z, p.z))));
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

}  // namespace

QuickReal surface_clearance(QuickReal x, QuickReal y, QuickReal z, QuickReal offset, QuickReal sin, QuickReal cos) {
    const QuickReal c = qr::difference(float_condition.sinkage, mul(x, float_condition.tan_pitch), offset);
    return sub(c, add(mul(y, sin), mul(z, cos)));
}

QuickReal triangle_area(const SurfacePoint& a, const SurfacePoint& b, const SurfacePoint& c) {
    const QuickReal ab = distance(a, b), bc = distance(b, c), ca = distance(c, a);
    const QuickReal s = mul(0.5f, sum(ab, bc, ca));
    const QuickReal heron = product(s, sub(s, ab), sub(s, bc), sub(s, ca));
    return quick_sign(heron) > 0 ? quick_sqrt(heron) : 0.0f;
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
    return wetted_surface(sin, cos) + wetted_surface(quick_neg(sin), cos);
}
