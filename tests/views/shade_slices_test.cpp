// The slices of the shaded surface on a box barge: strips from line to line closed at the centre
// plane, the stern closed by the transom strips, and a tank's strips on its own half only.
#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "tests/tanks/box_tank.h"
#include "views/shade_slices.h"

namespace {

struct Quad {
    ShadePoint p[4];
    int halves;
};

std::vector<Quad> quads_of(int slice, int lines_drawn) {
    std::vector<Quad> out;
    slice_quads(slice, lines_drawn, [&](const ShadePoint& a, const ShadePoint& b, const ShadePoint& c,
                                        const ShadePoint& d, int halves) { out.push_back({{a, b, c, d}, halves}); });
    return out;
}

class ShadeSlicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        upright_box();  // two lines: sheer at y 2 z 0, keel corner at y 2 z 2; sections 0..10
        settings.points_between_lines = 3;
    }
    void TearDown() override { reset_hull_for_tests(); }
};

TEST_F(ShadeSlicesTest, ASectionSliceRunsDownTheSideAndInToTheCentrePlane) {
    const SliceRange r = shade_slices();
    const int interval_4_5 = r.transom + (hull.section_count - 1 - 5);
    const std::vector<Quad> q = quads_of(interval_4_5, hull.line_count);
    ASSERT_EQ(q.size(), 4u + 1u) << "four steps between the two lines, then the bottom";
    for (const Quad& quad : q) {
        EXPECT_EQ(quad.halves, BOTH_HALVES);
        EXPECT_FLOAT_EQ(quad.p[0].x, hull.section_x[4]);
        EXPECT_FLOAT_EQ(quad.p[2].x, hull.section_x[5]);
    }
    EXPECT_FLOAT_EQ(q.front().p[0].z, 0.0f);
    EXPECT_FLOAT_EQ(q[3].p[1].z, 2.0f);
    EXPECT_FLOAT_EQ(q.back().p[1].y, 0.0f) << "the last runs in to the centre plane";
    EXPECT_FLOAT_EQ(q.back().p[1].z, 2.0f);
}

TEST_F(ShadeSlicesTest, TheTransomStripsCloseTheStern) {
    const SliceRange r = shade_slices();
    ASSERT_GT(r.transom, 0);
    for (int k = 0; k < r.transom; ++k) {
        const std::vector<Quad> q = quads_of(k, hull.line_count);
        ASSERT_FALSE(q.empty()) << k;
        EXPECT_NEAR(q.back().p[1].y, 0.0f, 1e-4) << "strip " << k << " reaches the centre plane";
        for (const Quad& quad : q)
            for (const ShadePoint& p : quad.p) EXPECT_FLOAT_EQ(p.x, hull.section_x[hull.section_count - 1]);
    }
}

TEST_F(ShadeSlicesTest, ATankShowsOnItsOwnHalfOnlyWhenTanksAreDrawn) {
    append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 1);
    const SliceRange r = shade_slices();
    const int interval_4_5 = r.transom + (hull.section_count - 1 - 5);
    const std::vector<Quad> hull_only = quads_of(interval_4_5, hull.line_count);
    const std::vector<Quad> with_tank = quads_of(interval_4_5, hull.total_line_count);
    ASSERT_EQ(with_tank.size(), hull_only.size() + 3 * 4) << "three sides of the tank, four steps each";
    int tank = 0;
    for (const Quad& quad : with_tank) {
        if (quad.halves == BOTH_HALVES) continue;
        ++tank;
        EXPECT_EQ(quad.halves, STARBOARD_HALF);
        for (const ShadePoint& p : quad.p) {
            EXPECT_GE(p.y, TANK_Y_IN - 1e-5f);
            EXPECT_LE(p.y, TANK_Y_OUT + 1e-5f);
        }
    }
    EXPECT_EQ(tank, 12);
    hull.tanks.records[0].side = 0;
    for (const Quad& quad : quads_of(interval_4_5, hull.total_line_count))
        EXPECT_NE(quad.halves, STARBOARD_HALF) << "a port tank is on the port half";
}

// Two tanks sharing a wall, their lines running along it in opposite senses: the wall lies inside
// and neither tank's strip over it is built.
TEST_F(ShadeSlicesTest, AWallTwoTanksShareIsLeftOut) {
    append_rectangular_tank(TANK_FROM, TANK_TO, 0.5f, 1.5f, 0.8f, 1.8f, 1);
    append_rectangular_tank(TANK_FROM, TANK_TO, 1.9f, 1.5f, 1.8f, 0.8f, 1);  // its wall at 1.5 runs upwards
    const SliceRange r = shade_slices();
    const int interval_4_5 = r.transom + (hull.section_count - 1 - 5);
    const std::size_t hull_only = quads_of(interval_4_5, hull.line_count).size();
    const std::vector<Quad> all = quads_of(interval_4_5, hull.total_line_count);
    EXPECT_EQ(all.size(), hull_only + 2 * 12 - 2 * 4);
    for (const Quad& quad : all) {
        if (quad.halves == BOTH_HALVES) continue;
        const bool on_shared_wall = quad.p[0].y == 1.5f && quad.p[1].y == 1.5f && quad.p[2].y == 1.5f;
        EXPECT_FALSE(on_shared_wall);
    }
}

}  // namespace
