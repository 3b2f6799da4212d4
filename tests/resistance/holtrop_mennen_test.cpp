// Holtrop & Mennen against the formulas worked through by hand for the trawler record: the
// resistance at a table of speeds, the report with the propulsion of one and two screws, and
// the refusals that would otherwise divide by zero.
#include <gtest/gtest.h>

#include "resistance/drag_records.h"
#include "resistance/guarded_math.h"
#include "resistance/holtrop_mennen.h"
#include "resistance/validity_ranges.h"

namespace {

// Runs holtrop_mennen_drag on the trawler record against values worked in double precision: in
// curve mode for the bare drag, and in report mode with a propeller for the labelled report lines.
// Further cases compare twin and single screws for wake, thrust deduction and the hull efficiency
// cap. They also bend the hull until a divisor in the formulas is zero or negative, checking each
// refusal message, and they check propeller_refusal directly. The parameters each result returns
// feed validity_lines and within_speed_range, which name the ratios lying outside the method's
// range.
struct HoltropCase {
    double v, total, wave, friction, effective_power, total_power;
    int rpm;
};

// Worked from the formulas in double precision, the propeller 0.03 L with P/D 3 on one screw.
constexpr HoltropCase CASES[] = {
    {2.0, 0.12994861113287087, 8.908368694964863e-05, 0.08804325063905284, 2.5469927782042694, 9.48343163903685, 49},
    {4.0, 0.798075160596737, 0.3243973951951027, 0.3211480208009371, 31.284546295392094, 118.5717898821541, 100},
    {6.0, 6.336199355623722, 5.32360425267871, 0.6865277134293577, 372.56852211067485, 1424.0678560013355, 152},
};

TEST(HoltropMennen, ResistanceAndPowersFollowTheFormulasAtEachSpeed) {
    const DragHull h = trawler_record();
    // Diameter 0.03 × 20 = 0.6 m, pitch ratio 3, one screw, matching the worked CASES.
    const PropellerInputs single{0.03 * h.lwl, 3.0, false};
    for (const HoltropCase& c : CASES) {
        SCOPED_TRACE(c.v);
        const DragResult curve = holtrop_mennen_drag(h, c.v, DragMode::curve);
        ASSERT_TRUE(curve.has_value);
        EXPECT_NEAR(curve.drag, c.total, 1e-9 * c.total);
        // Curve mode returns only the drag; no report text is built.
        EXPECT_TRUE(curve.report.empty());

        const DragResult r = holtrop_mennen_drag(h, c.v, DragMode::report, &single);
        // The tolerance grows with the wave drag, whose value spans several orders of magnitude
        // across the cases.
        EXPECT_NEAR(report_value(r.report, "          + wave drag"), c.wave, 0.0005 + 1e-4 * c.wave);
        EXPECT_NEAR(report_value(r.report, "Drag force: friction"), c.friction, 0.0005);
        EXPECT_NEAR(report_value(r.report, "Effective power needed is"), c.effective_power, 0.0005 * c.effective_power);
        EXPECT_NEAR(report_value(r.report, "Thus total power needed is"), c.total_power, 0.0005 * c.total_power);
        // Speeds under 100 rpm get two spaces so the number fills the same width, e.g. 49 as "
        // 49" and 100 as " 100".
        EXPECT_NE(report_line(r.report, "Open water prop eff.(eta 0) @" + std::string(c.rpm < 100 ? "  " : " ") +
                                            std::to_string(c.rpm) + " rpm,Ja  3.0"),
                  "");
        EXPECT_TRUE(r.messages.empty());
    }
}

TEST(HoltropMennen, ReportShowsTheHullTermsWithTheirUnits) {
    const DragHull h = trawler_record();
    const PropellerInputs single{0.6, 3.0, false};
    const DragResult r = holtrop_mennen_drag(h, 4.0, DragMode::report, &single);
    const std::vector<std::string> lines = report_lines(r.report);
    // The report has exactly twenty-two lines; the first three are checked whole below.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "For speed                       4.000 m/s");
    EXPECT_EQ(lines[1], "Waterline length (LWL)         20.000 m");
    EXPECT_EQ(lines[2], "Wetted surface                150.000 sq m");
    EXPECT_EQ(report_line(r.report, "Prismatic coefficient (CP)"), "Prismatic coefficient (CP)      0.682 ");
    EXPECT_EQ(report_line(r.report, "Centre of buoyancy (LCB)"), "Centre of buoyancy (LCB)       -2.000 %");
    EXPECT_EQ(report_line(r.report, "Half-entrance angle"), "Half-entrance angle            25.000 deg");
    // 4 / sqrt(9.8 × 20) = 4 / 14 = 0.286.
    EXPECT_EQ(report_line(r.report, "Froude number (Fn)"), "Froude number (Fn)              0.286 ");
    // The total stands at the value column on the wave drag's line.
    EXPECT_EQ(report_line(r.report, "          + wave drag"), "          + wave drag 0.324  =  0.798 tonne");
    EXPECT_NEAR(report_value(r.report, "Form factor"), 0.4749515323815197, 0.0005);
}

TEST(HoltropMennen, TwinScrewFactorsAndTheHullEfficiencyCap) {
    const DragHull h = trawler_record();
    // Diameter 1.5 m, pitch ratio 1, twin screws.
    const PropellerInputs twin{1.5, 1.0, true};
    const DragResult r = holtrop_mennen_drag(h, 6.0, DragMode::report, &twin);
    // The 0.3 tolerance is absolute, about 0.06 % of this total.
    EXPECT_NEAR(report_value(r.report, "Thus total power needed is"), 540.2911984861112, 0.3);
    EXPECT_NEAR(report_value(r.report, "Wake fraction (WT)"), 0.10126745834248047, 0.0005);
    EXPECT_NEAR(report_value(r.report, "Thrust deduction factor (t)"), 0.10683471476172134, 0.0005);
    // (1 - t)/(1 - w) is above 1 for the single screw and is held at 1.
    const PropellerInputs single{0.6, 3.0, false};
    const DragResult s = holtrop_mennen_drag(h, 6.0, DragMode::report, &single);
    EXPECT_DOUBLE_EQ(report_value(s.report, "Relative rotative efficiency (eta R)"), 1.0);
    EXPECT_LE(report_value(s.report, "Hull efficiency (eta H)"), 1.0);
}

TEST(HoltropMennen, NegativePowerBaseIsSaidOnceAndTheTermIsZero) {
    // 1 - Cp + 0.0225 lcb < 0: the last factor of the form factor is zero, k1 is 0 (not -0.07).
    DragHull h = trawler_record();
    // Cp = V / (Amax × L), so Amax = V / (0.9 L) sets Cp to exactly 0.9.
    h.max_section_area = h.volume / (0.9 * h.lwl);  // Cp 0.9
    // 1 - 0.9 + 0.0225 × (-6) = -0.035, below zero.
    h.lcb_percent = -6.0;
    const DragResult r = holtrop_mennen_drag(h, 4.0, DragMode::curve);
    ASSERT_TRUE(r.has_value);
    // The negative base is reported as a single message while the drag still has a value.
    EXPECT_EQ(r.messages, std::vector<std::string>{NEGATIVE_BASE_MESSAGE});
    // holtrop_form writes into a result and a reason string; here both are discarded.
    DragResult scratch;
    std::string reason;
    EXPECT_EQ(holtrop_form(h, scratch, reason)->k1, 0.0);
}

// A hull bent so that one Holtrop divisor is not positive, with the reason text expected after the
// refusal header.
struct RefusalCase {
    const char* what;
    double cp, entrance;
    const char* reason;
};

TEST(HoltropMennen, DivisorsThatAreNotPositiveMakeTheMethodNotApplicable) {
    const RefusalCase cases[] = {
        {"blunt", 0.95, 25.0, "(0.95 - Cp) is not positive"},
        {"blunter", 1.1, 25.0, "(0.95 - Cp) is not positive"},
        {"flat entrance", 0.68, 90.0, "(90 - iE) is not positive"},
        {"quarter prismatic", 0.25, 25.0, "(4 Cp - 1) is zero"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        DragHull h = trawler_record();
        // Amax is set from the case's Cp as above; 0.25 makes 4 Cp - 1 exactly zero.
        h.max_section_area = h.volume / (c.cp * h.lwl);
        // An entrance of 90 degrees leaves 90 - iE at zero.
        h.half_entrance_angle = c.entrance;
        const DragResult r = holtrop_mennen_drag(h, 4.0, DragMode::curve);
        EXPECT_FALSE(r.has_value);
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0], std::string("Holtrop & Mennen not applicable:\n") + c.reason);
    }
}

