// A box barge with one off-centre liquid tank, empty, slack or full, forward or aft: balancing puts
// the buoyancy under the ship and its contents together, GM and GZ are worked out for all of it,
// and a slack tank's free surface is taken off GM. The expected values are worked out by hand
// below for wall-sided shapes, which the barge and its tank stay up to 30 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/statics_summary.h"
#include "reports/gz_curve.h"
#include "tests/tanks/box_tank.h"

namespace {

// The barge: 65 x 12 m, 10 m deep (z is a depth from the deck), 3198 t with its centre of mass at
// mid-length, 6 m down from the deck (4 m above the bottom); water 1.025 t/m3.
constexpr double L = 65.0, B = 12.0, D = 10.0, SHIP = 3198.0, SHIP_LCG = 32.5, SHIP_VCG = 6.0, RHO = 1.025;
// The tank: 32.5 m long, 2 m wide and 4 m high, on the starboard side from y = 0.5 to 2.5, from
// 5 to 9 m down; its liquid of specific gravity 1.0 weighs 1 t/m3.
constexpr double TANK_L = 32.5, W = 2.0, H = 4.0, Y0 = 1.5, BOTTOM = 9.0, RHO_T = 1.0;

struct Place {
    const char* name;
    int from, to;  // sections, 6.5 m apart
    double x_centre;
};
constexpr Place AFT{"aft", 5, 10, 48.75}, FORWARD{"forward", 1, 6, 22.75};

// What the hand calculation gives for the barge heeled phi (radians) and balanced in sinkage and
// pitch. The pitch is a shear: at a given y the depth of the water plane changes along the hull at
// tau = tan(pitch) / cos(phi), for the sea as for the liquid in the tank.
//   m = rho_t W H l fill; M = SHIP + m; V = M / rho; T = V / (B L), the mean draught at the
//   centreline; h = m / (rho_t W l), the liquid's mean depth at the tank's middle.
//   A wall-sided section of breadth b floating at depth h (at its middle) and heeled phi has its
//   centre of area b^2 tan(phi) / (12 h) off its middle and h/2 + b^2 tan^2(phi) / (24 h) above its
//   bottom; a depth varying as h + (x - x_mid) tau along a length l averages h^2 + l^2 tau^2 / 12
//   over its squares. So:
//   LCB = L/2 + L^2 tau / (12 T); the slack liquid's LCG = x_c + l^2 tau / (12 h);
//   balance: rho V LCB = SHIP LCG + m LCG_liquid gives
//     tau = (SHIP (LCG - L/2) + m (x_c - L/2)) / (rho B L^3 / 12 - rho_t W l^3 / 12 [slack only]);
//   upright: VCB = D - (T^2 + L^2 tau^2 / 12) / (2 T); BM = (L B^3 / 12) / V; KM = VCB - BM
//   (depths); the liquid's VCG = BOTTOM - (h^2 + l^2 tau^2 / 12 [slack only]) / (2 h);
//   GM = VCG(whole) - KM; GM corrected = GM - rho_t (l W^3 / 12) / M [slack only];
//   righting moment, with t = y cos(phi) - z sin(phi) the lever in the heeled water plane:
//     rho B sin(phi) [L B^2 / 12 (1 + tan^2(phi) / 2) - D L T + (L T^2 + L^3 tau^2 / 12) / 2]
//     + SHIP VCG sin(phi)
//     - the liquid's moment: slack, rho_t W [l h (Y0 cos(phi) - BOTTOM sin(phi))
//         + sin(phi) (l W^2 / 12 (1 + tan^2(phi) / 2) + (l h^2 + l^3 tau^2 / 12) / 2)];
//       full, m (Y0 cos(phi) - (BOTTOM - H/2) sin(phi));
//   GZ = righting moment / M.
struct Hand {
    double pitch_degrees, lcb, lcg_whole, gm, gm_corrected, gz;
};

Hand by_hand(const Place& p, double fill, double phi) {
    const double l = TANK_L, m = RHO_T * W * H * l * fill, mass = SHIP + m, volume = mass / RHO;
    const double t = volume / (B * L), h = fill > 0.0 ? m / (RHO_T * W * l) : 0.0;
    const bool slack = fill > 0.0 && fill < 1.0;
    const double tau = (SHIP * (SHIP_LCG - L / 2) + m * (p.x_centre - L / 2)) /
                       (RHO * B * L * L * L / 12 - (slack ? RHO_T * W * l * l * l / 12 : 0.0));
    Hand r;
    r.pitch_degrees = std::atan(tau * std::cos(phi)) * 180.0 / std::numbers::pi;
    r.lcb = L / 2 + L * L * tau / (12 * t);
    const double liquid_lcg = p.x_centre + (slack ? l * l * tau / (12 * h) : 0.0);
    r.lcg_whole = (SHIP * SHIP_LCG + m * liquid_lcg) / mass;

    const double vcb = D - (t * t + L * L * tau * tau / 12) / (2 * t);
    const double km = vcb - (L * B * B * B / 12) / volume;
    const double liquid_vcg = h > 0.0 ? BOTTOM - (h * h + (slack ? l * l * tau * tau / 12 : 0.0)) / (2 * h) : 0.0;
    r.gm = (SHIP * SHIP_VCG + m * liquid_vcg) / mass - km;
    r.gm_corrected = r.gm - (slack ? RHO_T * l * W * W * W / 12 / mass : 0.0);

    const double s = std::sin(phi), c = std::cos(phi), tan2 = std::tan(phi) * std::tan(phi);
    const double hull = RHO * B * s * (L * B * B / 12 * (1 + tan2 / 2) - D * L * t + (L * t * t + L * L * L * tau * tau / 12) / 2);
    double liquid = 0.0;
    if (slack)
        liquid = RHO_T * W * (l * h * (Y0 * c - BOTTOM * s) + s * (l * W * W / 12 * (1 + tan2 / 2) + (l * h * h + l * l * l * tau * tau / 12) / 2));
    else if (fill > 0.0)
        liquid = m * (Y0 * c - (BOTTOM - H / 2) * s);
    r.gz = (hull + SHIP * SHIP_VCG * s - liquid) / mass;
    return r;
}

void loaded_barge(const Place& p, double fill) {
    box_hull(float(B / 2), float(D), float(L));
    settings.units = 1;  // metres and tonnes
    reset_float_condition();
    float_condition.displacement = float(SHIP);
    float_condition.lcg = float(SHIP_LCG);
    float_condition.vcg = float(SHIP_VCG);
    append_rectangular_tank(p.from, p.to, float(Y0 - W / 2), float(Y0 + W / 2), float(BOTTOM - H), float(BOTTOM), 1, 2,
                            float(100.0 * fill));
}

struct Case {
    const Place& place;
    double fill;
};
const Case CASES[] = {{AFT, 0.0}, {AFT, 0.5}, {AFT, 1.0}, {FORWARD, 0.0}, {FORWARD, 0.5}, {FORWARD, 1.0}};

}  // namespace

