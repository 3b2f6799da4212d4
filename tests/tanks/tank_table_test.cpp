// Adding, deleting and clamping tanks: the generated polygon, the line rows, the limits, the list.
#include <gtest/gtest.h>

#include <cmath>

#include "tanks/commands/tank_commands.h"
#include "tanks/tank_table.h"
#include "tests/tanks/box_tank.h"

namespace {

// A hull of `lines` lines over 8 sections: the box barge's sides with its lines spread down them.
void many_line_box(int lines) {
    // The hull built here has `lines` lines over 8 sections. The two loops below then overwrite
    // every offset, so only the line and section counts from this call matter to the tests.
    empty_hull(lines, 8, 7.0f);
    for (int l = 0; l < lines; ++l)
        for (int k = 0; k < 8; ++k) {
            // Section 0 sits on the centreline and every later section at BOX_B, so each line runs
            // in from the stem and then straight aft along the side.
            hull.y_offset[l][k] = k == 0 ? 0.0f : BOX_B;
            // Lines are spaced evenly from z 0 down to BOX_DEPTH. With 10 lines, line l sits at
            // BOX_DEPTH·l/9. `lines` must be at least 2, or the divisor is zero.
            hull.z_offset[l][k] = BOX_DEPTH * float(l) / float(lines - 1);
        }
    // Called only after all offsets are set.
    update_transom();
}

}  // namespace

TEST(TankTable, AddedTankFollowsTheHullLinesAsAPolygonRoundTheSectionsMiddle) {
    many_line_box(10);
    // Asks for a tank over sections 1 to 3, drawn with 4 lines.
    ASSERT_EQ(add_tank_lines(1, 3, 4), TankAdd::added);
    ASSERT_EQ(hull.tanks.count, 1);
    EXPECT_EQ(hull.tanks.first_line[0], 10);
    EXPECT_EQ(hull.tanks.first_line[1], 14);
    EXPECT_EQ(hull.total_line_count, 14);
    // Adding a tank marks the design as changed.
    EXPECT_EQ(hull.design_changed, 1);
    // Centre half the sheer's half-breadth out and midway down; radius a quarter of the depth.
    const double yc = 1.0, zc = 1.0, r = 0.5, step = 6.2831854 / 4;
    // Each tank line j is one corner of the polygon. It spans only the tank's sections, 1 to 3.
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(hull.first_section[10 + j], 1);
        EXPECT_EQ(hull.last_section[10 + j], 3);
        for (int i = 1; i <= 3; ++i) {
            // The corners sit at angles 45°, 135°, 225° and 315°, so the four lines form a square
            // inscribed in the circle. For j = 0: y = 1 − 0.5·cos 45° ≈ 0.646 and z = 1 + 0.354 ≈
            // 1.354.
            const double a = (j + 0.5) * step;
            EXPECT_NEAR(hull.y_offset[10 + j][i], yc - r * std::cos(a), 1e-6) << j << " " << i;
            EXPECT_NEAR(hull.z_offset[10 + j][i], zc + r * std::sin(a), 1e-6) << j << " " << i;
            EXPECT_EQ(hull.z_control[10 + j][i], 1.0f);
        }
        // Section 5 lies outside sections 1–3, so its offsets on the tank's lines stay zero.
        EXPECT_EQ(hull.y_offset[10 + j][5], 0.0f) << "cleared outside the tank";
    }
    // A square in the circle of radius r, 2 r^2, over two section spacings of 1.
    EXPECT_TRUE(near_relative(hull.tanks.records[0].capacity, 2.0 * 0.5 * 0.5 * 2.0, 2e-4));
    // A freshly added tank gets side 1, kind 2, fill 100 and specific gravity 1.
    const TankRecord& t = hull.tanks.records[0];
    EXPECT_EQ(t.side, 1);
    EXPECT_EQ(t.kind, 2);
    EXPECT_EQ(t.fill, 100.0f);
    EXPECT_EQ(t.specific_gravity, 1.0f);
    EXPECT_EQ(tank_list_row(0).rfind("   1   11-14   1- 3   Star  1.000  1.000     100.0, 1.000", 0), 0u)
        << tank_list_row(0);
}

