// Oortmerssen and Gerritsma et al. against the formulas worked by hand for the trawler record,
// at speeds where Gerritsma's Froude number falls on its table's points.
#include <gtest/gtest.h>

#include "resistance/drag_records.h"
#include "resistance/gerritsma.h"
#include "resistance/oortmerssen.h"
#include "resistance/validity_ranges.h"

namespace {

// Checks oortmerssen_drag and gerritsma_drag on the trawler record against values worked by hand,
// reading the labelled report lines through report_line and report_value. Oortmerssen runs with a
// propeller so its report carries the rpm and advance line, and a zero volume shows its refusal
// message. Gerritsma is checked at speeds on its table points, at speeds outside its Froude range
// where only skin friction remains, through its coefficient spline, and through the validity lines
// built from the parameters its result returns.
TEST(Oortmerssen, ResistanceFollowsTheFormulasAtEachSpeed) {
    struct Case {
        double v, total, wave, fn;
    };
    // At 3 m/s the wave terms sum below zero; the total stays positive with the friction.
    const Case cases[] = {{3.0, 0.044224964209238826, -0.19418697932622458, 0.2091214442032571},
                          {5.0, 1.6695696208574138, 1.0558163660814541, 0.34853574033876183}};
    const DragHull h = trawler_record();
    // 21 lies midway between the record's lwl of 20 and its overall underwater length of 22.
    EXPECT_DOUBLE_EQ(displacement_length(h), 21.0);
    // Diameter 0.05 × 20 = 1.0 m, pitch ratio 3, single screw.
    const PropellerInputs screw{0.05 * h.lwl, 3.0, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const DragResult r = oortmerssen_drag(h, c.v, DragMode::report, &screw);
        ASSERT_TRUE(r.has_value);
        EXPECT_NEAR(r.drag, c.total, 1e-9);
        // Labels keep their leading blanks because report_line matches each label as a prefix of
        // the line.
        EXPECT_NEAR(report_value(r.report, "          + wave drag"), c.wave, 0.0005);
        EXPECT_NEAR(report_value(r.report, "Froude number (Fn)"), c.fn, 0.0005);
        EXPECT_EQ(report_line(r.report, "Displacement length (LD)"), "Displacement length (LD)       21.000 m");
        EXPECT_NE(report_line(r.report, "Skin friction coefficient (I.T.T.C.)"), "");
        EXPECT_EQ(report_line(r.report, "Half-entrance angle"), "Half-entrance angle            25.000  deg.");
    }
}

TEST(Oortmerssen, RpmIsRoundedAndAdvanceShownWithThreeDecimals) {
    const DragHull h = trawler_record();
    const PropellerInputs screw{1.0, 1.0, false};
    const DragResult r = oortmerssen_drag(h, 5.0, DragMode::report, &screw);
    // J = 0.823625; rpm = 60 v (1 - w) / (J D) rounded.
    const std::string line = report_line(r.report, "Open water prop eff.(eta 0) @");
    // An advance coefficient of 0.823625 prints as 0.824 with three decimals.
    EXPECT_NE(line.find("rpm,Ja 0.824"), std::string::npos) << line;
}

TEST(Oortmerssen, NonPositivePrismaticIsNotApplicable) {
    DragHull h = trawler_record();
    // With no volume the prismatic coefficient is 0 / (11 × 20) = 0.
    h.volume = 0.0;
    const DragResult r = oortmerssen_drag(h, 4.0, DragMode::curve);
    EXPECT_FALSE(r.has_value);
    EXPECT_EQ(r.messages, std::vector<std::string>{"Oortmerssen not applicable:\nCp is not positive"});
}

TEST(Gerritsma, ResistanceFollowsTheFormulasOnTheTablePoints) {
    struct Case {
        double v, total, friction, optimum_cp, optimum_lcb;
    };
    const Case cases[] = {{3.5, 0.44127286548919126, 0.21653458969589873, 0.3294743429286608, -3.4403409090909087},
                          {4.2, 1.221326238819549, 0.3034237584562254, 0.49225774225774227, -2.778947368421053}};
    const DragHull h = trawler_record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const DragResult r = gerritsma_drag(h, c.v, DragMode::report);
        ASSERT_TRUE(r.has_value);
        EXPECT_NEAR(r.drag, c.total, 2e-6 * c.total);  // the table is in single precision
        EXPECT_NEAR(report_value(r.report, "Skin friction is"), c.friction, 0.0005);
        char prismatic[80], centre[80];
        std::snprintf(prismatic, sizeof prismatic, " (optimum,%7.3f)", c.optimum_cp);
        // The report prints the centre as 50 minus the optimum LCB, so -3.44 shows as 53.440.
        std::snprintf(centre, sizeof centre, "%% (optimum,%7.3f)", 50.0 - c.optimum_lcb);
        EXPECT_NE(report_line(r.report, "Prismatic co-efficient").find(prismatic), std::string::npos) << r.report;
        EXPECT_NE(report_line(r.report, "Centre of buoyancy at").find(centre), std::string::npos) << r.report;
        // The record's lcb_percent of -2 shows here as 50 + 2 = 52.
        EXPECT_NEAR(report_value(r.report, "Centre of buoyancy at"), 52.0, 0.0005);
    }
}

