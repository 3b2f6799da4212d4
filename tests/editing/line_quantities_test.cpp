// The derived line quantities and their changes turned back into offsets and controls.
#include "editing/line_quantities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"

namespace {

// This is the angle in degrees of the chord from line - 1 to line at section i. It takes dz as
// this line's height minus the previous one's and dy as the previous half-breadth minus this one,
// and the factor is 180/pi.
float chord_angle(int line, int i) {
    return float(std::atan2(hull.z_offset[line][i] - hull.z_offset[line - 1][i], hull.y_offset[line - 1][i] - hull.y_offset[line][i]) *
                 57.29578778556937);
}
// This is the length of the same chord, so that an angle change can be checked for keeping it.
float chord_length(int line, int i) {
    return std::hypot(hull.z_offset[line][i] - hull.z_offset[line - 1][i], hull.y_offset[line - 1][i] - hull.y_offset[line][i]);
}

TEST(LineQuantities, AnglesAndDistancesChangedAsChosen) {
    const struct {
        Quantity q;
        LineToChange who;
        Movement how;
        float change;
        bool keeps_length, keeps_angle;
    } cases[] = {
        {Quantity::angle_to_previous_line, LineToChange::this_line, Movement::along, 10.0f, true, false},
        {Quantity::angle_to_previous_line, LineToChange::previous_line, Movement::along, -8.0f, true, false},
        {Quantity::distance_to_previous_line, LineToChange::this_line, Movement::along, 0.2f, false, true},
        {Quantity::distance_to_previous_line, LineToChange::previous_line, Movement::along, -0.1f, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.q) * 10 + int(c.who));
        // The example is reloaded for each case, so every change starts from the same hull.
        load_example("trawler.hud");
        const int line = 2, i = 5;
        const float angle = chord_angle(line, i), length = chord_length(line, i);
        const QuantityRow before = quantity_values(line, c.q);
        QuantityRow after = before;
        after[i] += c.change;
        // Both the new and the old rows are passed, and they differ only at section i.
        apply_quantity(line, c.q, after, before, c.who, c.how);
        if (c.keeps_length) EXPECT_NEAR(chord_length(line, i), length, 1e-3f);
        if (c.keeps_angle) EXPECT_NEAR(chord_angle(line, i), angle, 1e-2f);
        // After the offsets are rebuilt, the quantity read back must match the requested value
        // within 2e-3.
        EXPECT_NEAR(quantity_values(line, c.q)[i], after[i], 2e-3f);
        // Other sections are left as they were.
        EXPECT_EQ(quantity_values(line, c.q)[4], before[4]);
    }
}

TEST(LineQuantities, ControlPointPositionsTurnBackIntoTheSameCurve) {
    load_example("trawler.hud");
    const int line = 2;
    // The hull is not reloaded between the two quantities, so the height change acts on a hull
    // whose lateral control has already moved.
    for (Quantity q : {Quantity::control_point_lateral, Quantity::control_point_height}) {
        const QuantityRow before = quantity_values(line, q);
        QuantityRow after = before;
        after[6] += 0.05f;
        apply_quantity(line, q, after, before, LineToChange::this_line, Movement::vertically);
        EXPECT_NEAR(quantity_values(line, q)[6], after[6], 2e-3f) << int(q);
    }
}

}  // namespace
