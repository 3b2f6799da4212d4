// Heel evaluation: the wall-sided box, the upright metacentre, sentinels and the metacentre branches.
#include <gtest/gtest.h>

#include <cmath>

#include "core/floating_point_error.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

// A box of beam 2, depth 3 floating at draught 1.5 with its centre of mass 0.6 above the bottom:
// KB 0.75, BM = B^2/12T = 2/9, GM = KB + BM - KG.
constexpr float B = 1.0f, DEPTH = 3.0f, DRAUGHT = 1.5f, LENGTH = 10.0f, KG = 0.6f;
constexpr double BM = 4.0 / (12.0 * DRAUGHT);
constexpr double GM = DRAUGHT / 2 + BM - KG;

// Heels the box about the centreline point of its upright waterline, which keeps its volume
// while neither the deck edge nor the bilge leaves the side; returns the statics there.
HullStatics heeled_box(float degrees) {
    box_hull(B, DEPTH, LENGTH);
    const HullStatics upright = evaluate_statics(DEPTH - DRAUGHT);
    float_condition.displacement = upright.buoyant_mass;
    float_condition.vcg = DEPTH - KG;
    set_heel(degrees);
    float_condition.sinkage = float((DEPTH - DRAUGHT) * float_condition.cos_heel);
    return evaluate_statics(float_condition.sinkage);
}

}  // namespace

TEST(Heel, ABoxRightsItselfAsTheWallSidedFormulaSays) {
    // GZ = sin(phi) (GM + BM tan^2(phi) / 2) until the deck edge immerses (beyond 63 degrees here).
    // RM is the sum of the buoyancy's moment and the weight's, each of the size
    // displacement * VCG * sin(phi) and each within 1e-3 of it (the statics tolerance), so GZ is
    // compared within 2e-3 * VCG * sin(phi).
    for (float degrees : {5.0f, 10.0f, 20.0f, 30.0f, -20.0f}) {
        const HullStatics s = heeled_box(degrees);
        const HeelResults h = evaluate_heel(s);
        const double sin = float_condition.sin_heel, tan = sin / float_condition.cos_heel;
        const double expected = sin * (GM + BM * tan * tan / 2);
        const double gz = h.righting_moment / float_condition.displacement;
        EXPECT_NEAR(gz, expected, 2e-3 * (DEPTH - KG) * std::fabs(sin)) << degrees;
        // Past the small-angle band the metacentre comes from the righting lever.
        EXPECT_NEAR(h.km, float_condition.vcg - h.righting_moment / (float_condition.displacement * sin), 1e-4)
            << degrees;
        EXPECT_NEAR(h.righting_moment_per_degree,
                    (float_condition.vcg - h.km) * float_condition.displacement * 0.01745329,
                    1e-6 * std::fabs(h.righting_moment_per_degree) + 1e-3)
            << degrees;
    }
}

TEST(Heel, UprightTheMomentVanishesAndTheMetacentreIsBMAboveB) {
    const HullStatics s = heeled_box(0.0f);
    const HeelResults h = evaluate_heel(s);
    EXPECT_NEAR(h.righting_moment, 0.0, 1e-4 * float_condition.displacement);
    EXPECT_NEAR(h.vcb, DEPTH - DRAUGHT / 2, 1e-3);
    EXPECT_NEAR(h.km, h.vcb - s.rho_it / float_condition.displacement, 1e-5);
    EXPECT_NEAR(float_condition.vcg - h.km, GM, 1e-3);  // GM
    EXPECT_NEAR(h.righting_moment_per_degree, GM * float_condition.displacement * 0.01745329,
                1e-3 * float_condition.displacement * 0.01745329);
    EXPECT_NEAR(h.max_half_breadth, B, 1e-6);
}

TEST(Heel, ASmallRightingMomentStillUsesTheUprightMetacentre) {
    // 0.1 degree: |RM| stays below 0.0025 * displacement * half beam.
    const HullStatics s = heeled_box(0.1f);
    const HeelResults h = evaluate_heel(s);
    ASSERT_LT(std::fabs(h.righting_moment), 0.0025 * float_condition.displacement * B);
    EXPECT_NEAR(h.km, h.vcb - s.rho_it / (water_density() * s.volume), 1e-5) << "BM = I_T / V";
}

TEST(Heel, HeelingTheOtherWayReversesTheMoment) {
    const HullStatics port = heeled_box(15.0f);
    const float rm = evaluate_heel(port).righting_moment;
    const HullStatics starboard = heeled_box(-15.0f);
    EXPECT_NEAR(evaluate_heel(starboard).righting_moment, -rm, 1e-4 * std::fabs(rm));
}

TEST(Heel, WithoutDisplacementOrVolumeTheOutputsAreTheSentinels) {
    const HullStatics s = heeled_box(10.0f);
    float_condition.displacement = 0.0f;
    HeelResults h = evaluate_heel(s);
    EXPECT_EQ(h.km, 999.999f);
    EXPECT_EQ(h.vcb, 999.999f);
    EXPECT_EQ(h.righting_moment, 0.0f);
    EXPECT_EQ(h.righting_moment_per_degree, 0.0f);
    float_condition.displacement = 1000.0f;
    HullStatics dry = s;
    dry.volume = 0.0f;
    h = evaluate_heel(dry);
    EXPECT_EQ(h.km, 999.999f);
    EXPECT_EQ(h.righting_moment, 0.0f);
}

TEST(Heel, ANonFiniteResultRaisesTheFloatingPointError) {
    const HullStatics s = heeled_box(10.0f);
    float_condition.vcg = std::numeric_limits<float>::infinity();
    EXPECT_THROW(evaluate_heel(s), FloatingPointError);
}
