// The drag curves' speeds, range values and points: twenty speeds up to the top speed, the range
// run down from its end, refusals of ranges that would never end, and points outside a method's
// speed range marked for dotted drawing.
#include <gtest/gtest.h>

#include "resistance/commands/drag_curves.h"
#include "resistance/drag_records.h"

namespace {

TEST(DragCurves, TwentySpeedsUpToTheTopSpeed) {
    const std::vector<float> speeds = curve_speeds(6.0f);
    ASSERT_EQ(speeds.size(), 20u);
    EXPECT_FLOAT_EQ(speeds.front(), 0.3f);
    EXPECT_NEAR(speeds.back(), 6.0f, 1e-5);
    EXPECT_TRUE(curve_speeds(0.0f).empty());
}

TEST(DragCurves, RangeValuesRunDownFromTheEnd) {
    struct Case {
        int mode;
        float start, end, increment;
        std::optional<std::vector<float>> values;
    };
    const Case cases[] = {
        {1, 10.0f, 4.0f, -2.0f, std::vector<float>{10.0f, 8.0f, 6.0f, 4.0f}},  // swapped, made positive
        {2, 4.0f, 10.0f, 3.0f, std::vector<float>{10.0f, 7.0f, 4.0f}},
        {0, 5.0f, 9.0f, 0.0f, std::vector<float>{5.0f}},  // the existing state: one pass
        {1, 4.0f, 10.0f, 0.0f, std::nullopt},             // would loop for ever
        {2, 0.0f, 100.0f, 1.0f, std::nullopt},            // more than 50 curves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(range_values(c.mode, c.start, c.end, c.increment), c.values);
    }
}

TEST(DragCurves, PointsBeyondTheSpeedRangeAreMarked) {
    // The trawler record's Froude number passes 0.45 at 6.3 m/s: 12.2 kn.
    const DragCurvePass pass =
        drag_curve_pass(trawler_record(), 16.0f, 0.514773, DragMethod::holtrop_mennen, DragMethod::oortmerssen, {});
    ASSERT_EQ(pass.first.points.size(), 20u);
    for (const DragCurvePoint& p : pass.first.points) EXPECT_EQ(p.in_range, p.speed * 0.514773 / 14.0 <= 0.45) << p.speed;
    EXPECT_FALSE(pass.second.points.empty());
    std::vector<std::string> printed;
    drag_curve_pass(trawler_record(), 16.0f, 0.514773, DragMethod::gerritsma, std::nullopt,
                    [&](const std::string& line) { printed.push_back(line); });
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0].substr(0, 27), "At  0.8, first drag value  ");
}

}  // namespace