TEST(HoltropMennen, SingleScrewWakeNeedsRoomBelowTheBlockCoefficientLimit) {
    // Cb = V/(L T B) at 0.95 leaves the wake's last term without a divisor.
    DragHull h = trawler_record();
    // Cb = V / (L T B) is 0.95 exactly, built from the record's own dimensions.
    h.volume = 0.95 * h.lwl * h.draught * h.bwl;
    // Cp is kept at 0.9, below 0.95, so only the wake term's divisor fails.
    h.max_section_area = h.volume / (0.9 * h.lwl);
    const PropellerInputs single{0.6, 3.0, false};
    const DragResult r = holtrop_mennen_drag(h, 4.0, DragMode::report, &single);
    EXPECT_FALSE(r.has_value);
    EXPECT_EQ(r.messages.back(), "Holtrop & Mennen not applicable:\n(0.95 - Cb) is not positive");
}

TEST(HoltropMennen, PropellerInputsThatDivideByZeroAreRefused) {
    EXPECT_EQ(propeller_refusal({0.0, 1.0, false}), std::string(DIAMETER_NOT_POSITIVE));
    EXPECT_EQ(propeller_refusal({-0.5, 1.0, false}), std::string(DIAMETER_NOT_POSITIVE));
    // The pitch ratio limit lies between 3.38, accepted, and 3.39, refused.
    EXPECT_EQ(propeller_refusal({0.6, 3.39, false}), std::string(PITCH_RATIO_OUT_OF_RANGE));
    EXPECT_FALSE(propeller_refusal({0.6, 3.38, false}).has_value());
    // A zero pitch ratio is not refused for twin screws.
    EXPECT_FALSE(propeller_refusal({0.6, 0.0, true}).has_value());
}

