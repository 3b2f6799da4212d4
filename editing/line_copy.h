// Copying one line row over another, the building block of inserting and removing lines.
#pragma once

// Makes line `to` a copy of line `from`: every slot of the four rows (the spline end conditions
// included), with dy added to the half-breadths at the sections only, and the line's section
// range and stem radius. Marks the design changed.
void copy_line(int to, int from, float dy);
