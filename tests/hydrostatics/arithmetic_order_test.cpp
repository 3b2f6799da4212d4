// The order of the truncating operations in the hydrostatics: each case below is one where another
// grouping of the same operations gives other bits, so the result shows which order was taken.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/quick_ops.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/half_section.h"
#include "hydrostatics/wetted_surface.h"
#include "tests/hydrostatics/test_hulls.h"

using namespace qr;

namespace {

// The area integral of a whole arc, I(1) = (N + O) - U: the trapezoid N, the chord O and the bulge
// U, and the same three terms as N + (O - U) for telling the two orders apart.
struct WholeArc {
    QuickReal n, o, u;
    QuickReal area() const { return sub(add(n, o), u); }
    QuickReal other_order() const { return add(n, sub(o, u)); }
};

WholeArc whole_arc(const SectionArc& a, const WaterlineFrame& f) {
    const QuickReal w = arc_start_depth(a, f);
    const QuickReal dy = add(a.a1, a.a2), dz = add(a.b1, a.b2);
    const QuickReal dt = add(mul(f.cos, dy), mul(f.sin, dz));
    const QuickReal dd = sub(mul(f.sin, dy), mul(f.cos, dz));
    const QuickReal cubic = mul(ONE_THIRD, add(mul(a.a1, a.b2), mul(2.0f, mul(a.a2, a.b1))));
    const QuickReal bulge = add(mul(0.5f, mul(a.a1, a.b1)), add(cubic, mul(0.5f, mul(a.a2, a.b2))));
    return {mul(add(w, mul(0.5f, dd)), dt), mul(0.5f, mul(dy, dz)), bulge};
}

}  // namespace

// A V section wholly under water, heeled: its area is the girth arc's I(1) less the deck chord's,
// each arc's I(1) taken as (N + O) - U.
TEST(ArithmeticOrder, AWhollyWetArcTakesTheBulgeOffTheTrapezoidAndChordTogether) {
    int told_apart = 0;
    for (float degrees : {3.0f, 11.0f, 17.0f, 29.0f}) {
        for (float c : {-0.7f, -1.3f, -2.1f}) {
            v_prism_hull(2.1f, 3.3f, 12.0f);
            const float sin = float(degree_sine(degrees)), cos = float(degree_cosine(degrees));
            const WaterlineFrame f{sin, cos, c};
            const SectionArcs arcs = section_arcs(3, 0, hull.line_count);
            ASSERT_EQ(arcs.count, 1);
            ASSERT_FALSE(arcs.has_bottom);
            const WholeArc girth = whole_arc(arcs.girth[0].arc, f), deck = whole_arc(arcs.top.arc, f);
            if (girth.area() != girth.other_order()) ++told_apart;
            const HalfSection h = integrate_half_section(arcs, section_heel(arcs, sin, cos), c);
            EXPECT_EQ(h.area_lower, add(quick_neg(deck.area()), girth.area())) << degrees << " " << c;
            EXPECT_EQ(h.breadth_sum, 0.0f);
        }
    }
    EXPECT_GT(told_apart, 0) << "no case tells (N + O) - U from N + (O - U)";
}

// Heron's product s (s - a) (s - b) (s - c) is taken left to right.
TEST(ArithmeticOrder, HeronsProductIsTakenLeftToRight) {
    const SurfacePoint triangles[][3] = {
        {{0.0f, 0.0f, 0.0f, 0.0f}, {1.7f, 0.3f, 0.1f, 0.0f}, {0.2f, 1.1f, 0.9f, 0.0f}},
        {{2.0f, 1.3f, 0.4f, 0.0f}, {3.5f, 1.2f, 0.5f, 0.0f}, {2.1f, 1.9f, 1.7f, 0.0f}},
        {{0.0f, 0.3f, 0.0f, 0.0f}, {0.9f, 0.35f, 0.05f, 0.0f}, {0.05f, 0.7f, 0.31f, 0.0f}},
        {{10.0f, 2.0f, -1.0f, 0.0f}, {10.7f, 2.1f, -0.9f, 0.0f}, {10.1f, 2.6f, -0.2f, 0.0f}},
    };
    auto side = [](const SurfacePoint& p, const SurfacePoint& q) {
        const QuickReal dx = sub(q.x, p.x), dy = sub(q.y, p.y), dz = sub(q.z, p.z);
        return quick_sqrt(sum(mul(dx, dx), mul(dy, dy), mul(dz, dz)));
    };
    int told_apart = 0;
    for (const auto& t : triangles) {
        const QuickReal a = side(t[0], t[1]), b = side(t[1], t[2]), c = side(t[2], t[0]);
        const QuickReal s = mul(0.5f, sum(a, b, c));
        const QuickReal left_to_right = product(s, sub(s, a), sub(s, b), sub(s, c));
        const QuickReal paired = mul(mul(s, sub(s, a)), mul(sub(s, b), sub(s, c)));
        if (quick_sqrt(left_to_right) != quick_sqrt(paired)) ++told_apart;
        EXPECT_EQ(triangle_area(t[0], t[1], t[2]), quick_sqrt(left_to_right));
    }
    EXPECT_GT(told_apart, 0) << "no triangle tells the two products apart";
}

// The clearance of a surface point: (sinkage - x tan) - offset, less the point's depth.
TEST(ArithmeticOrder, TheSurfaceClearanceTakesThePitchBeforeTheOffset) {
    struct Case {
        float sinkage, pitch, x, offset;
    };
    const Case cases[] = {{0.731f, 1.3f, 7.77f, 0.0137f}, {1.913f, -2.1f, 23.1f, -0.0531f},
                          {0.3f, 0.7f, 3.3f, 0.123f},     {2.2f, 3.9f, 14.9f, 0.0071f}};
    const float y = 1.37f, z = 0.913f, sin = 0.0871557f, cos = 0.996195f;
    int told_apart = 0;
    for (const Case& k : cases) {
        reset_for_hydrostatics();
        float_condition.sinkage = k.sinkage;
        set_pitch(k.pitch);
        const QuickReal depth = add(mul(y, sin), mul(z, cos));
        const QuickReal c = difference(k.sinkage, mul(k.x, float_condition.tan_pitch), k.offset);
        const QuickReal other = difference(k.sinkage, k.offset, mul(k.x, float_condition.tan_pitch));
        if (c != other) ++told_apart;
        EXPECT_EQ(surface_clearance(k.x, y, z, k.offset, sin, cos), sub(c, depth)) << k.x;
    }
    EXPECT_GT(told_apart, 0) << "no case tells the two orders apart";
}

// A box whose bottom rises clear of the water over two sections: the waterline begins at the bow
// and again aft of the rise, and the entry point is where it begins last.
TEST(ArithmeticOrder, TheEntryPointIsWhereTheWaterlineBeginsLast) {
    const float b = 1.0f, depth = 3.0f, length = 10.0f;
    box_hull(b, depth, length);
    // Sections 0 and 1 and sections 4 and 5 lie clear of a waterline at depth 2.
    for (int k : {0, 1, 4, 5}) hull.z_offset[1][k] = 1.0f;
    update_transom();
    const HullStatics s = evaluate_statics(2.0f);
    ASSERT_GT(s.volume, 0.0f);
    // The clearances are -1 and +1 at the wet and dry sections: the waterline begins half way
    // from section 5 to section 6 (and from section 1 to section 2 before).
    EXPECT_NEAR(s.entry_point, 0.5f * (hull.section_x[5] + hull.section_x[6]), 1e-3f);
}