TEST(HoltropMennen, ValidityLinesNameEachParameterOutsideItsRange) {
    DragHull h = trawler_record();
    // 20 / 7.142857 = 2.80 falls below the L/B range, while B/T = 7.142857 / 2.2 = 3.25 stays
    // inside.
    h.bwl = 7.142857;  // L/B 2.80, B/T 3.25
    const DragResult r = holtrop_mennen_drag(h, 6.0, DragMode::curve);
    EXPECT_EQ(validity_lines(DragMethod::holtrop_mennen, r.parameters),
              std::vector<std::string>{"L/B 2.80 outside 3.9 - 14.9 for this method"});
    // 6 / 14 = 0.43 lies within the speed range even though L/B does not.
    EXPECT_TRUE(within_speed_range(DragMethod::holtrop_mennen, r.parameters));  // Fn 0.43
    DragHull fitting = trawler_record();
    fitting.bwl = 5.0;  // L/B 4, B/T 2.27
    // 7 / 14 = 0.5 puts Fn above the range's upper limit of 0.45.
    const DragResult fast = holtrop_mennen_drag(fitting, 7.0, DragMode::curve);  // Fn 0.5
    EXPECT_FALSE(within_speed_range(DragMethod::holtrop_mennen, fast.parameters));
    EXPECT_EQ(validity_lines(DragMethod::holtrop_mennen, fast.parameters),
              std::vector<std::string>{"Fn 0.50 outside 0 - 0.45 for this method"});
    // At 4 m/s (Fn 0.286) the hull with L/B 4 meets every range.
    EXPECT_EQ(validity_lines(DragMethod::holtrop_mennen, holtrop_mennen_drag(fitting, 4.0, DragMode::curve).parameters),
              std::vector<std::string>{"All parameters within the method's range"});
}

TEST(HoltropMennen, NoValueWithoutSpeed) {
    for (double v : {0.0, -1.0}) EXPECT_FALSE(holtrop_mennen_drag(trawler_record(), v, DragMode::curve).has_value);
}

}  // namespace
