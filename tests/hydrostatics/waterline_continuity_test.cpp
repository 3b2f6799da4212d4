// The waterplane where a hull line or a flat part of a section lies in the waterline.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/quick_ops.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/half_section.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

// A hard-chine hull, straight curves: sheer at (1.5, -1), chine at (1.2, chine_z), keel on the
// centreline at depth 0.5.
void chine_hull(float chine_z) {
    empty_hull(3, 5, 8.0f);
    for (int k = 0; k < 5; ++k) {
        hull.y_offset[0][k] = 1.5f, hull.z_offset[0][k] = -1.0f;
        hull.y_offset[1][k] = 1.2f, hull.z_offset[1][k] = chine_z;
        hull.y_offset[2][k] = 0.0f, hull.z_offset[2][k] = 0.5f;
    }
    update_transom();
}

constexpr int SECTION = 2;

HalfSection side(float c, float sin, float cos) {
    const SectionArcs arcs = section_arcs(SECTION, 0, hull.line_count);
    return integrate_half_section(arcs, section_heel(arcs, sin, cos), c);
}

}  // namespace

// The planing hull as loaded has its chine at depth 0 (to the last bits) at section 2, and floats
// at sinkage 0: the waterplane there must be the one the water a little above or below gives.
TEST(WaterlineContinuity, ThePlaningChineInTheWaterlineLeavesTheWaterplaneContinuous) {
    load_example("planing.hud");
    const HullStatics at = evaluate_statics(0.0f);
    for (float shift : {1.0e-4f, -1.0e-4f}) {
        const HullStatics near = evaluate_statics(shift);
        // A shift of 1e-4 in a waterline of 4 m by 2 m changes the area by well under 1e-3.
        EXPECT_TRUE(near_relative(at.waterplane_area, near.waterplane_area, 2e-3)) << shift;
        EXPECT_NEAR(at.lcf, near.lcf, 5e-3) << shift;
        EXPECT_TRUE(near_relative(at.rho_il, near.rho_il, 5e-3)) << shift;
    }
}

// A chine exactly on the waterline, or deeper by less than the arithmetic resolves, is one
// waterline crossing: the breadth is the chine's own, as just above and just below it.
TEST(WaterlineContinuity, AChineInTheWaterlineIsCrossedOnce) {
    struct Case {
        const char* what;
        float chine_z, degrees;
        bool level_at_chine;  // else the waterline at depth 0
    };
    const Case cases[] = {
        {"upright, chine at depth 0", 0.0f, 0.0f, false},
        // As the planing hull's chine at section 2: a depth the arcs below it cannot resolve.
        {"upright, chine below the resolution", 6.93889e-18f, 0.0f, false},
        {"heeled, chine on the waterline", 0.25f, 10.0f, true},
        {"heeled the other way", 0.25f, -10.0f, true},
    };
    for (const Case& k : cases) {
        chine_hull(k.chine_z);
        const float sin = float(degree_sine(k.degrees)), cos = float(degree_cosine(k.degrees));
        // The level that puts the chine's depth y sin + z cos - c at exactly zero.
        const float c = k.level_at_chine ? qr::add(qr::mul(1.2f, sin), qr::mul(k.chine_z, cos)) : 0.0f;
        const double chine_t = 1.2 * cos - double(k.chine_z) * sin;
        const HalfSection on = side(c, sin, cos);
        EXPECT_NEAR(on.breadth_sum, chine_t, 1e-3) << k.what;
        // A crossing counted twice or lost changes the breadth by the chine's whole 1.2; moving
        // the water by 1e-4 moves a crossing along the flat bottom heeled 10 degrees by some 3e-3.
        for (float dc : {1e-4f, -1e-4f})
            EXPECT_NEAR(on.breadth_sum, side(c + dc, sin, cos).breadth_sum, 1e-2) << k.what << " " << dc;
    }
}

// Where a flat part of a section lies in the waterline the waterplane jumps; it is taken from the
// immersed side, as a depth of zero counts as immersed: a flat bottom in the waterline gives the
// whole bottom breadth, as the water just above it does.
TEST(WaterlineContinuity, AFlatBottomInTheWaterlineCountsAsImmersed) {
    const float b = 1.0f, depth = 3.0f, length = 10.0f;
    box_hull(b, depth, length);
    const HullStatics at = evaluate_statics(depth);
    const HullStatics above = evaluate_statics(depth - 1.0e-3f);
    EXPECT_EQ(at.volume, 0.0f);
    EXPECT_TRUE(near_relative(at.waterplane_area, 2 * b * length, 1e-3));
    EXPECT_TRUE(near_relative(at.waterplane_area, above.waterplane_area, 1e-3));
    EXPECT_TRUE(near_relative(at.bwl, 2 * b, 1e-3));
}
