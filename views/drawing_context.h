// What every hull drawing shares while it runs: how many lines it draws, whether its points go to
// the device or to a DXF file, and the small pen, colour and label calls that depend on that.
#pragma once

#include <functional>
#include <string>

struct DrawingContext {
    // Lines the views draw: the hull lines, or every line row when tanks are shown.
    int line_count = 0;
    // 0 while drawing on a device; 4 while DXF output runs, so that END, PLAN, PROFILE and
    // PERSPECTIVE become the DXF codes 4 to 7.
    int code_offset = 0;
    // While DXF output runs: names the layer of the entities that follow (letter and number).
    std::function<void(char, int)> layer;
};

extern DrawingContext drawing;

void reset_drawing_context();

// The projection code of a view on the current output (the screen code plus the offset).
int view_code(int screen_code);
bool drawing_on_device();

// The lines the next view draws: every line row with tanks shown, else the hull lines.
void set_lines_to_draw();

// A colour role of the device (nothing in DXF output, where layers carry the meaning).
void use_colour(int role);
// Names the DXF layer of what follows; nothing on a device.
void use_layer(char letter, int number);
// Lifts the pen and moves to a point of the view, with the view's code.
void move_to_point(float x, float y, float z, int code);
// Writes a label at the device's text position; labels are left out of DXF files.
void write_label(const std::string& text);
// A section number as the views write it: width 1 below 10, 2 from 10.
std::string section_label(int section);
