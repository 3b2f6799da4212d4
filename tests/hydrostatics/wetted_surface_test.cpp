// The wetted surface: boxes, a trimmed box with its bottom partly dry, triangles cut by the water.
#include <gtest/gtest.h>

#include <cmath>

#include "hydrostatics/wetted_surface.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

// Heron's formula on the long thin triangles of a strip (section spacing against a tenth of a
// line gap, ratios up to about 10) loses about log2(ratio) bits of the 16: 2^-15 * 10 * a few
// operations stays below 2e-3 of the area.
constexpr double TOLERANCE = 2e-3;

SurfacePoint at(float x, float y, float z, float clearance) { return SurfacePoint{x, y, z, clearance}; }

}  // namespace

TEST(WettedSurface, ABoxIsWetOnItsBottomAndSidesBelowTheWaterline) {
    struct Box {
        float b, depth, draught, length;
        int sections;
    };
    for (const Box& k : {Box{1.0f, 3.0f, 1.5f, 10.0f, 11}, Box{2.5f, 2.0f, 1.2f, 24.0f, 7}}) {
        box_hull(k.b, k.depth, k.length, k.sections);
        float_condition.sinkage = k.depth - k.draught;
        const double side = wetted_surface(0.0f, 1.0f);
        EXPECT_TRUE(near_relative(side, k.length * (k.b + k.draught), TOLERANCE));
        EXPECT_TRUE(near_relative(total_wetted_surface(), 2 * k.length * (k.b + k.draught), TOLERANCE));
    }
}

TEST(WettedSurface, ATrimmedBoxCountsOnlyTheWetPartOfItsBottom) {
    // Trimmed by the stern so that the waterline leaves the bottom at x_w = 4.5, between sections: the bottom is wet
    // aft of it, the sides below the sloping waterline.
    const float b = 1.0f, depth = 2.0f, length = 10.0f, x_w = 4.5f;
    box_hull(b, depth, length);
    set_pitch(5.0f);
    const double tan = float_condition.tan_pitch;
    float_condition.sinkage = float(depth + x_w * tan);  // the waterline's depth is 'depth' at x_w
    const double bottom = b * (length - x_w);
    const double side = tan * (length - x_w) * (length - x_w) / 2;
    EXPECT_TRUE(near_relative(wetted_surface(0.0f, 1.0f), bottom + side, TOLERANCE));
}

TEST(WettedSurface, HeelingEitherWayGivesTheSameTotal) {
    load_example("sailer.hud");
    float_condition.sinkage = 0.3f;
    set_heel(12.0f);
    const double port = total_wetted_surface();
    set_heel(-12.0f);
    EXPECT_TRUE(near_relative(total_wetted_surface(), port, 1e-6));
    set_heel(0.0f);
    EXPECT_EQ(wetted_surface(0.0f, 1.0f), wetted_surface(-0.0f, 1.0f));
}

TEST(WettedSurface, AHullClearOfTheWaterHasNone) {
    load_example("trawler.hud");
    float_condition.sinkage = 40.0f;
    EXPECT_EQ(total_wetted_surface(), 0.0);
}

TEST(WettedSurface, TrianglesAreClippedAtTheWaterline) {
    // A right triangle with legs 2 (along x) and 1 (along z), area 1.
    const float c = 0.5f;
    struct Case {
        const char* what;
        float clearances[3];
        double area;
    };
    const Case cases[] = {
        {"all wet", {-1.0f, -1.0f, -1.0f}, 1.0},
        {"all on the waterline counts as wet", {0.0f, 0.0f, 0.0f}, 1.0},
        {"all dry", {1.0f, 1.0f, 1.0f}, 0.0},
        // The right-angle corner dry: the corner triangle cut off has legs of a quarter.
        {"one dry vertex", {c, -1.5f, -1.5f}, 1.0 - 0.25 * 0.25},
        // Only the right-angle corner wet, by a quarter of each leg's clearance drop.
        {"two dry vertices", {-c, 1.5f, 1.5f}, 0.25 * 0.25},
    };
    for (const Case& k : cases) {
        const SurfacePoint a = at(0.0f, 0.0f, 0.0f, k.clearances[0]);
        const SurfacePoint b = at(2.0f, 0.0f, 0.0f, k.clearances[1]);
        const SurfacePoint d = at(0.0f, 0.0f, 1.0f, k.clearances[2]);
        EXPECT_NEAR(immersed_triangle_area(a, b, d), k.area, 1e-3) << k.what;
        EXPECT_NEAR(immersed_triangle_area(b, d, a), k.area, 1e-3) << k.what;
    }
    EXPECT_EQ(triangle_area(at(0, 0, 0, 0), at(1, 1, 1, 0), at(2, 2, 2, 0)), 0.0f);  // degenerate
}