TEST(Gerritsma, OutsideItsFroudeRangeTheDragIsTheSkinFrictionAlone) {
    const DragHull h = trawler_record();
    // Fn 0.1 below and 0.5 above the calibration range; 0.125 itself is outside (the test is strict).
    for (double fn : {0.1, 0.125, 0.5}) {
        SCOPED_TRACE(fn);
        // sqrt(9.8 × 20) = 14, so v = Fn × 14 gives the wanted Froude number on the 20 m
        // waterline.
        const double v = fn * 14.0;
        const DragResult r = gerritsma_drag(h, v, DragMode::report);
        ASSERT_TRUE(r.has_value);
        // The drag equals the printed skin friction, within the printing's three decimals plus a
        // relative 1e-4.
        EXPECT_NEAR(r.drag, report_value(r.report, "Skin friction is"), 0.0005 + 1e-4 * r.drag);
        EXPECT_EQ(report_line(r.report, "which is outside range of calibration data"),
                  "which is outside range of calibration data");
        EXPECT_NEAR(report_value(r.report, "gives a Froude number of"), fn, 0.0005);
        EXPECT_EQ(report_line(r.report, "Residual resistance is"), "");
    }
    // 1.4 m/s is Fn 0.1; curve mode builds no report but still returns the friction-only drag.
    EXPECT_NEAR(gerritsma_drag(h, 1.4, DragMode::curve).drag, 0.03996927380047264, 1e-12);
}

TEST(Gerritsma, InterpolationPassesThroughTheTable) {
    // Between the points the spline stays between the neighbours where the row is monotonic.
    const GerritsmaCoefficients at = gerritsma_coefficients(0.3), near = gerritsma_coefficients(0.3125);
    // 0.3 is a table point, so the spline returns the stored value there.
    EXPECT_NEAR(at.a[0], 24.87, 1e-4);
    EXPECT_GT(near.a[0], 24.87);
    // 85.16 is the neighbouring row value above 0.3125.
    EXPECT_LT(near.a[0], 85.16);
}

TEST(Gerritsma, ValidityNamesTheLengthDisplacementRatio) {
    DragHull h = trawler_record();
    const DragResult r = gerritsma_drag(h, 4.2, DragMode::curve);
    // L/V^(1/3) = 20 / 5.313 = 3.76 and L/B 3.33 lie inside; Cp 0.68 and B/T 2.73 and lcb.
    const std::vector<std::string> lines = validity_lines(DragMethod::gerritsma, r.parameters);
    EXPECT_EQ(lines, (std::vector<std::string>{"Cp 0.68 outside 0.52 - 0.6 for this method",
                                               "L/V^1/3 3.76 outside 4.34 - 8.5 for this method"}));
}

}  // namespace
