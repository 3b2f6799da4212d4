// The hull record prepared for the drag methods: the half-entrance angle where the stem is wet at
// the bow, where it dips under further aft, and where it never does; the LCB percentage.
#include <gtest/gtest.h>

#include <cmath>

#include "resistance/drag_preparation.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

constexpr double DEGREES = 57.29578;

TEST(HalfEntranceAngle, StemUnderWaterAtTheBowTakesTheFirstSection) {
    box_hull(1.0f, 2.0f, 10.0f);  // sections 1 apart, the bow a flat face at section 0
    float_condition.sinkage = 1.0f;
    const std::optional<double> angle = half_entrance_angle();
    ASSERT_TRUE(angle.has_value());
    EXPECT_NEAR(*angle, 45.0, 0.05);
}

TEST(HalfEntranceAngle, StemDippingAftIsInterpolatedBetweenSections) {
    box_hull(1.0f, 2.0f, 10.0f);
    set_pitch(2.0f);
    const float t = float_condition.tan_pitch;
    // The bottom (the stem line) meets the waterline at x = 2.5, between sections 2 and 3.
    float_condition.sinkage = 2.0f + 2.5f * t;
    const std::optional<double> angle = half_entrance_angle();
    ASSERT_TRUE(angle.has_value());
    EXPECT_NEAR(*angle, std::atan(1.0 / 0.5) * DEGREES, 0.1);
}

TEST(HalfEntranceAngle, StemAboveWaterEverywhereHasNone) {
    box_hull(1.0f, 2.0f, 10.0f);
    float_condition.sinkage = 2.5f;  // the waterline below the bottom at every section
    EXPECT_FALSE(half_entrance_angle().has_value());
}

TEST(DragPreparation, LcbPercentIsForwardOfMidLength) {
    EXPECT_DOUBLE_EQ(lcb_percent(0.5f), 0.0);
    EXPECT_NEAR(lcb_percent(0.52f), -2.0, 1e-5);   // aft of the middle: negative
    EXPECT_NEAR(lcb_percent(0.45f), 5.0, 1e-5);
}

}  // namespace
