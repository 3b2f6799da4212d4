// The ten quantities of a line the smoothing screen shows against the section position: its
// offsets and controls, and the quantities derived from two lines or from a section curve, with
// the way derived values are turned back into offsets and controls.
#pragma once

#include <array>

#include "core/hull.h"

enum class Quantity : int {
    lateral_offset = 0,
    vertical_offset,
    lateral_control,
    vertical_control,
    control_point_lateral,
    control_point_height,
    angle_to_previous_line,
    angle_to_previous_control,
    angle_to_next_control,
    distance_to_previous_line,
};
constexpr int QUANTITY_COUNT = 10;

// Stored directly in a row of the line arrays (0 .. 3), or derived (4 .. 9).
constexpr bool stored_quantity(Quantity q) { return int(q) <= 3; }
// The line array a stored quantity lives in.
LineArray& quantity_array(Quantity q);

struct SectionRange {
    int first = 0, last = -1;
    bool holds(int i) const { return i >= first && i <= last; }
};
// The sections where the quantity of line L has values.
SectionRange quantity_range(int line, Quantity q);

using QuantityRow = std::array<float, SECTION_SLOTS>;
// The quantity's values over its range (slots outside it are 0; a stored quantity's row is copied
// whole, its end conditions in slots 62 and 63 included).
QuantityRow quantity_values(int line, Quantity q);
// The position each value stands at: the section positions, with section 0 moved to the forward
// end of the line (of the two lines for the chord quantities), where its values belong.
QuantityRow quantity_positions(int line, Quantity q);

// Which line a chord change moves, and how.
enum class LineToChange { this_line = 0, previous_line = 1 };
enum class Movement { vertically = 0, horizontally = 1, along = 2 };  // along: radially or circularly

// Turns changed derived values back into offsets or controls, at the sections of the range whose
// value differs from `before`. Quantities 4 and 5 ignore the two choices; 7 and 8 take only the
// movement (vertically or horizontally).
void apply_quantity(int line, Quantity q, const QuantityRow& values, const QuantityRow& before, LineToChange who,
                    Movement how);
