// A box barge holding one rectangular tank of four lines, whose contents have known answers.
#pragma once

#include "tests/hydrostatics/test_hulls.h"
#include "tanks/tank_statics.h"

// The barge: half-breadth 2, depth 2, length 10, sections every metre.
inline constexpr float BOX_B = 2.0f, BOX_DEPTH = 2.0f, BOX_LENGTH = 10.0f;
// The tank on the starboard side from section 2 to section 8: y from 0.5 to 1.5, depth from 0.8
// to 1.8, so 6 long, 1 wide, 1 high.
inline constexpr int TANK_FROM = 2, TANK_TO = 8;
inline constexpr float TANK_Y_IN = 0.5f, TANK_Y_OUT = 1.5f, TANK_Z_TOP = 0.8f, TANK_Z_BOTTOM = 1.8f;
inline constexpr float TANK_CAPACITY = 6.0f;

// Appends a tank whose lines go around its section inboard-bottom, outboard-bottom, outboard-top,
// inboard-top (the sense Add tank generates), all straight.
inline void append_rectangular_tank(int from, int to, float y_in, float y_out, float z_top, float z_bottom,
                                    int side = 1, int kind = 2, float fill = 100.0f) {
    TankTable& t = hull.tanks;
    if (t.count == 0) {
        hull.total_line_count = hull.line_count;
        t.first_line[0] = hull.line_count;
    }
    const int first = hull.total_line_count;
    hull.total_line_count = int16_t(first + 4);
    ASSERT_EQ(allocate_hull_arrays(hull.total_line_count), 1);
    const float ys[4] = {y_in, y_out, y_out, y_in}, zs[4] = {z_bottom, z_bottom, z_top, z_top};
    for (int j = 0; j < 4; ++j) {
        const int row = first + j;
        hull.first_section[row] = int16_t(from);
        hull.last_section[row] = int16_t(to);
        for (int k = 0; k < SECTION_SLOTS; ++k) {
            const bool inside = k >= from && k <= to;
            hull.y_offset[row][k] = inside ? ys[j] : 0.0f;
            hull.z_offset[row][k] = inside ? zs[j] : 0.0f;
            hull.y_control[row][k] = 0.0f;
            hull.z_control[row][k] = 1.0f;
        }
    }
    TankRecord r;
    r.side = int16_t(side);
    r.kind = int16_t(kind);
    r.fill = fill;
    t.records[t.count] = r;
    ++t.count;
    t.first_line[t.count] = hull.total_line_count;
    update_transom();
    tank_capacities();
}

// The barge alone, upright and level.
inline void upright_box() {
    box_hull(BOX_B, BOX_DEPTH, BOX_LENGTH);
    reset_float_condition();
}

inline void box_with_tank(int kind = 2, float fill = 100.0f) {
    upright_box();
    append_rectangular_tank(TANK_FROM, TANK_TO, TANK_Y_IN, TANK_Y_OUT, TANK_Z_TOP, TANK_Z_BOTTOM, 1, kind, fill);
}
