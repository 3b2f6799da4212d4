// Centred text in the drawing area, for the plate commands' progress.
#include "plates/commands/plate_screen.h"

#include <algorithm>
#include <cstdio>

#include "devices/graphics_device.h"
#include "ui/text_output.h"

namespace {

int middle_row() { return current_device.height / std::max(1, current_device.cell_height) / 2; }
// Centred in the drawing area, so that clearing the area takes the whole text away.
int column_for(int length) {
    const DeviceState& d = current_device;
    const int cell = std::max(1, d.cell_width);
    const int first = (d.area_left + cell) / cell, last = d.area_right / cell - 1;
    return std::max(first, first + (last - first + 1 - length) / 2);
}

}  // namespace

void centred_text(int rows_below, std::string_view text) {
    text_at(column_for(int(text.size())), middle_row() + rows_below, text);
}

void lower_left_text(const std::vector<std::string>& lines) {
    const DeviceState& d = current_device;
    const int cell_w = std::max(1, d.cell_width), cell_h = std::max(1, d.cell_height);
    const int column = (d.area_left + cell_w) / cell_w;
    int row = d.area_bottom / cell_h - int(lines.size());
    for (const std::string& line : lines) text_at(column, row++, line);
}

void centred_figure(int rows_below, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    centred_text(rows_below, text);
}
