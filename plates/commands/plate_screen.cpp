// Centred text in the drawing area, for the plate commands' progress.
#include "plates/commands/plate_screen.h"

#include <algorithm>
#include <cstdio>

#include "devices/graphics_device.h"
#include "ui/text_output.h"

namespace {

int middle_row() { return current_device.height / std::max(1, current_device.cell_height) / 2; }
int column_for(int length) {
    const int columns = current_device.width / std::max(1, current_device.cell_width);
    return std::max(0, (columns - length) / 2);
}

}  // namespace

void centred_text(int rows_below, std::string_view text) {
    text_at(column_for(int(text.size())), middle_row() + rows_below, text);
}

void centred_figure(int rows_below, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    centred_text(rows_below, text);
}
