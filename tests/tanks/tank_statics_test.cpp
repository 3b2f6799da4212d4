// Tank contents on a box barge with a rectangular tank: capacity, levels, the sea, the statics.
#include <gtest/gtest.h>

#include <cmath>

#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/tank_seam.h"
#include "tests/tanks/box_tank.h"

namespace {

// The content volume, positive.
double contents(const TankStatics& s) { return -double(s.terms.volume); }

}  // namespace

TEST(TankStatics, TheCapacityIsTheTanksVolumeOnEitherSide) {
    for (int side : {0, 1}) {
        upright_box();
        append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, side);
        EXPECT_TRUE(near_relative(hull.tanks.records[0].capacity, TANK_CAPACITY, 1e-4)) << "side " << side;
    }
}

TEST(TankStatics, TheCapacityOfATankOfAwkwardSizesKeepsItsLastFigures) {
    // Sizes that are no short binary fractions: summed from a surface far above the tank, the
    // reduced precision would lose several per cent of them.
    upright_box();
    append_rectangular_tank(3, 5, 0.3f, 0.7f, 0.0f, 0.35f);
    EXPECT_TRUE(near_relative(hull.tanks.records[0].capacity, 0.4 * 0.35 * 2.0, 1e-4));
    EXPECT_TRUE(near_relative(-tank_statics(0, 0.0f).terms.volume, 0.4 * 0.35 * 2.0, 1e-4)) << "full as it holds";
}

TEST(TankStatics, ALiquidSettlesAtTheLevelThatHoldsItsFill) {
    struct Case {
        int kind;
        float fill;
        double volume, level;  // the level is a depth; 1.8 is the tank's bottom
    };
    const Case cases[] = {
        {2, 50.0f, 3.0, 1.3}, {2, 25.0f, 1.5, 1.55}, {2, 90.0f, 5.4, 0.9},
        {1, 4.5f, 4.5, 1.05}, {1, 0.6f, 0.6, 1.7},
    };
    for (const Case& c : cases) {
        box_with_tank(c.kind, c.fill);
        const TankStatics s = tank_statics(0, 0.0f);
        // Converged to a ten-thousandth of the fill, in sums good to about that of the capacity.
        EXPECT_NEAR(contents(s), c.volume, 1e-4 * TANK_CAPACITY) << "kind " << c.kind << " fill " << c.fill;
        EXPECT_NEAR(s.level, c.level, 2e-4) << "kind " << c.kind << " fill " << c.fill;
        // The free surface is the tank's plan: 6 by 1, negative like every tank term.
        EXPECT_TRUE(near_relative(s.terms.surface_area, -6.0, 2e-4));
        // Liquid of specific gravity 1 weighs 1000 kg a cubic metre; its centre lies at x = 5.
        EXPECT_NEAR(s.terms.mass_moment, -1000.0 * c.volume * 5.0, 1000.0 * 1e-4 * TANK_CAPACITY * 5.0);
    }
}

TEST(TankStatics, FullAndEmptyTanksHoldTheirCapacityAndNothing) {
    for (float start_level : {-5.0f, 0.0f, 1.3f, 3.0f}) {
        box_with_tank(2, 100.0f);
        hull.tanks.records[0].level = start_level;
        EXPECT_TRUE(near_relative(contents(tank_statics(0, 0.0f)), TANK_CAPACITY, 1e-4)) << start_level;
        box_with_tank(2, 0.0f);
        hull.tanks.records[0].level = start_level;
        EXPECT_NEAR(contents(tank_statics(0, 0.0f)), 0.0, 1e-6) << start_level;
        box_with_tank(1, 0.0f);
        hull.tanks.records[0].level = start_level;
        EXPECT_NEAR(contents(tank_statics(0, 0.0f)), 0.0, 1e-6) << start_level;
    }
}

TEST(TankStatics, ATankOpenToTheSeaFloodsUpToTheSeaLevel) {
    struct Case {
        float sinkage, volume;
    };
    // Wholly below the waterline, half way, wholly above.
    const Case cases[] = {{0.5f, 6.0f}, {1.3f, 3.0f}, {1.9f, 0.0f}};
    for (const Case& c : cases) {
        box_with_tank(0, 37.0f);  // the fill of a leaky tank has no meaning
        const TankStatics s = tank_statics(0, c.sinkage);
        EXPECT_NEAR(contents(s), c.volume, 2e-4 * TANK_CAPACITY) << c.sinkage;
        EXPECT_GE(s.level, TANK_Z_TOP - 1e-4) << "never above the tank's top";
    }
}

