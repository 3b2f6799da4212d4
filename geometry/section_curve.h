// Section curves: the parabola of each line from the nearest existing line above it, in quick reals.
#pragma once

#include "geometry/quick_real.h"

// A section curve of line i at a slot, s running from 0 at line i to 1 at the upper line:
// y(s) = y_i + ay1*s + ay2*s^2, z(s) = z_i - (az1*s + az2*s^2).
struct SectionCurve {
    QuickReal ay1 = 0.0f, ay2 = 0.0f, az1 = 0.0f, az2 = 0.0f;
};

// The direction handed from one curve to the next line down: the lower-end tangent of the curve
// above. A walk down a section starts with (0, 1).
struct TangentCarry {
    QuickReal t_y = 0.0f, t_z = 1.0f;
};

// Parameters where a curve meets a straight line, the larger first.
struct CurveCrossings {
    QuickReal s_high, s_low;
};

// The marker for "no crossing": 1.0e16 in s_high and its negative in s_low.
constexpr QuickReal NO_CROSSING = 1.0e16f;
static_assert(std::bit_cast<uint32_t>(NO_CROSSING) == 0x5A0E1BCAu);

// Whether a line has a point at a slot. Real sections go by index; the slots after the real
// sections (stem sections, the scratch slot) go by position.
bool line_exists_at(int line, int slot);
// The nearest line above line i that exists at the slot; line 0 when the walk reaches it.
int upper_line(int slot, int i);

SectionCurve section_curve(int slot, int i, TangentCarry carry);
TangentCarry carry_tangent(const SectionCurve& curve, TangentCarry carry);
// Line i's curve at the slot, walking the lines above it for the carry.
SectionCurve line_curve_at_section(int slot, int i);
// The tangent the curves above line i at the slot hand to its curve.
TangentCarry tangent_carried_to(int slot, int i);
// Whether line i's controls at the slot are the straight piece's (y_control 0, z_control 1): the
// one form whose curve does not follow the rule the controls give every other curve.
bool is_straight_piece(int slot, int i);
// Where a*(y(s) - y_i) + b*(z(s) - z_i) + c = 0. Callers accept only 0 <= s <= 1.
CurveCrossings curve_line_crossings(const SectionCurve& curve, QuickReal a, QuickReal b, QuickReal c);

// A point of the curve, from the line's own point (y_i, z_i).
QuickReal curve_y(const SectionCurve& curve, QuickReal y_i, QuickReal s);
QuickReal curve_z(const SectionCurve& curve, QuickReal z_i, QuickReal s);
