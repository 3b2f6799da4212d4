// Edit > Lines at stem: the sub-menu's commands.
#include "editing/commands/stem_commands.h"

#include <array>
#include <cstdio>
#include <span>
#include <string>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/line_insert.h"
#include "editing/stem_lines.h"
#include "editing/design_refresh.h"
#include "geometry/hull_refresh.h"
#include "ui/command_tree.h"
#include "ui/command_ui.h"

namespace {

// Hull line numbers are counted from 1, as the user types them.
bool hull_line_number(int number) { return number >= 1 && number <= hull.line_count; }

void refuse_line_number() {
    ui_message(std::string(LINE_NUMBER_OUT_OF_RANGE) + "\nHull lines: 1 to " + std::to_string(hull.line_count));
}

}  // namespace

// "%02d%02d" with 2 and 11 gives the position text "0211".
DialogBox new_stem_line_dialog() {
    char position[8];
    std::snprintf(position, sizeof position, "%02d%02d", 2, 11);
    return {{position, "Enter new number [    ]", ""}};
}

const DialogBox& stem_radius_dialog() {
    static const DialogBox box{{"0213", "Line number [    ]", "Radius [         ]", ""}};
    return box;
}

void check_stem_radii_and_tell() {
    // The message is shown only when check_stem_radii returns true.
    if (check_stem_radii()) ui_message(STEM_RADIUS_ENDS_MESSAGE);
}

void edit_lines_at_stem() {
    // Does nothing without sections; the design is refreshed once the menu closes.
    if (hull.section_count < 1) return;
    ui_pull_down(lines_at_stem_menu());
    refresh_edited_design();
}

void stem_new_line() {
    // Shown counted from 1 and stored counted from 0.
    int16_t number = int16_t(hull.stem_line + 1);
    const DialogField fields[] = {integer_field(number)};
    if (ui_dialog(new_stem_line_dialog(), fields) != 1) return;
    if (!hull_line_number(number)) return refuse_line_number();
    // The undo step opens only after the number is accepted, so a refused number leaves no step.
    UndoStep step("New stem line");
    hull.stem_line = int16_t(number - 1);
    update_transom();
    check_stem_radii_and_tell();
    step.keep_if_changed();
}

void stem_fair_to_stem_line() {
    // The step spans fair_stem and the transom update whatever the fairing's result; two outcomes
    // also get a message.
    UndoStep step("Fair stem to stem line");
    switch (fair_stem()) {
    case StemFairing::cannot_fair: ui_message(CANNOT_FAIR_STEM); break;
    case StemFairing::straight_curve: ui_message(STEM_CURVE_STRAIGHT); break;
    default: break;
    }
    update_transom();
    step.keep_if_changed();
}

void stem_line_radius() {
    int16_t number = 1;
    // The dialog edits a copy over the hull lines only: the radius reaches the design when the
    // line is accepted, with the check that follows it.
    std::array<float, MAX_LINE_ROWS> radii = hull.stem_radius;
    // The array field covers only the first line_count radii.
    const DialogField fields[] = {integer_field(number),
                                  real_array_field(std::span<float>(radii.data(), std::size_t(hull.line_count)))};
    if (ui_dialog(stem_radius_dialog(), fields) != 1) return;
    if (!hull_line_number(number)) return refuse_line_number();
    // Only the chosen line's entry is checked and copied back; edits to other entries of the copy
    // are dropped. Zero passes the checks.
    const float radius = radii[std::size_t(number - 1)];
    if (!length_in_range(radius)) return ui_message(VALUE_BEYOND_RANGE);
    if (radius < 0.0f) return ui_message(STEM_RADIUS_NEGATIVE);
    UndoStep step("Radius of line at stem");
    hull.stem_radius[std::size_t(number - 1)] = radii[std::size_t(number - 1)];
    update_transom();
    check_stem_radii_and_tell();
    step.keep_if_changed();
}
