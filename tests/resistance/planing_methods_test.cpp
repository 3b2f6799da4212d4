// Savitsky planing and Savitsky & Brown against the formulas worked by hand for a small fast
// hull: the equilibrium trim and drag, the pre-planing regression on a table point with its size
// correction, the strict Froude range, the speed-coefficient range and the curve mode's refusal of
// failure drags.
#include <gtest/gtest.h>

#include "resistance/drag_records.h"
#include "resistance/savitsky_brown.h"
#include "resistance/savitsky_planing.h"
#include "resistance/validity_ranges.h"

namespace {

TEST(SavitskyPlaning, EquilibriumTrimAndDragFollowTheFormulas) {
    struct Case {
        double v, drag, trim, lambda;
    };
    // Worked with the friction divided by cos(tau), as Savitsky gives it.
    const Case cases[] = {{8.0, 0.5071033702481118, 3.848717959937332, 3.377631023296134},
                          {12.0, 0.6383139130532042, 4.044815733570539, 2.619670446984387}};
    const DragHull h = planing_record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const PlaningState st = savitsky_equilibrium(h, c.v);
        ASSERT_TRUE(st.formed);
        EXPECT_NEAR(st.drag, c.drag, 1e-9);
        EXPECT_NEAR(st.trim, c.trim, 1e-9);
        EXPECT_NEAR(st.lambda, c.lambda, 1e-9);
        const DragResult r = savitsky_drag(h, c.v, DragMode::report);
        EXPECT_NEAR(report_value(r.report, "       Trim angle"), c.trim, 0.0005);
        EXPECT_NEAR(report_value(r.report, "       Total drag"), c.drag, 0.0005);
    }
}

TEST(SavitskyPlaning, ReportLines) {
    const DragResult r = savitsky_drag(planing_record(), 12.0, DragMode::report);
    const std::vector<std::string> lines = report_lines(r.report);
    EXPECT_EQ(lines[0], "Values used:  LCG               4.000 m");
    EXPECT_EQ(lines[1], "             Beam               2.500 m");
    EXPECT_EQ(lines[2], "             LP/B               1.600 ");
    EXPECT_EQ(lines[3], "   Deadrise angle              15.000  deg. (ratio 0.268)");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "Values found:  Cv               2.424 ");
    EXPECT_NE(report_line(r.report, "Effective power required"), "");
    EXPECT_EQ(validity_lines(DragMethod::savitsky, r.parameters),
              std::vector<std::string>{"All parameters within the method's range"});
}