TEST(TankTable, AddingRefusesRangesLinesAndTablesItCannotHold) {
    struct Case {
        int hull_lines, start, end, lines;
        TankAdd outcome;
    };
    // The cases show the limits on an 8-section hull. The start must be from 1 to 6, and the end
    // must be after the start and no later than 7. The tank needs at least 3 lines. The total may
    // not pass 32 lines, so 28 + 4 is accepted and 28 + 5 is refused.
    const Case cases[] = {
        {10, 0, 3, 4, TankAdd::out_of_range},  // the stem section
        {10, 7, 7, 4, TankAdd::out_of_range},  // starting at the last section
        {10, 6, 7, 4, TankAdd::added},         // the last but one is the last start
        {10, 3, 3, 4, TankAdd::out_of_range},  // no length
        {10, 2, 8, 4, TankAdd::out_of_range},  // past the last section
        {10, 1, 3, 2, TankAdd::out_of_range},  // two lines enclose nothing
        {10, 1, 3, 0, TankAdd::out_of_range},
        {10, 1, 3, -3, TankAdd::out_of_range},
        {28, 1, 3, 5, TankAdd::out_of_range},  // the thirty-third line
        {28, 1, 3, 4, TankAdd::added},
        {10, 1, 3, 3, TankAdd::added},
    };
    // The hull is rebuilt for each case, so a refusal is seen to leave both the tank count and the
    // line count untouched.
    for (const Case& c : cases) {
        many_line_box(c.hull_lines);
        EXPECT_EQ(add_tank_lines(c.start, c.end, c.lines), c.outcome)
            << c.hull_lines << " lines, " << c.start << "-" << c.end << " with " << c.lines;
        const bool added = c.outcome == TankAdd::added;
        EXPECT_EQ(hull.tanks.count, added ? 1 : 0);
        EXPECT_EQ(hull.total_line_count, c.hull_lines + (added ? c.lines : 0));
    }
    many_line_box(4);
    for (int t = 0; t < MAX_TANKS; ++t) hull.tanks.first_line[t + 1] = 4;
    hull.tanks.count = MAX_TANKS;
    EXPECT_EQ(add_tank_lines(1, 3, 3), TankAdd::table_full);
}

TEST(TankTable, DeletingTheFirstOfThreeTanksMovesTheOthersDown) {
    upright_box();
    append_rectangular_tank(1, 3, 0.2f, 0.6f, 0.5f, 1.5f, 1, 2, 40.0f);
    append_rectangular_tank(4, 6, 0.5f, 1.0f, 0.5f, 1.0f, 0, 1, 0.1f);
    append_rectangular_tank(7, 9, 1.0f, 1.5f, 1.2f, 1.8f, 1, 0, 100.0f);
    hull.tanks.records[1].specific_gravity = 0.85f;
    const TankRecord second = hull.tanks.records[1], third = hull.tanks.records[2];
    float second_y[4], third_z[4];
    // These sample offsets at a section inside each of the second and third tanks (5 and 8), to
    // compare after their rows have moved.
    for (int j = 0; j < 4; ++j) second_y[j] = hull.y_offset[6 + j][5], third_z[j] = hull.z_offset[10 + j][8];

    delete_tank_rows(0);
    ASSERT_EQ(hull.tanks.count, 2);
    // Deleting a tank removes its 4 lines: 14 − 4 = 10.
    EXPECT_EQ(hull.total_line_count, 10);
    EXPECT_EQ(hull.tanks.first_line[0], 2);
    EXPECT_EQ(hull.tanks.first_line[1], 6);
    EXPECT_EQ(hull.tanks.first_line[2], 10);
    for (int j = 0; j < 4; ++j) {
        // The second tank's rows moved from 6–9 down to 2–5, keeping their values.
        EXPECT_EQ(hull.y_offset[2 + j][5], second_y[j]);
        EXPECT_EQ(hull.z_offset[6 + j][8], third_z[j]);
        EXPECT_EQ(hull.first_section[2 + j], 4);
        EXPECT_EQ(hull.last_section[6 + j], 9);
    }
    // The records shift down one place with every field intact, including the specific gravity
    // changed above.
    for (int t = 0; t < 2; ++t) {
        const TankRecord& was = t == 0 ? second : third;
        const TankRecord& now = hull.tanks.records[t];
        EXPECT_EQ(now.side, was.side);
        EXPECT_EQ(now.kind, was.kind);
        EXPECT_EQ(now.fill, was.fill);
        EXPECT_EQ(now.specific_gravity, was.specific_gravity);
        EXPECT_EQ(now.capacity, was.capacity);
    }
}

// Kind 1 fills are clamped to between 0 and TANK_CAPACITY, and kind 2 fills to between 0 and 100.
// Kind 0 is left alone, so −7 survives.
TEST(TankTable, FillsAreClampedToWhatTheirKindsCanHold) {
    upright_box();
    struct Case {
        int kind;
        float fill, clamped;
    };
    const Case cases[] = {{1, 9.0f, TANK_CAPACITY}, {2, 150.0f, 100.0f}, {2, -5.0f, 0.0f}, {1, -1.0f, 0.0f},
                          {1, 3.0f, 3.0f},          {2, 60.0f, 60.0f},   {0, -7.0f, -7.0f}};
    for (const Case& c : cases)
        append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 1, c.kind,
                                c.fill);
    clamp_tank_fills();
    for (std::size_t t = 0; t < std::size(cases); ++t)
        EXPECT_NEAR(hull.tanks.records[t].fill, cases[t].clamped, 1e-5) << "tank " << t + 1;
}
