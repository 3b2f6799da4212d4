// The Plate menu's settings: the current pair, the ignored sections, the end-curve points and the
// viewing position of the plate plots.
#include <cstdio>
#include <string>

#include "core/hull.h"
#include "editing/commands/remembered_values.h"
#include "plates/commands/plate_commands.h"
#include "plates/plate_chains.h"
#include "plates/plate_settings.h"
#include "ui/command_ui.h"
#include "ui/index_list.h"
#include "views/commands/view_commands.h"

const DialogBox& plate_lines_dialog() {
    // Built once on first call; every later call returns the same box.
    static const DialogBox box{{"0103", "Enter number of higher-", "indexed line [    ]", ""}};
    return box;
}

DialogBox ignore_sections_dialog() {
    char position[8];
    // Formats "0104", the same four-digit form the other dialogs spell as literals, each time the
    // dialog is made.
    std::snprintf(position, sizeof position, "%02d%02d", 1, 4);
    return {{position, "Enter sections to ignore", "[                      ]", ""}};
}

const DialogBox& end_curve_points_dialog() {
    static const DialogBox box{{"0105", "Enter number required [    ]", ""}};
    return box;
}

// The dialog shows the line from 1; a pair needs a line above it, so the first is 2.
void plate_lines() {
    int16_t shown = int16_t(plate_settings.plate_line + 1);
    const DialogField fields[] = {integer_field(shown)};
    // Any result other than 1 leaves the setting as it was.
    if (ui_dialog(plate_lines_dialog(), fields) != 1) return;
    // For five lines, 2 to 5 is accepted and stored as 1 to 4; a 0-based line of 0 shows as 1 and
    // is refused if entered unchanged.
    if (shown < 2 || shown > hull.line_count) {
        ui_message(LINE_NUMBER_REFUSED + std::to_string(hull.line_count));
        return;
    }
    plate_settings.plate_line = int16_t(shown - 1);
}

void plate_ignore_sections() {
    // The dialog edits the remembered text in place, so what was typed is kept for next time even
    // when it fails to parse.
    std::string& text = edit_remembered.ignore_list;
    const DialogField fields[] = {text_field(text)};
    if (ui_dialog(ignore_sections_dialog(), fields) != 1) return;
    // Anything other than 1 from parse_index_list is reported as an improper character.
    if (parse_index_list(text, hull.ignore_section) != 1) ui_message(IMPROPER_CHARACTER);
}

void plate_end_curve_points() {
    int16_t n = plate_settings.end_curve_points;
    const DialogField fields[] = {integer_field(n)};
    if (ui_dialog(end_curve_points_dialog(), fields) != 1) return;
    // A value outside 1 to MAX_END_CURVE_POINTS is refused and the old count kept.
    if (n < 1 || n > MAX_END_CURVE_POINTS) {
        ui_message(END_POINTS_REFUSED + std::to_string(MAX_END_CURVE_POINTS));
        return;
    }
    plate_settings.end_curve_points = n;
}

// Hands the editing to the shared viewing-position command, with this menu's "0107".
void plate_viewing_position() { edit_viewing_position("0107"); }
