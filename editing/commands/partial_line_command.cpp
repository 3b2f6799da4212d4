// Edit > Partial line: the dialog of a line's section range, checked before anything changes.
#include "editing/commands/partial_line_command.h"

#include <array>
#include <cstdio>
#include <span>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/partial_line.h"
#include "editing/stem_lines.h"
#include "editing/commands/remembered_values.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"

namespace {


using Ranges = std::array<int16_t, MAX_LINE_ROWS>;

bool changed(int line, const Ranges& first, const Ranges& last) {
    const auto l = std::size_t(line);
    return first[l] != hull.first_section[l] || last[l] != hull.last_section[l];
}

// The first line whose range the dialog changed to one that is not a range of the sections; -1
// when there is none.
int first_improper(const Ranges& first, const Ranges& last) {
    for (int line = 0; line < hull.total_line_count; ++line)
        if (changed(line, first, last) && !valid_section_range(first[std::size_t(line)], last[std::size_t(line)]))
            return line;
    return -1;
}

void refuse(int line) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "IMPROPER SECTION RANGE FOR LINE %d\nSections run from 0 to %d,\nthe first not after the last.",
                  line + 1, hull.section_count - 1);
    ui_message(text);
}

void apply_ranges(const Ranges& first, const Ranges& last) {
    for (int line = 0; line < hull.total_line_count; ++line)
        if (changed(line, first, last)) set_partial_line(line, first[std::size_t(line)], last[std::size_t(line)]);
    if (check_stem_radii()) ui_message(STEM_RADIUS_ENDS_MESSAGE);
}

}  // namespace

const DialogBox& partial_line_dialog() {
    static const DialogBox box{{"0110", "Line number   [    ]", "First section [    ]", "Last section  [    ]", ""}};
    return box;
}


void partial_line_command() {
    if (hull.section_count < 1) return;
    UndoStep step("Partial line");
    // The dialog edits copies, so that a refused range leaves the design as it was. The line
    // number is the user's, from 1, and is kept as typed for the next time.
    Ranges first = hull.first_section, last = hull.last_section;
    const std::size_t lines = std::size_t(hull.total_line_count);
    int16_t& line = edit_remembered.partial_line;
    if (line < 1 || line > hull.total_line_count) line = 1;
    const DialogField fields[] = {integer_field(line),
                                  integer_array_field(std::span(first).first(lines)),
                                  integer_array_field(std::span(last).first(lines))};
    if (ui_dialog(partial_line_dialog(), fields) == 1) {
        if (const int bad = first_improper(first, last); bad >= 0)
            refuse(bad);
        else
            apply_ranges(first, last);
    }
    refresh_edited_design();
    step.keep_if_changed();
}
