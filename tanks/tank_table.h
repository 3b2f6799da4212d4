// Changes to the tank table: a tank added as an n-gon of new line rows, a tank deleted, fills clamped.
#pragma once

// A tank needs at least three lines to enclose any area.
inline constexpr int MIN_TANK_LINES = 3;

enum class TankAdd { added, table_full, out_of_range, no_memory };

// Appends a tank of `lines` lines over sections start .. end, after the hull lines and the
// earlier tanks: a regular polygon in each section, on a circle a quarter of the section's depth
// across, midway between the sheer and the last hull line and half the sheer's half-breadth out.
// The new tank is a starboard tank 100 % full of liquid of specific gravity 1; its capacity is
// computed. Refuses a start outside 1 .. sections - 2, an end not after the start or past the
// last section, fewer than MIN_TANK_LINES lines and more than MAX_LINES lines in all.
TankAdd add_tank_lines(int start, int end, int lines);

// Removes tank t (from 0) and its line rows; the later tanks' rows and records move down.
void delete_tank_rows(int t);

// A fill the tank's kind cannot hold: a negative fill is nothing, a fixed volume at most the
// capacity, a percentage at most 100. Tanks open to the sea keep theirs.
void clamp_tank_fills();
