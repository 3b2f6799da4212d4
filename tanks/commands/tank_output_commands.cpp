// Tanks > List tanks, Calibrations and Statics summary: the list window, the tables and files.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "hydrostatics/commands/curve_plot.h"
#include "tanks/commands/tank_commands.h"
#include "tanks/tank_calibration.h"
#include "tanks/tank_statics.h"
#include "tanks/tank_summary.h"
#include "ui/command_ui.h"
#include "ui/key_reader.h"
#include "ui/output_file.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"
#include "views/last_view.h"
#include "views/view_transform.h"

namespace {

// Where open_text_window places the tank list.
constexpr int LIST_COLUMN = 1, LIST_ROW = 2;
// The calibration table on screen: cells of 29 columns from row 4, a new row of cells when the
// next would start past the screen's width less 30.
constexpr int CELL_WIDTH = 29, FIRST_CELL_ROW = 4;

const OutputFileKind CALIBRATION_FILE{"Write the tank calibration to the file", "_calibration", ".txt", true};
const OutputFileKind SUMMARY_FILE{"Write the tank statics summary to the file", "_tanks", ".txt", true};

}  // namespace

// Open tanks (kind 0) show (water) and (leaky). Under kind 2 the fill is a percentage and the
// volume is capacity × fill / 100. Otherwise the fill is a volume and the percentage is 100 × fill
// / capacity, or 0 with no capacity. Example: capacity 20 with fill 50 under kind 2 gives 50.0,
// 10.000; fill 5 under kind 1 gives 25.0, 5.000.
std::string tank_list_row(int t) {
    const TankRecord& r = hull.tanks.records[t];
    const int first = tank_first_line(t);
    std::string gravity = "(water)", contents = "(leaky)";
    if (r.kind != 0) {
        char g[32], c[64];
        std::snprintf(g, sizeof g, "%.3f", double(r.specific_gravity));
        const double percent = r.kind == 2 ? r.fill : (r.capacity != 0.0f ? 100.0 * r.fill / r.capacity : 0.0);
        const double volume = r.kind == 2 ? double(r.capacity) * r.fill * 0.01 : r.fill;
        std::snprintf(c, sizeof c, "%.1f, %.3f", percent, volume);
        gravity = g;
        contents = c;
    }
    char row[160];
    // Line rows print from 1: rows [first, end) counted from 0 show as first + 1 to end, so rows 6
    // up to 10 exclusive show as 7-10.
    std::snprintf(row, sizeof row, "%4d   %2d-%2d  %2d-%2d   %s %6.3f  %s     %s", t + 1, first + 1,
                  tank_end_line(t), int(hull.first_section[first]), int(hull.last_section[first]),
                  r.side ? "Star" : "Port", double(r.capacity), gravity.c_str(), contents.c_str());
    return row;
}

