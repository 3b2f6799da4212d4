// The stringers in the views and the DXF drawings: each run of placed sections traced as a line.
#pragma once

// Every stringer of every pair, traced with the view's code and sides, crossing at split_section.
void draw_stringers(int code, float side_first, float side_last, int split_section);
// Puts draw_stringers behind the views' stringer seam and the store beside the undo steps.
void install_stringers();
