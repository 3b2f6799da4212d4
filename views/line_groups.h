// Line groups of the drawings: the hull lines first, then the lines of each tank, with the side
// flag that puts a tank on one half of the hull only.
#pragma once

// The tank whose lines include this line row; -1 for a hull line.
int line_tank(int line);
// True for the first line of a tank's group.
bool starts_tank_group(int line);
// The tank's side flag: set (starboard) or clear (port).
bool tank_side_flag(int tank);

// The sides a line is drawn with in the plan and perspective views: hull lines on both halves
// (or the view's own sides), a tank's lines on +1 when its flag is set and on -1 when it is clear.
struct LineSides {
    float first = -1.0f, last = 1.0f;
};
LineSides tank_line_sides(int line, LineSides hull_sides);