namespace {

// An empty path from ask_output_file ends the command with nothing written. A failed write shows
// the failure message with the path instead of the done message.
void write_output(const OutputFileKind& kind, const std::string& text, const char* done) {
    const std::filesystem::path path = ask_output_file(kind);
    if (path.empty()) return;
    if (write_file_safely(path, text, ReadOnlyTarget::write_over) != SafeWriteResult::ok)
        return ui_message(std::string(TANK_WRITE_FAILED) + "\n" + path.string());
    ui_message(std::string(done) + "\n" + path.string());
}

// One cell of the table on screen: volume, percentage and distance down from full.
void show_calibration_cell(const CalibrationRow& r, int column, int row) {
    // The units setting is masked to its two low bits to index LENGTH_UNIT_NAMES.
    const char* unit = LENGTH_UNIT_NAMES[settings.units & 3];
    char text[96];
    std::snprintf(text, sizeof text, "%.3f cu.%s", double(r.volume), unit);
    text_at(column, row, text);
    std::snprintf(text, sizeof text, " %.1f%%", double(r.percent));
    // Percentage and distance start 10 and 18 columns into the 29-column cell.
    text_at(column + 10, row, text);
    std::snprintf(text, sizeof text, " %.3f %s |", double(r.distance), unit);
    text_at(column + 18, row, text);
}

void show_calibration(int t, const std::vector<CalibrationRow>& rows) {
    clear_drawing_area();
    set_text_position(text_cells.line_start_column, frame_inside_row());
    write_text(calibration_title(t));
    const DeviceState& d = current_device;
    // Cell sizes below 1 are taken as 1, so a device reporting zero does not divide by zero.
    const int columns = d.width / std::max(1, d.cell_width), rows_on_screen = d.height / std::max(1, d.cell_height);
    int column = text_cells.line_start_column, row = FIRST_CELL_ROW;
    for (const CalibrationRow& r : rows) {
        // Rows that would fall past the screen's last text row are left off the screen.
        if (row >= rows_on_screen) break;
        show_calibration_cell(r, column, row);
        column += CELL_WIDTH;
        // Example: 80 columns and a start column of 1 give cells at 1 and 30. The next would start
        // at 59, past 50, so the third cell starts a new row.
        if (column > columns - 30) {
            column = text_cells.line_start_column;
            ++row;
        }
    }
}

// The points of the last calibration plot, which a hard copy draws again.
std::vector<float> plotted_distances, plotted_volumes;

// Registered as the last drawing, it redraws the saved points without recomputing the table.
void replot_calibration() {
    plot_curve(plotted_distances, plotted_volumes, "DISTANCE FROM TOP", "VOLUME", 0.0f);
}

void plot_calibration(const std::vector<CalibrationRow>& rows) {
    plotted_distances.clear();
    plotted_volumes.clear();
    for (const CalibrationRow& r : rows) {
        plotted_distances.push_back(r.distance);
        plotted_volumes.push_back(r.volume);
    }
    // Only a plot that plot_curve reports as drawn becomes the last drawing.
    if (plot_curve(plotted_distances, plotted_volumes, "DISTANCE FROM TOP", "VOLUME", 0.0f))
        record_last_drawing(replot_calibration);
}

void run_calibration() {
    const TankRemembered& c = tank_remembered;
    const int t = c.calibration_tank - 1;
    const std::vector<CalibrationRow> rows =
        tank_calibration_rows(t, CalibrationMode(c.calibration_mode), c.calibration_interval);
    // Output 0 shows the table, 1 plots it, and any other value writes the file.
    switch (c.calibration_output) {
    case 0: show_calibration(t, rows); break;
    case 1: plot_calibration(rows); break;
    default: write_output(CALIBRATION_FILE, calibration_file_text(t, rows), CALIBRATION_WRITTEN); break;
    }
}

}  // namespace

const DialogBox& calibration_dialog() {
    static const DialogBox box{{"0107", "&Tank number   [    ]", "&Interval [      ]...", "&Show on-screen    ",
                                "&Plot", "&Write to disk file", " ", "&Level from volume", "level from &% full",
                                "&Volume from level", ""}};
    return box;
}

void list_tanks() {
    if (hull.tanks.count == 0) return ui_message(NO_TANKS);
    std::vector<std::string> lines{TANK_LIST_TITLE};
    for (int t = 0; t < hull.tanks.count; ++t) lines.push_back(tank_list_row(t));
    lines.push_back(TANK_LIST_END);
    if (!open_text_window(lines, LIST_COLUMN, LIST_ROW)) return ui_message(TANK_LIST_NO_MEMORY);
    // The window stays until a key is pressed, then closes.
    get_key();
    close_window();
}

void tank_calibration() {
    if (hull.tanks.count == 0) return ui_message(NO_TANKS);
    TankRemembered& c = tank_remembered;
    // Under hard copy no dialog is shown: only a remembered plot of a valid tank is run again,
    // with the remembered settings.
    if (view_settings.hard_copy) {
        if (c.calibration_output == 1 && c.calibration_tank >= 1 && c.calibration_tank <= hull.tanks.count)
            run_calibration();
        return;
    }
    // The dialog edits a copy, so cancelling leaves the remembered values as they were.
    TankRemembered edited = c;
    const DialogField fields[] = {integer_field(edited.calibration_tank), real_field(edited.calibration_interval),
                                  option_field(edited.calibration_output), option_field(edited.calibration_mode)};
    if (ui_dialog(calibration_dialog(), fields) != 1) return;
    c = edited;
    // An accepted tank number outside 1 to count is remembered, but nothing runs.
    if (c.calibration_tank < 1 || c.calibration_tank > hull.tanks.count) return;
    run_calibration();
}

void tank_summary() {
    if (hull.tanks.count == 0) return ui_message(NO_TANKS);
    // settings.z_sign is passed to the text, which multiplies each VCG by it.
    write_output(SUMMARY_FILE, tank_summary_text(tank_summary_rows(), settings.z_sign), SUMMARY_WRITTEN);
}
