// The general intact stability criteria on righting lever tables: areas against a hand-integrated
// table, the verdicts, the flooding angle, the feet conversion and the vanishing angle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reports/stability_criteria.h"

namespace {

constexpr double PI = 3.14159265358979323846;

// A smooth righting lever table at 5 degree steps: GZ = a sin(2 phi) + c sin(phi), rising to a
// maximum near 45 degrees and vanishing before 90 (a ship-like curve; a and c in metres).
GzCurve smooth_curve(double a, double c, double gm0, double last = 90.0) {
    GzCurve curve;
    curve.gm0 = gm0;
    for (double heel = 0.0; heel <= last + 1e-9; heel += 5.0) {
        const double phi = heel * PI / 180.0;
        curve.points.push_back({heel, a * std::sin(2.0 * phi) + c * std::sin(phi), 0.0, 0.0, true});
    }
    return curve;
}

// Hand integration over the table's 5 degree steps, in metre-radians.
double trapezoid(const GzCurve& c, double to) {
    double sum = 0.0;
    for (std::size_t i = 1; i < c.points.size() && c.points[i].heel <= to + 1e-9; ++i)
        sum += 0.5 * (c.points[i - 1].gz + c.points[i].gz);
    return sum * 5.0 * PI / 180.0;
}
double simpson(const GzCurve& c, double from, double to) {
    const int first = int(from / 5.0), n = int((to - from) / 5.0);  // n even
    double sum = c.points[first].gz + c.points[first + n].gz;
    for (int k = 1; k < n; ++k) sum += (k % 2 ? 4.0 : 2.0) * c.points[first + k].gz;
    return sum * 5.0 * PI / 180.0 / 3.0;
}

const CriterionLine& line_named(const StabilityCriteria& c, const std::string& prefix) {
    for (const CriterionLine& l : c.lines)
        if (l.name.rfind(prefix, 0) == 0) return l;
    throw std::runtime_error("no line " + prefix);
}

}  // namespace

TEST(StabilityCriteria, AreasAgreeWithAHandIntegratedTable) {
    const GzCurve curve = smooth_curve(0.4, -0.1, 0.6);
    // The table is fine enough: trapezoid and Simpson agree within 0.5 % on each range.
    const double s30 = simpson(curve, 0.0, 30.0), s40 = simpson(curve, 0.0, 40.0);
    const double s30_40 = s40 - s30;
    ASSERT_NEAR(trapezoid(curve, 30.0), s30, 0.005 * s30);
    ASSERT_NEAR(trapezoid(curve, 40.0), s40, 0.005 * s40);
    ASSERT_NEAR(trapezoid(curve, 40.0) - trapezoid(curve, 30.0), s30_40, 0.005 * s30_40);

    const StabilityCriteria c = stability_criteria(curve, false, std::nullopt);
    ASSERT_TRUE(c.area_to_30 && c.area_to_40 && c.area_30_to_40);
    EXPECT_NEAR(*c.area_to_30, s30, 0.005 * s30);
    EXPECT_NEAR(*c.area_to_40, s40, 0.005 * s40);
    EXPECT_NEAR(*c.area_30_to_40, s30_40, 0.005 * s30_40);
    EXPECT_NEAR(*c.area_to_30 + *c.area_30_to_40, *c.area_to_40, 1e-12);
}

TEST(StabilityCriteria, AStiffCurvePassesEveryLineAndATenderOneFailsWhereItFallsShort) {
    const StabilityCriteria stiff = stability_criteria(smooth_curve(0.4, 0.05, 0.9), false, std::nullopt);
    for (const CriterionLine& l : stiff.lines) EXPECT_EQ(l.verdict, Verdict::pass) << l.name;

    // Small levers peaking at 20 degrees: the areas, the lever at 30 and the angle of the maximum
    // fail; the upright GM alone is large enough.
    GzCurve tender = smooth_curve(0.3, -0.5, 0.16);
    const StabilityCriteria t = stability_criteria(tender, false, std::nullopt);
    EXPECT_EQ(line_named(t, "Area 0-30").verdict, Verdict::fail);
    EXPECT_EQ(line_named(t, "Area 0-40").verdict, Verdict::fail);
    EXPECT_EQ(line_named(t, "Area 30-40").verdict, Verdict::fail);
    EXPECT_EQ(line_named(t, "GZ at 30").verdict, Verdict::fail);
    EXPECT_EQ(*t.max_gz_angle, 20.0);
    EXPECT_EQ(line_named(t, "Angle of maximum").verdict, Verdict::fail);
    EXPECT_EQ(line_named(t, "Initial GM0").verdict, Verdict::pass);
    EXPECT_EQ(std::string(verdict_word(Verdict::fail)), "FAIL");
    EXPECT_EQ(std::string(verdict_word(Verdict::pass)), "pass");
}

