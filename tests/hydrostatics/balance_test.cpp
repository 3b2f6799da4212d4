// Balancing: convergence on the example hulls, progress lines, resets, balance all and its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "core/floating_point_error.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/loaded_mass.h"
#include "tanks/tank_statics.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

struct Recorder {
    std::string text;
    TextSink sink() {
        return [this](const std::string& t) { text += t; };
    }
};

// The convergence tolerance of balancing: 0.0001 of the length from section 0 to the last.
double balance_tolerance() { return (hull.section_x[hull.section_count - 1] - hull.section_x[0]) * 0.0001; }

const char* const examples[] = {"planing.hud", "sailer.hud", "trawler.hud"};

const char* const HEADER = "\nBow and stern waterline offset changes:";
const std::string PASS = R"( *-?\d+\.\d{3} *-?\d+\.\d{3} :)";  // "%8.3f%8.3f :"

}  // namespace

TEST(Balance, EachExampleFloatsItsDisplacementWithTheCentreOfBuoyancyAtTheLCG) {
    for (const char* name : examples) {
        load_example(name);
        const float displacement = float_condition.displacement;
        float_condition.sinkage = 0.0f;
        const BalanceResult r = balance_hull(false, nullptr);
        ASSERT_TRUE(r.converged) << name;
        // Float it where balancing left it: the waterline correction (mass excess over the
        // waterplane stiffness) and the trimming moment now move the ends by less than the tolerance.
        const HullStatics s = evaluate_statics(float_condition.sinkage);
        const double rho = water_density(), m = balance_tolerance();
        EXPECT_LT(std::fabs(s.buoyant_mass - displacement) / (rho * s.waterplane_area), m) << name;
        // The sailer's tank holds fuel: the buoyancy goes under the ship and the fuel together.
        const double trim = (loaded_mass(float_condition, s).lcg - s.lcb) *
                            (double(s.buoyant_mass) + s.contents_mass) / s.rho_il;
        const double reach = std::max(std::fabs(s.lcf - hull.section_x[0]),
                                      std::fabs(s.lcf - hull.section_x[hull.section_count - 1]));
        EXPECT_LT(std::fabs(trim) * reach, m) << name;
        EXPECT_EQ(float_condition.pitch, float(std::atan(double(float_condition.tan_pitch)) * 57.293)) << name;
    }
}

TEST(Balance, ProgressLinesInTheNormalForm) {
    load_example("trawler.hud");
    float_condition.sinkage = 0.0f;
    Recorder out;
    const BalanceResult r = balance_hull(false, out.sink());
    ASSERT_GE(r.passes, 4);
    // Three passes to a line, each line opened by "\n:".
    std::string expected = std::string(HEADER);
    for (int i = 0; i < r.passes; ++i) expected += (i % 3 == 0 ? "\n:" : "") + PASS;
    EXPECT_TRUE(std::regex_match(out.text, std::regex(std::regex_replace(expected, std::regex(R"(\n)"), "\\n"))))
        << out.text;
}

TEST(Balance, ProgressLinesInTheQuietForm) {
    load_example("trawler.hud");
    float_condition.sinkage = 0.0f;
    Recorder out;
    const BalanceResult r = balance_hull(true, out.sink());
    std::string expected = std::string(HEADER) + "\n";
    for (int i = 0; i < r.passes; ++i) expected += PASS;
    EXPECT_TRUE(std::regex_match(out.text, std::regex(std::regex_replace(expected, std::regex(R"(\n)"), "\\n"))))
        << out.text;
    EXPECT_EQ(out.text.find("\n:"), std::string::npos);
}

TEST(Balance, AfterEvaluatingAtAnySinkageBalancingConvergesInOnePass) {
    for (const char* name : examples) {
        for (float sinkage : {0.0f, 0.4f}) {
            for (float heel : {0.0f, 8.0f}) {
                load_example(name);
                set_heel(heel);
                float_condition.sinkage = sinkage;
                float_as_it_lies(evaluate_statics(sinkage));
                Recorder out;
                const BalanceResult r = balance_hull(false, out.sink());
                EXPECT_TRUE(r.converged) << name << " " << sinkage << " " << heel;
                EXPECT_EQ(r.passes, 1) << name << " " << sinkage << " " << heel << out.text;
                if (tanks_hold_liquid()) {
                    // The ship's LCG that puts its centre and the fuel's at the LCB is stored to
                    // the single's precision: what is left to correct is below it.
                    EXPECT_NEAR(float_condition.sinkage, sinkage, 1e-6) << name;
                    EXPECT_NEAR(float_condition.pitch, 0.0f, 1e-5) << name;
                } else {
                    EXPECT_EQ(float_condition.sinkage, sinkage) << name;  // nothing to correct
                    EXPECT_EQ(float_condition.pitch, 0.0f) << name;
                }
            }
        }
    }
}

