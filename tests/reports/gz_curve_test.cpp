// The righting lever curve of a box barge, balanced at each heel, against the wall-sided formula,
// and a barge made to pass the general criteria and the same barge loaded high to fail them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"
#include "reports/gz_curve.h"
#include "reports/stability_criteria.h"
#include "tests/geometry/hull_builder.h"

namespace {

constexpr float HALF_BEAM = 5.0f, DEPTH = 6.0f, LENGTH = 40.0f;
constexpr double DRAUGHT = 2.5;

// A box barge in metres and kilograms: sheer (line 0) and bilge corner (line 1) at the half
// beam, straight sides, a flat bottom; z is a depth below the deck. Floating at DRAUGHT with its
// centre of mass on the centreline at mid-length, `kg` above the keel.
void box_barge(double kg) {
    make_hull(2, 11);
    settings.units = 0;
    reset_hull_statics();
    for (int k = 0; k < 11; ++k) {
        hull.section_x[k] = LENGTH * float(k) / 10.0f;
        set_point(0, k, k == 0 ? 0.0f : HALF_BEAM, 0.0f, 0.0f, 0.0f);
        set_point(1, k, k == 0 ? 0.0f : HALF_BEAM, DEPTH);
    }
    update_transom();
    float_condition = FloatCondition{};
    float_condition.displacement = float(water_density() * 2.0 * HALF_BEAM * DRAUGHT * LENGTH);
    float_condition.lcg = LENGTH / 2;
    float_condition.vcg = float(DEPTH - kg);
    float_condition.sinkage = float(DEPTH - DRAUGHT);
}

std::vector<double> heels(double to, double step) {
    std::vector<double> h;
    for (double a = 0.0; a <= to + 1e-9; a += step) h.push_back(a);
    return h;
}

}  // namespace

// GZ = sin(phi) (GM + BM tan^2(phi) / 2) holds while the sides at the waterline stay vertical:
// until the deck edge immerses, tan(phi) = (depth - T) / b, or the bilge emerges, tan(phi) = T / b.
TEST(GzCurve, ABoxBargeFollowsTheWallSidedFormulaUntilItsDeckEdgeOrBilgeLeaves) {
    const double kg = 3.0;
    box_barge(kg);
    const FloatCondition before = float_condition;
    const double bm = (2.0 * HALF_BEAM) * (2.0 * HALF_BEAM) / (12.0 * DRAUGHT);
    const double gm = DRAUGHT / 2.0 + bm - kg;
    const double limit = std::atan(std::min(DEPTH - DRAUGHT, DRAUGHT) / HALF_BEAM) * 180.0 / M_PI;  // 26.6 deg
    const GzCurve curve = gz_curve(heels(25.0, 2.5));
    ASSERT_EQ(curve.points.size(), 11u);
    ASSERT_LT(curve.points.back().heel, limit);
    EXPECT_NEAR(curve.gm0, gm, 0.01 * gm);
    EXPECT_NEAR(curve.points[0].gz, 0.0, 1e-4);
    for (const GzPoint& p : curve.points) {
        if (p.heel == 0.0) continue;
        const double phi = p.heel * M_PI / 180.0;
        const double expected = std::sin(phi) * (gm + 0.5 * bm * std::tan(phi) * std::tan(phi));
        EXPECT_NEAR(p.gz, expected, 0.01 * expected) << p.heel;
        EXPECT_TRUE(p.balanced) << p.heel;
        // Level within what balancing settles for: 0.0001 of the length at either end.
        EXPECT_NEAR(p.pitch, 0.0, std::atan(2.0 * 0.0001) * 180.0 / M_PI) << p.heel;
    }
    // The condition is as it was; the balanced points sank the barge at its displacement.
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.heel, before.heel);
    EXPECT_EQ(float_condition.displacement, before.displacement);
}

TEST(GzCurve, ABargeLoadedLowPassesTheGeneralCriteriaAndLoadedHighFailsThem) {
    box_barge(3.0);
    const StabilityCriteria low = stability_criteria(gz_curve(heels(90.0, 5.0)), false, std::nullopt);
    for (const CriterionLine& l : low.lines) EXPECT_EQ(l.verdict, Verdict::pass) << l.name << " " << *l.value;

    // Loaded a tenth of a metre below its metacentre the barge fails on GM0 and on the area to
    // 30 degrees (wall-sided, 0.1 (1 - cos 30) + BM/2 times the integral of sin tan^2 is about
    // 0.048 m rad) but its beam lifts the lever enough for the rest; loaded a metre above its
    // metacentre it capsizes and fails every line.
    const double km = DRAUGHT / 2.0 + 4.0 * HALF_BEAM * HALF_BEAM / (12.0 * DRAUGHT);
    const std::vector<std::string> all = {"Area 0-30 deg", "Area 0-40 deg", "Area 30-40 deg", "GZ at 30 deg or more",
                                          "Angle of maximum GZ", "Initial GM0"};
    const struct {
        double kg;
        std::vector<std::string> failing;
    } loads[] = {{km - 0.1, {"Initial GM0", "Area 0-30 deg"}}, {km + 1.0, all}};
    for (const auto& load : loads) {
        box_barge(load.kg);
        const StabilityCriteria high = stability_criteria(gz_curve(heels(90.0, 5.0)), false, std::nullopt);
        EXPECT_NEAR(high.gm0, km - load.kg, 0.01);
        for (const CriterionLine& l : high.lines) {
            const bool fails = std::find(load.failing.begin(), load.failing.end(), l.name) != load.failing.end();
            EXPECT_EQ(l.verdict, fails ? Verdict::fail : Verdict::pass) << l.name;
        }
    }
}