TEST(LoadedCondition, BalancingFloatsTheShipAndItsContentsWithTheBuoyancyUnderTheirCentre) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.place.name) + " tank filled " + std::to_string(c.fill));
        loaded_barge(c.place, c.fill);
        ASSERT_TRUE(balance_hull(true, nullptr).converged);
        const StaticsSummary s = compute_statics_summary(false);
        const Hand hand = by_hand(c.place, c.fill, 0.0);
        EXPECT_NEAR(s.statics.lcb, hand.lcb, 1e-4 * L);
        EXPECT_NEAR(s.statics.lcb, hand.lcg_whole, 1e-4 * L) << "the buoyancy under the whole's centre";
        EXPECT_NEAR(float_condition.pitch, hand.pitch_degrees, 0.01);
        EXPECT_NEAR(double(s.statics.buoyant_mass) + s.statics.contents_mass, SHIP + RHO_T * W * H * TANK_L * c.fill,
                    1e-3 * SHIP);
        EXPECT_TRUE(near_relative(s.heel.gm, hand.gm, 0.005));
        EXPECT_TRUE(near_relative(s.heel.gm_fluid, hand.gm_corrected, 0.005));
    }
}

TEST(LoadedCondition, TheRightingLeverIsTheRightingMomentOverTheShipAndItsContents) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.place.name) + " tank filled " + std::to_string(c.fill));
        loaded_barge(c.place, c.fill);
        const GzCurve curve = gz_curve({10.0, 20.0, 30.0});
        ASSERT_EQ(curve.points.size(), 3u);
        for (const GzPoint& p : curve.points) {
            const Hand hand = by_hand(c.place, c.fill, p.heel * std::numbers::pi / 180.0);
            EXPECT_TRUE(p.balanced) << p.heel;
            EXPECT_TRUE(near_relative(p.gz, hand.gz, 0.005)) << p.heel << " deg";
            EXPECT_NEAR(p.pitch, hand.pitch_degrees, 0.01) << p.heel << " deg";
        }
        const Hand upright = by_hand(c.place, c.fill, 0.0);
        EXPECT_TRUE(near_relative(curve.gm0_solid, upright.gm, 0.005));
        EXPECT_TRUE(near_relative(curve.gm0, upright.gm_corrected, 0.005)) << "the criteria judge the corrected GM";
    }
}

TEST(LoadedCondition, EvaluateStaticsLeavesAShipThatBalancesWhereItLies) {
    // Floated as it lies, the ship's mass and LCG are what is left when the contents are taken
    // out of the buoyancy: balancing them again moves nothing.
    loaded_barge(AFT, 0.5);
    set_pitch(0.3f);
    float_condition.sinkage = float(D - 4.2 + L / 2 * float_condition.tan_pitch);  // 4.2 m at mid-length
    float_as_it_lies(evaluate_statics(float_condition.sinkage));
    EXPECT_NEAR(float_condition.displacement, 1.025 * B * L * 4.2 - 130.0, 0.002 * SHIP);
    const float pitch = float_condition.pitch;
    const BalanceResult r = balance_hull(true, nullptr);
    EXPECT_TRUE(r.converged);
    EXPECT_NEAR(float_condition.pitch, pitch, 0.01);
}