TEST(TankStatics, AHeeledLiquidKeepsItsVolumeAndLevelsThroughTheSurfacesCentre) {
    box_with_tank(2, 50.0f);
    set_heel(10.0f);
    const TankStatics s = tank_statics(0, 0.0f);
    EXPECT_TRUE(near_relative(contents(s), 3.0, 2e-4));
    // The surface still passes through the middle of the tank, (y 1.0, depth 1.3).
    const double phi = 10.0 * 0.01745329;
    EXPECT_NEAR(s.level, 1.3 * std::cos(phi) + 1.0 * std::sin(phi), 3e-4);
}

TEST(TankStatics, ALiquidAddsItsMassAndASeaOpenTankTakesAwayBuoyancyAndWaterplane) {
    upright_box();
    const HullStatics bare = evaluate_statics(1.0f);
    box_with_tank(2, 50.0f);
    HullStatics s = evaluate_statics(1.0f);
    EXPECT_EQ(s.volume, bare.volume);
    EXPECT_EQ(s.waterplane_area, bare.waterplane_area);
    EXPECT_NEAR(bare.buoyant_mass - s.buoyant_mass, 3000.0, 1.0);
    EXPECT_NEAR(hull.tanks.records[0].level, 1.3f, 2e-4) << "the evaluation stores the level";

    // Sea water up to depth 1.0 in a tank from depth 0.8 to 1.8: 0.8 deep, 6 by 1.
    box_with_tank(0);
    s = evaluate_statics(1.0f);
    EXPECT_NEAR(bare.volume - s.volume, 4.8, 1e-3);
    EXPECT_NEAR(bare.waterplane_area - s.waterplane_area, 6.0, 1e-3);
    EXPECT_NEAR(bare.buoyant_mass - s.buoyant_mass, 1025.0 * 4.8, 1.0);
    // Its surface, 0.5 to 1.5 out from the centreline over 6, no longer stiffens the hull:
    // rho * 6 * (1.5^3 - 0.5^3) / 3.
    EXPECT_NEAR(bare.rho_it - s.rho_it, 1025.0 * 6.5, 1.0);
}

TEST(TankStatics, BalancingSinksTheHullByTheTanksMassOverTheWaterplaneStiffness) {
    auto balanced_sinkage = [] {
        float_condition.displacement = 1025.0f * 40.0f;  // one metre immersed
        float_condition.lcg = 5.0f;
        float_condition.sinkage = 1.2f;
        EXPECT_TRUE(balance_hull(true, nullptr).converged);
        return float_condition.sinkage;
    };
    upright_box();
    const float bare = balanced_sinkage();
    box_with_tank(2, 50.0f);
    const float loaded = balanced_sinkage();
    // 3000 kg over rho * Aw = 1025 * 40: the waterline climbs the hull (the sinkage is a depth).
    EXPECT_NEAR(bare - loaded, 3000.0 / (1025.0 * 40.0), 2e-4);
    EXPECT_NEAR(float_condition.tan_pitch, 0.0, 1e-4) << "the tank's centre lies over the hull's";
}

TEST(TankStatics, AtTenDegreesTheLiquidsShiftTakesItsFreeSurfaceMomentOffTheRightingMoment) {
    box_with_tank(2, 50.0f);
    set_heel(10.0f);
    evaluate_statics(1.0f);
    const double phi = 10.0 * 0.01745329, sin = std::sin(phi), cos = std::cos(phi), tan = std::tan(phi);
    // 3 cubic metres at 1000 kg with their upright centre at y 1.0, depth 1.55 weigh against the
    // hull as a solid would; on top of that the liquid runs downhill, by the wall-sided formula,
    // with i = 6 * 1^3 / 12 the free surface's inertia about its own middle.
    const double solid = 1000.0 * 3.0 * (1.55 * sin - 1.0 * cos);
    const double shift = 1000.0 * 0.5 * (sin + 0.5 * tan * tan * sin);
    const TankHeelTerms t = tank_heel_terms(1.0f);
    EXPECT_NEAR(t.righting_moment, solid - shift, 0.5);
    EXPECT_EQ(t.vertical_moment, 0.0f) << "only a tank open to the sea displaces";

    // Heavier liquid scales the moment by its specific gravity over the water's.
    hull.tanks.records[0].specific_gravity = 0.85f;
    evaluate_statics(1.0f);
    EXPECT_NEAR(tank_heel_terms(1.0f).righting_moment, 0.85 * (solid - shift), 0.5);
}
