// Lines rounded into the stem that start aft of it: their ends joined to the stem line.
#pragma once

// The message shown the first time a line is joined.
inline constexpr const char* STEM_RADIUS_AFT_OF_STEM =
    "You have defined a stem radius for a line which\nstarts aft of the stem. The ends of lines from\n"
    "this to the stem line have been made coincident\nwith the stem line at the start section.";

// For every hull line with a stem radius whose first section is aft of section 0: at that
// section the lines from it towards the stem line (the stem line excluded) are put on the stem
// line's point with straight curves. True when any line was found.
bool check_stem_radii();
