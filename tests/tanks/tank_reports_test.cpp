// The calibration table and the statics summary of the box barge's tank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tanks/tank_calibration.h"
#include "tanks/tank_summary.h"
#include "tests/tanks/box_tank.h"

TEST(TankCalibration, ByAQuarterOfTheCapacityGivesFourRowsFromFull) {
    box_with_tank(2, 37.0f);
    const std::vector<CalibrationRow> rows =
        tank_calibration_rows(0, CalibrationMode::level_from_volume, 0.25f * TANK_CAPACITY);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(rows[k].percent, 100.0 - 25.0 * double(k), 0.02) << k;
        EXPECT_NEAR(rows[k].volume, TANK_CAPACITY * (1.0 - 0.25 * double(k)), 1e-3) << k;
        // The tank is 1 high: a quarter of it is 0.25 of depth.
        EXPECT_NEAR(rows[k].distance, 0.25 * double(k), 2e-4) << k;
    }
    EXPECT_EQ(rows[0].distance, 0.0f);
    EXPECT_EQ(hull.tanks.records[0].fill, 37.0f) << "the fill is restored";
    EXPECT_EQ(hull.tanks.records[0].kind, 2) << "the kind is restored";
    const std::string text = calibration_file_text(0, rows);
    EXPECT_EQ(text.rfind("Tank 1: volume, percent full, distance down from full ...\n6.000\t100.0\t0.000\n"
                         "4.500\t75.0\t0.250\n",
                         0),
              0u)
        << text;
}

TEST(TankCalibration, ByPercentageAndByLevelStepTheSameTank) {
    box_with_tank(1, 2.0f);
    std::vector<CalibrationRow> rows = tank_calibration_rows(0, CalibrationMode::level_from_percent, 10.0f);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NEAR(rows[9].percent, 10.0, 0.02);
    EXPECT_NEAR(rows[9].distance, 0.9, 2e-4);
    // By level: every 0.2 of depth from the top, the volume falls by 0.2 of the capacity, down
    // to the row that finds the tank empty.
    rows = tank_calibration_rows(0, CalibrationMode::volume_from_level, 0.2f);
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_NEAR(rows[k].distance, 0.2 * double(k), 1e-5) << k;
        EXPECT_NEAR(rows[k].volume, TANK_CAPACITY * (1.0 - 0.2 * double(k)), 2e-3) << k;
    }
    EXPECT_EQ(hull.tanks.records[0].kind, 1);
    EXPECT_EQ(hull.tanks.records[0].fill, 2.0f);
}

TEST(TankSummary, AHalfFullTankGivesItsCentresAndFreeSurfaceMoments) {
    box_with_tank(2, 50.0f);
    const std::vector<TankSummaryRow> rows = tank_summary_rows();
    ASSERT_EQ(rows.size(), 1u);
    const TankSummaryRow& r = rows[0];
    EXPECT_NEAR(r.percent, 50.0, 1e-9);
    EXPECT_NEAR(r.mass, 3000.0, 1e-3);
    EXPECT_NEAR(r.vcg, 1.55, 2e-4);  // the lower half of the tank, depth 1.3 to 1.8
    EXPECT_NEAR(r.lcg, 5.0, 1e-3);
    EXPECT_NEAR(r.lcf, 5.0, 1e-3);
    // Across: rho_t * 6 * (1.5^3 - 0.5^3) / 3 about the centreline; along: rho_t * 1 * 6^3 / 12
    // about the surface's own middle.
    EXPECT_NEAR(r.transverse_fsm, 1000.0 * 6.5, 2.0);
    // About the surface's own fore-and-aft axis: rho_t * 6 * 1^3 / 12, what comes off GM.
    EXPECT_NEAR(r.own_axis_fsm, 1000.0 * 0.5, 2.0);
    // The inertia about x = 0 (168000) less its part about the centre (150000) leaves 18000
    // with the error of the larger terms.
    EXPECT_NEAR(r.longitudinal_fsm, 1000.0 * 18.0, 1e-4 * 168000.0);
    // Upright the contents lie 1.0 out to starboard.
    EXPECT_NEAR(std::fabs(r.heeling_moment), 3000.0 * 1.0, 1.0);
    EXPECT_NEAR(hull.tanks.records[0].level, 1.3f, 2e-4) << "the summary stores the level";
}

TEST(TankSummary, EmptyTanksAndTanksOpenToTheSeaHaveRowsThatMeanSomething) {
    upright_box();
    append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 1, 2, 0.0f);
    append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 0, 0, 55.0f);
    float_condition.sinkage = 1.3f;  // the sea half way up the tanks
    const std::vector<TankSummaryRow> rows = tank_summary_rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].percent, 0.0);
    EXPECT_EQ(rows[0].mass, 0.0);
    EXPECT_EQ(rows[0].lcg, 0.0) << "no contents, no centre";
    EXPECT_EQ(rows[0].vcg, 0.0);
    EXPECT_NEAR(rows[1].percent, 50.0, 0.02) << "the sea water it holds, not its fill";
    EXPECT_NEAR(rows[1].mass, 1025.0 * 3.0, 1.0);
    EXPECT_NEAR(rows[1].lcg, 5.0, 1e-3);
    const std::string text = tank_summary_text(rows, -1.0);
    EXPECT_EQ(text.rfind("Tank\tFract'n\tMass\tVCG\tVer.Mom\tLCG\tLCF\tLon.Mom\tTr.FSM.CL\tTr.FSM.own\tLo.FSM\tmoment\n"
                         "1\t0.00\t0.00\t0.000\t0.000\t0.000\t0.000\t0.00\t0.00\t0.00\t0.00\t0.00\n",
                         0),
              0u)
        << text;
    // The second row as written: the depths turned upward by the sign given.
    const std::size_t second = text.find("\n2\t");
    ASSERT_NE(second, std::string::npos) << text;
    double f[10];
    ASSERT_EQ(std::sscanf(text.c_str() + second + 3, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &f[0], &f[1], &f[2],
                          &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9]),
              10);
    EXPECT_NEAR(f[0], 50.0, 0.02);
    EXPECT_NEAR(f[1], 3075.0, 1.0);
    EXPECT_NEAR(f[2], -1.55, 1e-3);
    EXPECT_NEAR(f[3], -1.55 * 3075.0, 3.0);
    EXPECT_NEAR(f[4], 5.0, 1e-3);
    EXPECT_NEAR(f[6], 5.0 * 3075.0, 5.0);
}
