// The stringer drawing the views call, installed by the stringer work.
#include "views/stringer_seam.h"

#include "views/view_options.h"

namespace {
StringerDrawing installed = nullptr;
}

void set_stringer_drawing(StringerDrawing drawing) { installed = drawing; }

void draw_view_stringers(int code, float side_first, float side_last, int split_section) {
    if (view_options.show_stringers && installed) installed(code, side_first, side_last, split_section);
}