// The speed coefficient is the beam Froude number on the mean chine beam: inside 0.6 - 13 the
// equations hold, and below 1 the hull is still carried by buoyancy rather than planing.
TEST(SavitskyPlaning, TheSpeedCoefficientIsJudgedOnTheEquationsRangeAndOnPlaning) {
    struct Case {
        double cv;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {0.56, {"Cv 0.56 outside 0.6 - 13 for this method", "Cv 0.56 below 1: the hull does not plane"}},
        {0.80, {"Cv 0.80 below 1: the hull does not plane"}},
        {1.00, {"All parameters within the method's range"}},
        {13.5, {"Cv 13.50 outside 0.6 - 13 for this method"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cv);
        const std::vector<RangeValue> values{{"Cv", c.cv}};
        EXPECT_EQ(validity_lines(DragMethod::savitsky, values), c.lines);
        EXPECT_EQ(within_speed_range(DragMethod::savitsky, values), c.cv == 1.0);
    }
    // The method reports its Cv, planing or not: at Cv 0.56 it still finds an equilibrium, which
    // the range now says is no planing.
    const DragHull h = planing_record();
    const double v = 0.56 * std::sqrt(9.8 * h.planing.mean_beam);
    const DragResult r = savitsky_drag(h, v, DragMode::curve);
    ASSERT_TRUE(r.has_value);
    ASSERT_FALSE(r.parameters.empty());
    EXPECT_EQ(r.parameters[0].name, "Cv");
    EXPECT_NEAR(r.parameters[0].value, 0.56, 1e-12);
    EXPECT_FALSE(within_speed_range(DragMethod::savitsky, r.parameters));
}

TEST(SavitskyPlaning, FailedSearchHasNoCurvePointButReportsItsSentinels) {
    DragHull h = planing_record();
    // Slow, with the centre of mass far forward: no trim equilibrium is found.
    h.planing.lcg_lever = 8.0;
    const double v = 3.0;
    const DragResult curve = savitsky_drag(h, v, DragMode::curve);
    EXPECT_FALSE(curve.has_value);
    const DragResult report = savitsky_drag(h, v, DragMode::report);
    const double drag = report_value(report.report, "       Total drag");
    EXPECT_TRUE(drag == UNEVALUATED_DRAG || drag == NEGATIVE_TRIM_DRAG) << report.report;
    EXPECT_NEAR(report_value(report.report, "       Trim angle"), NO_TRIM, 0.0005);
}

TEST(SavitskyPlaning, WithoutAPlaningFormTheMethodIsNotApplicable) {
    DragHull h = planing_record();
    h.planing = PlaningForm{};
    const DragResult r = savitsky_drag(h, 12.0, DragMode::curve);
    EXPECT_FALSE(r.has_value);
    EXPECT_EQ(r.messages, std::vector<std::string>{"Savitsky not applicable:\nno planing section aft of the centre of mass"});
}

TEST(SavitskyBrown, RegressionAndSizeCorrectionOnATablePoint) {
    const DragHull h = planing_record();
    const double v = 6.140437152071687;  // Fn on volume 1.5
    const DragResult r = savitsky_brown_drag(h, v, DragMode::report);
    ASSERT_TRUE(r.has_value);
    EXPECT_NEAR(r.drag, 0.48155018465333715, 1e-6);
    DragResult scratch;
    EXPECT_NEAR(preplaning_resistance_ratio(savitsky_brown_coefficients(1.5), preplaning_hull(h, scratch)),
                0.09063760967189934, 1e-6);
    EXPECT_EQ(report_line(r.report, "Froude Number"), "Froude Number                   1.500 ");
    EXPECT_EQ(report_line(r.report, "Half-entry angle"), "Half-entry angle               20.000  deg.");
    EXPECT_NEAR(report_value(r.report, "Displaced volume / Beam^3 ratio"), 0.2277696793002916, 0.0005);
    EXPECT_TRUE(r.messages.empty());
}

TEST(SavitskyBrown, FroudeNumbersOfExactlyOneAndTwoAreRejected) {
    DragHull h = planing_record();
    h.volume = 1.0;  // the cube root is exactly 1: Fn = v / sqrt(9.8)
    const double unit = std::sqrt(9.8);
    for (double fn : {1.0, 2.0, 0.5, 2.5}) {
        SCOPED_TRACE(fn);
        const DragResult r = savitsky_brown_drag(h, fn * unit, DragMode::curve);
        EXPECT_FALSE(r.has_value);
        char expected[160];
        std::snprintf(expected, sizeof expected, "%s\nThe value found is %7.3f\n", PRE_PLANING_RANGE_MESSAGE, fn);
        EXPECT_EQ(r.messages, std::vector<std::string>{expected});
    }
    EXPECT_TRUE(savitsky_brown_drag(h, 1.01 * unit, DragMode::curve).has_value);
}

TEST(SavitskyBrown, CoefficientRowsEndWithoutAJump) {
    // Near the top of the table the interpolated c4 stays with its negative row.
    EXPECT_LT(savitsky_brown_coefficients(1.95).c[4], -0.15);
}

TEST(SavitskyBrown, WithoutTransomOnlyTheTermsFreeOfWCount) {
    DragHull h = planing_record();
    h.transom_area_ratio = 0.0;
    DragResult scratch;
    const PreplaningHull p = preplaning_hull(h, scratch);
    PreplaningCoefficients k = savitsky_brown_coefficients(1.5);
    const double ratio = preplaning_resistance_ratio(k, p);
    for (int j : {3, 6, 8, 9, 10, 12}) k.c[j] = 1000.0;  // the coefficients that go with W
    EXPECT_DOUBLE_EQ(preplaning_resistance_ratio(k, p), ratio);
}

}  // namespace
