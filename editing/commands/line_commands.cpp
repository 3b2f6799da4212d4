// Edit > Insert a line and Edit > Remove a line.
#include "editing/commands/line_commands.h"

#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/commands/stem_commands.h"
#include "editing/line_insert.h"
#include "editing/line_remove.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"

namespace {

// Ends a command that changed the lines: derived data, then the undo step.
void refresh_after_line_change(UndoStep& step) {
    refresh_edited_design();
    step.keep_if_changed();
}

// The stem's new line before line k goes; false when cancelled or refused (told).
bool move_stem_off(int k) {
    int16_t number = 0;
    const DialogField fields[] = {integer_field(number)};
    if (ui_dialog(new_stem_for_removal_dialog(), fields) != 1) return false;
    const std::string refusal = new_stem_refusal(number, k);
    if (!refusal.empty()) {
        ui_message(refusal);
        return false;
    }
    hull.stem_line = int16_t(number - 1);
    check_stem_radii_and_tell();
    return true;
}

}  // namespace

const DialogBox& insert_line_dialog() {
    static const DialogBox box{{"0106", "&Line number     [    ]", "&Start section   [    ]", "&End section     [    ]",
                                "&At this line         ", "&Between this and prev", ""}};
    return box;
}

DialogBox remove_line_dialog() {
    std::string range = "Hull lines now range from 1 to xx ";
    char count[8];
    std::snprintf(count, sizeof count, "%2d.", int(hull.total_line_count));
    range.replace(31, 3, count);
    return {{"0107", range, "Which line must be removed? [    ]", ""}};
}

const DialogBox& new_stem_for_removal_dialog() {
    static const DialogBox box{{"0107", "You have asked to delete the line to  which",
                                "the stem ties. Please enter a new stem line",
                                "number (using the PRE-DELETION set)  [    ]", ""}};
    return box;
}

void edit_insert_line() {
    if (hull.section_count < 1) return;
    int16_t number = 1, start = 0, end = int16_t(hull.section_count - 1), place = 1;
    const DialogField fields[] = {integer_field(number), integer_field(start), integer_field(end),
                                  option_field(place)};
    if (ui_dialog(insert_line_dialog(), fields) != 1) return;
    const LineInsert request{number, start, end, clamp_option(place, 2) == 0 ? InsertPlace::at_this_line
                                                                             : InsertPlace::between};
    const std::string refusal = insert_line_refusal(request);
    if (!refusal.empty()) {
        ui_message(refusal);
        return;
    }
    UndoStep step("Insert a line");
    if (!insert_line(request)) return;  // the arrays could not grow: the out-of-memory recovery runs
    // A line cut from a rounded line keeps its stem radius, and may start aft of the stem.
    check_stem_radii_and_tell();
    refresh_after_line_change(step);
}

void edit_remove_line() {
    if (hull.section_count < 1) return;
    int16_t number = 0;
    const DialogField fields[] = {integer_field(number)};
    if (ui_dialog(remove_line_dialog(), fields) != 1) return;
    const int k = number - 1;
    const std::string refusal = remove_line_refusal(k);
    if (!refusal.empty()) {
        ui_message(refusal);
        return;
    }
    UndoStep step("Remove a line");
    if (k == hull.stem_line && !move_stem_off(k)) return;
    // Arrays that could not shrink keep their blocks, and the out-of-memory recovery runs.
    if (remove_line(k)) refresh_after_line_change(step);
    else step.keep_if_changed();
}
