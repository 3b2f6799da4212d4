// Where the views draw the stringers: the stringer work installs its drawing here; until it does,
// the views draw none.
#pragma once

// The stringers of every line pair, traced with the view's code on the sides side_first to
// side_last, crossing to side_first at split_section (99: none).
using StringerDrawing = void (*)(int code, float side_first, float side_last, int split_section);

void set_stringer_drawing(StringerDrawing drawing);
// Draws the stringers when the view options show them.
void draw_view_stringers(int code, float side_first, float side_last, int split_section);
