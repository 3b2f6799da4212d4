// Summary values at their column on the text screen.
#include "ui/value_column.h"

#include <algorithm>

#include "core/floating_point_error.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "ui/number_format.h"
#include "ui/text_output.h"

void print_value_column(double value, int text_after) {
    require_finite(value);
    const std::string text = format_value_column(value);
    int start = value_column_start(text, text_cells.line_start_column);
    const int columns = frame_right_column();
    // overrun is the number of columns crossing the border. Start 40, an 8-character text,
    // text_after 5 and border column 50 give 3, moving the value to 37, but never left of the line
    // start column.
    const int overrun = start + int(text.size()) + text_after - columns;
    if (overrun > 0) start = std::max(text_cells.line_start_column, start - overrun);
    text_at_column(start, text);
}