TEST(StabilityCriteria, TheLargestLeverItsAngleAndTheVanishingAngle) {
    const GzCurve curve = smooth_curve(0.4, -0.1, 0.6);
    const StabilityCriteria c = stability_criteria(curve, false, std::nullopt);
    std::size_t top = 0;
    for (std::size_t i = 0; i < curve.points.size(); ++i)
        if (curve.points[i].gz > curve.points[top].gz) top = i;
    EXPECT_EQ(*c.max_gz, curve.points[top].gz);
    EXPECT_EQ(*c.max_gz_angle, curve.points[top].heel);
    // 0.8 cos(phi) = 0.1 where the lever vanishes: cos(phi) = 0.125, about 82.8 degrees, found
    // on the straight piece between 80 and 85.
    ASSERT_TRUE(c.vanishing_angle);
    EXPECT_GT(*c.vanishing_angle, 80.0);
    EXPECT_LT(*c.vanishing_angle, 85.0);
    EXPECT_NEAR(*c.vanishing_angle, std::acos(0.125) * 180.0 / PI, 0.2);
    // A curve cut before it vanishes has no vanishing angle.
    EXPECT_FALSE(stability_criteria(smooth_curve(0.4, -0.1, 0.6, 60.0), false, std::nullopt).vanishing_angle);
}

TEST(StabilityCriteria, AFloodingAngleBelowFortyEndsTheAreas) {
    const GzCurve curve = smooth_curve(0.4, -0.1, 0.6);
    const StabilityCriteria open = stability_criteria(curve, false, std::nullopt);
    const StabilityCriteria flooded = stability_criteria(curve, false, 35.0);
    EXPECT_EQ(flooded.area_limit_angle, 35.0);
    EXPECT_EQ(line_named(flooded, "Area 0-35").name, "Area 0-35 deg");
    EXPECT_LT(*flooded.area_to_40, *open.area_to_40);
    EXPECT_NEAR(*flooded.area_to_40 - *flooded.area_to_30, *flooded.area_30_to_40, 1e-12);
    EXPECT_EQ(*flooded.area_to_30, *open.area_to_30) << "the 30 degree area is not cut";
    // Beyond 40 degrees the flooding angle changes nothing.
    EXPECT_EQ(*stability_criteria(curve, false, 50.0).area_to_40, *open.area_to_40);
    // Below 30 degrees there is no 30-to-flooding range to judge.
    const StabilityCriteria early = stability_criteria(curve, false, 25.0);
    EXPECT_EQ(line_named(early, "Area 30-25").verdict, Verdict::not_judged);
}

TEST(StabilityCriteria, FeetDesignsAreJudgedOnTheLimitsInFeet) {
    const StabilityCriteria metres = stability_criteria(smooth_curve(0.4, 0.05, 0.9), false, std::nullopt);
    const StabilityCriteria feet = stability_criteria(smooth_curve(0.4, 0.05, 0.9), true, std::nullopt);
    ASSERT_EQ(metres.lines.size(), feet.lines.size());
    const double ft = 1.0 / 0.3048;
    for (std::size_t k = 0; k < metres.lines.size(); ++k) {
        const bool angle = metres.lines[k].unit == "deg";
        EXPECT_NEAR(feet.lines[k].required, metres.lines[k].required * (angle ? 1.0 : ft), 1e-12) << k;
        EXPECT_EQ(feet.lines[k].unit, angle ? "deg" : metres.lines[k].unit == "m" ? "ft" : "ft rad") << k;
    }
    // 0.9 ft of upright GM is 0.27 m: a pass, where 0.1 ft (0.03 m) is a fail.
    EXPECT_EQ(line_named(feet, "Initial GM0").verdict, Verdict::pass);
    GzCurve small = smooth_curve(0.4, 0.05, 0.1);
    EXPECT_EQ(line_named(stability_criteria(small, true, std::nullopt), "Initial GM0").verdict, Verdict::fail);
    EXPECT_EQ(line_named(stability_criteria(small, false, std::nullopt), "Initial GM0").verdict, Verdict::fail);
    small.gm0 = 0.16;
    EXPECT_EQ(line_named(stability_criteria(small, false, std::nullopt), "Initial GM0").verdict, Verdict::pass);
    EXPECT_EQ(line_named(stability_criteria(small, true, std::nullopt), "Initial GM0").verdict, Verdict::fail)
        << "0.16 ft is below 0.15 m";
}

TEST(StabilityCriteria, HeelsThatDoNotSpanARangeLeaveItUnjudged) {
    const StabilityCriteria short_curve = stability_criteria(smooth_curve(0.4, 0.05, 0.9, 35.0), false, std::nullopt);
    EXPECT_EQ(line_named(short_curve, "Area 0-30").verdict, Verdict::pass);
    EXPECT_EQ(line_named(short_curve, "Area 0-40").verdict, Verdict::not_judged);
    EXPECT_EQ(line_named(short_curve, "Area 30-40").verdict, Verdict::not_judged);
    EXPECT_FALSE(line_named(short_curve, "Area 0-40").note.empty());

    GzCurve heeled = smooth_curve(0.4, 0.05, 0.9);
    heeled.points.erase(heeled.points.begin());  // from 5 degrees: no area from upright
    EXPECT_EQ(line_named(stability_criteria(heeled, false, std::nullopt), "Area 0-30").verdict, Verdict::not_judged);
    EXPECT_EQ(std::string(verdict_word(Verdict::not_judged)), "n/a");

    // Cut while still rising, the maximum lies at the last heel or beyond: below 25 degrees that
    // decides nothing, from 25 degrees on it is a pass.
    for (const double last : {20.0, 25.0}) {
        const StabilityCriteria rising = stability_criteria(smooth_curve(0.4, 0.05, 0.9, last), false, std::nullopt);
        EXPECT_EQ(*rising.max_gz_angle, last);
        EXPECT_EQ(line_named(rising, "Angle of maximum").verdict, last < 25.0 ? Verdict::not_judged : Verdict::pass);
    }
}
