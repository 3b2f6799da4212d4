// Units conversion carries the tanks along: fixed volumes are volumes in the old unit.
#include <gtest/gtest.h>

#include "editing/hull_transform.h"
#include "tests/tanks/box_tank.h"

TEST(TankUnits, ConversionToFeetTurnsFixedVolumesIntoCubicFeetAndKeepsPercentages) {
    box_with_tank(1, 3.0f);
    append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 0, 2, 50.0f);
    const double cube = 3.28084 * 3.28084 * 3.28084;
    convert_units();
    EXPECT_TRUE(near_relative(hull.tanks.records[0].fill, 3.0 * cube, 1e-5));
    EXPECT_EQ(hull.tanks.records[1].fill, 50.0f);
    // The integration of the box in feet, whose co-ordinates no longer fall on short binary
    // fractions, comes out within about a thousandth.
    EXPECT_TRUE(near_relative(hull.tanks.records[0].capacity, TANK_CAPACITY * cube, 2e-3)) << "capacity recomputed";
    // The fixed volume still holds what it held.
    EXPECT_TRUE(near_relative(-tank_statics(0, 0.0f).terms.volume, 3.0 * cube, 2e-3));
    convert_units();
    EXPECT_TRUE(near_relative(hull.tanks.records[0].fill, 3.0, 1e-5));
}