TEST(Balance, AHullFarAboveTheWaterIsResetToTheMiddleSectionAndThenConverges) {
    box_hull(1.0f, 3.0f, 10.0f);
    float_condition.displacement = 1025.0f * 2 * 1.0f * 1.0f * 10.0f;  // 1 m of draught
    float_condition.lcg = 5.0f;
    float_condition.sinkage = -40.0f;  // the waterline 40 m above the deck
    Recorder out;
    const BalanceResult r = balance_hull(false, out.sink());
    EXPECT_TRUE(r.converged);
    EXPECT_EQ(out.text.substr(std::string(HEADER).size(), 20), "\n:  99.999  99.999 :");
    EXPECT_NEAR(float_condition.sinkage, 2.0, 1e-3);
    EXPECT_LT(std::fabs(float_condition.tan_pitch) * 5.0, balance_tolerance());  // level within balancing's tolerance
}

TEST(Balance, ANonFiniteValueRaisesTheFloatingPointErrorAndKeepsTheCondition) {
    load_example("sailer.hud");
    float_condition.lcg = std::numeric_limits<float>::quiet_NaN();
    float_condition.sinkage = 0.25f;
    const float pitch = float_condition.pitch;
    EXPECT_THROW(balance_hull(false, nullptr), FloatingPointError);
    EXPECT_EQ(float_condition.sinkage, 0.25f);
    EXPECT_EQ(float_condition.pitch, pitch);
}

TEST(BalanceAll, RefusesAHullWithoutDisplacement) {
    load_example("sailer.hud");
    float_condition.displacement = 0.0f;
    float_condition.sinkage = 0.2f;
    Recorder out, status;
    const BalanceAllResult r = balance_all(out.sink(), status.sink());
    EXPECT_FALSE(r.balanced);
    EXPECT_EQ(r.message, "Design has no displacement.\nYou must set the displacement and LCG\nbefore using this menu option");
    EXPECT_EQ(float_condition.sinkage, 0.2f);
    EXPECT_TRUE(out.text.empty());
}

TEST(BalanceAll, ASymmetricHullComesUpright) {
    load_example("trawler.hud");
    set_heel(12.0f);
    Recorder out, status;
    const BalanceAllResult r = balance_all(out.sink(), status.sink());
    EXPECT_TRUE(r.balanced) << r.message << status.text;
    EXPECT_TRUE(r.message.empty());
    EXPECT_LT(std::fabs(float_condition.heel), 0.1);
    EXPECT_TRUE(std::regex_search(status.text, std::regex(R"(^Change of heel -?\d+\.\d\d   )"))) << status.text;
}

TEST(BalanceAll, ABoxWithNegativeStabilityLollsToTheWallSidedAngle) {
    // Beam 2, draught 1.5 and KG 1.1: GM = 0.75 + 2/9 - 1.1 = -0.128, and the wall-sided lever
    // sin(phi) (GM + BM tan^2(phi)/2) vanishes at tan(phi) = sqrt(-2 GM / BM), 47 degrees, with
    // the deck edge and the bilge still on the sides.
    const double gm = 0.75 + 2.0 / 9.0 - 1.1, bm = 2.0 / 9.0;
    box_hull(1.0f, 3.0f, 10.0f);
    float_condition.displacement = 1025.0f * 2 * 1.5f * 10.0f;
    float_condition.lcg = 5.0f;
    float_condition.vcg = 3.0f - 1.1f;
    float_condition.sinkage = 1.5f;
    set_heel(15.0f);
    Recorder status;
    const BalanceAllResult r = balance_all(nullptr, status.sink());
    ASSERT_TRUE(r.balanced) << status.text << r.message;
    // The lever's slope there is BM sin tan / cos^2 = 0.37 a radian; the lever itself is within
    // about 5e-4 (the wall-sided test), so the angle within 0.08 degree, and the last step, at
    // most 0.04 degree, leaves it within 0.02 of its limit.
    EXPECT_NEAR(float_condition.heel, std::atan(std::sqrt(-2 * gm / bm)) * 57.29578, 0.15) << status.text;
}

TEST(BalanceAll, StopsWhenTheWaterplaneHasNoInertia) {
    // Loaded far beyond its volume the box sinks out of sight: no waterplane to heel about.
    box_hull(1.0f, 3.0f, 10.0f);
    float_condition.displacement = 1.0e7f;
    float_condition.lcg = 5.0f;
    float_condition.sinkage = 1.5f;
    const BalanceAllResult r = balance_all(nullptr, nullptr);
    EXPECT_FALSE(r.balanced);
    EXPECT_EQ(r.message, NO_WATERPLANE_INERTIA_MESSAGE);
    EXPECT_EQ(r.repetitions, 1);
}

TEST(BalanceAll, GivesUpAfterItsBoundWithAMessage) {
    // Its centre of mass far above the deck, the box keeps rolling over and never settles.
    box_hull(1.0f, 3.0f, 10.0f);
    float_condition.displacement = 1025.0f * 2 * 1.5f * 10.0f;
    float_condition.lcg = 5.0f;
    float_condition.vcg = -30.0f;
    float_condition.sinkage = 1.5f;
    set_heel(1.0f);
    const BalanceAllResult r = balance_all(nullptr, nullptr);
    EXPECT_FALSE(r.balanced);
    EXPECT_EQ(r.repetitions, BALANCE_ALL_REPETITIONS);
    EXPECT_EQ(r.message, HEEL_NOT_SETTLED_MESSAGE);
    EXPECT_TRUE(std::isfinite(float_condition.heel));
}
