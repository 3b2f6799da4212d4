// The drawing context: the line count, the output's code offset, colours, layers and labels.
#include "views/drawing_context.h"

#include <cstdio>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "views/project_point.h"
#include "views/view_options.h"

// The one context every view reads; reset_drawing_context puts back a line count of 0, an offset
// of 0 (the device) and no layer callback.
DrawingContext drawing;

void reset_drawing_context() { drawing = DrawingContext{}; }

// With the DXF offset of 4 the screen codes shift by four: PLAN, one above END, becomes 5, and
// PERSPECTIVE becomes 7.
int view_code(int screen_code) { return screen_code + drawing.code_offset; }

// Any nonzero offset counts as file output, so colours and labels are dropped and layers are named
// instead.
bool drawing_on_device() { return drawing.code_offset == 0; }

void set_lines_to_draw() {
    drawing.line_count = view_options.show_tanks ? hull.total_line_count : hull.line_count;
}

void use_colour(int role) {
    if (drawing_on_device() && current_device.ops.set_colour) current_device.ops.set_colour(role);
}

void use_layer(char letter, int number) {
    if (!drawing_on_device() && drawing.layer) drawing.layer(letter, number);
}

void move_to_point(float x, float y, float z, int code) {
    // The pen is lifted first so the projected point starts a new stroke rather than ending a line
    // from the last point.
    pen_up();
    project_point(x, y, z, code);
}

void write_label(const std::string& text) {
    if (drawing_on_device() && current_device.ops.draw_text) current_device.ops.draw_text(text);
}

std::string section_label(int section) {
    char text[16];
    // The width is only a minimum: 7 gives "7", 12 gives "12", and a three-digit number is still
    // printed in full.
    std::snprintf(text, sizeof text, "%*d", section < 10 ? 1 : 2, section);
    return text;
}
