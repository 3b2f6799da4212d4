// Removing a line: a hull line, or one line of a tank.
#pragma once

#include <string>

inline constexpr const char* HULL_NEEDS_TWO_LINES = "A HULL NEEDS AT LEAST TWO LINES";
inline constexpr const char* TANK_NEEDS_A_LINE = "THE ONLY LINE OF A TANK\nCANNOT BE REMOVED";
inline constexpr const char* STEM_ON_REMOVED_LINE = "THE STEM CANNOT TIE TO\nTHE LINE BEING REMOVED";

// Why line k (from 0) cannot be removed, as the message to show; empty when it can. Every line
// row may go except one of the last two hull lines or the only line of a tank.
std::string remove_line_refusal(int k);
// Why the stem cannot move to the line numbered `number` (from 1, before line k is removed):
// it must be another hull line. Empty when it can.
std::string new_stem_refusal(int number, int k);

// Removes line k (accepted, and not the stem line): the rows below move up one, the stem line
// and the tank table follow, the arrays shrink. 0 when the arrays could not be resized (the
// line is gone all the same).
int remove_line(int k);
