// The range of the numbers a design may hold: what the hull file reader accepts is exactly what a
// command may leave in the design (the design check reads the design's own file text back with the
// reader), so that every design in memory saves and opens again.
#pragma once

#include <cmath>

// Lengths (section positions, offsets, radii, the transom's height, the centres of gravity) and
// the control values: beyond any hull in metres or feet, yet far enough inside a single's range
// that the areas, moments and inertias of a hull built of them stay finite.
inline constexpr float LENGTH_LIMIT = 1.0e5f;
// Masses and volumes (the displacement, a tank's fixed volume).
inline constexpr float QUANTITY_LIMIT = 1.0e9f;
// The transom's rake from the vertical, in degrees.
inline constexpr float TRANSOM_ANGLE_LIMIT = 90.0f;

// A typed factor, shift or value beyond the range of a design's lengths gives nothing a file holds.
inline constexpr const char* VALUE_BEYOND_RANGE = "THE VALUE MUST LIE\nWITHIN -100000 AND 100000";

// Not a number fails each test.
inline bool length_in_range(float v) { return std::fabs(v) <= LENGTH_LIMIT; }
inline bool quantity_in_range(float v) { return std::fabs(v) <= QUANTITY_LIMIT; }
inline bool transom_angle_in_range(float degrees) { return std::fabs(degrees) <= TRANSOM_ANGLE_LIMIT; }
