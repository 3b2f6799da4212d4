// The single-speed report page.
#include "resistance/commands/drag_report_page.h"

#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "ui/command_ui.h"
#include "ui/text_output.h"

std::string report_page_text(DragMethod method, const DragResult& result) {
    // The reason for no value takes the place of the report; an empty page shows nothing.
    std::string text = result.no_value.empty() ? result.report : result.no_value;
    if (text.empty()) return text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    text += "\n";
    for (const std::string& line : validity_lines(method, result.parameters)) text += "\n" + line;
    return text;
}

void show_drag_result(DragMethod method, const DragResult& result) {
    // Messages are shown first, even when there is no page.
    for (const std::string& m : result.messages) ui_message(m);
    const std::string page = report_page_text(method, result);
    if (page.empty()) return;
    clear_drawing_area();
    set_text_position(text_cells.line_start_column, frame_inside_row());
    write_text(page);
}
