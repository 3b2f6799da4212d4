// The drag curves' speeds, range values and points: twenty speeds up to the top speed, the range
// run down from its end, refusals of ranges that would never end, points outside a method's speed
// range marked, and a drag of zero or less refused as no value by the call every caller shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "resistance/commands/drag_curves.h"
#include "resistance/commands/drag_method_table.h"
#include "resistance/commands/drag_report_page.h"
#include "resistance/drag_records.h"
#include "resistance/oortmerssen.h"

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

TEST(DragCurves, ASavitskyCurveBelowPlaningSpeedIsMarked) {
    // Cv = v / sqrt(9.8 * 2.5): the top speed of 24 kn reaches Cv 2.5, the first points lie below 1.
    const DragHull h = planing_record();
    const DragCurvePass pass = drag_curve_pass(h, 24.0f, 0.514773, DragMethod::savitsky, std::nullopt, {});
    int below = 0;
    for (const DragCurvePoint& p : pass.first.points) {
        const double cv = p.speed * 0.514773 / std::sqrt(9.8 * h.planing.mean_beam);
        if (cv < 1.0) {
            ++below;
            EXPECT_FALSE(p.in_range) << p.speed;
        }
    }
    EXPECT_GT(below, 0);
    EXPECT_TRUE(std::any_of(pass.first.points.begin(), pass.first.points.end(),
                            [](const DragCurvePoint& p) { return p.in_range; }));
}

// Oortmerssen's wave terms sum below zero at 3 m/s on the trawler; with a small wetted surface the
// friction no longer makes up for them and the total drag is negative.
TEST(DragMethods, ADragOfZeroOrLessIsNoValueWithItsReason) {
    DragHull h = trawler_record();
    h.wetted_surface = 30.0;
    const PropellerInputs screw{0.05 * h.lwl, 3.0, false};
    const double raw = oortmerssen_drag(h, 3.0, DragMode::report, &screw).drag;
    ASSERT_LT(raw, 0.0);
    const DragResult r = run_drag_method(DragMethod::oortmerssen, h, 3.0, DragMode::report, &screw);
    EXPECT_FALSE(r.has_value);
    EXPECT_TRUE(r.report.empty());
    char reason[160];
    std::snprintf(reason, sizeof reason,
                  "Oortmerssen gives no value at this speed:\nthe drag it finds, %.3f tonne, is not above zero.", raw);
    EXPECT_EQ(r.no_value, reason);
    // The page says why, then where the hull lies against the method's ranges.
    const std::vector<std::string> page = report_lines(report_page_text(DragMethod::oortmerssen, r));
    const std::vector<std::string> validity = validity_lines(DragMethod::oortmerssen, r.parameters);
    ASSERT_EQ(page.size(), 3 + validity.size());
    EXPECT_EQ(page[0] + "\n" + page[1], reason);
    EXPECT_EQ(page[2], "");
    EXPECT_EQ(std::vector<std::string>(page.begin() + 3, page.end()), validity);
    // A curve keeps no point of zero or less: 3 m/s is 5.83 kn, the 4th of twenty speeds to 29.14 kn.
    const float top = float(20.0 * 3.0 / 0.514773 / 4.0);
    const DragCurvePass pass = drag_curve_pass(h, top, 0.514773, DragMethod::oortmerssen, std::nullopt, {});
    ASSERT_FALSE(pass.first.points.empty());
    for (const DragCurvePoint& p : pass.first.points) EXPECT_GT(p.drag, 0.0f) << p.speed;
    // A drag above zero is left as it is.
    DragResult positive;
    positive.has_value = true;
    positive.drag = 0.25;
    positive.report = "report";
    refuse_non_positive_drag(positive, "Oortmerssen", 1);
    EXPECT_TRUE(positive.has_value);
    EXPECT_EQ(positive.report, "report");
    EXPECT_TRUE(positive.no_value.empty());
}

}  // namespace
