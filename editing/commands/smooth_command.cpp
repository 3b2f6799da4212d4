// Edit > Smooth a line: which line and quantity, the smoothing screen, then, for quantities derived
// from two lines or a curve, the changes turned back into offsets and controls; one undo step.
#include "editing/commands/smooth_command.h"

#include <cstdio>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "editing/commands/remembered_values.h"
#include "editing/commands/smoothing_screen.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"

namespace {

const DialogBox& line_to_change_dialog() {
    // The choice goes into smooth_line_to_change, which is later clamped to these two options.
    static const DialogBox box{{"4011", "&This line    ", "&Previous line", ""}};
    return box;
}

DialogBox movement_dialog(Quantity q) {
    std::vector<std::string> texts{"4012", "&Vertically  ", "&Horizontally"};
    // Two directions are always offered. Only the distance to the previous line adds a radial one,
    // and only the angle to it adds a circular one.
    if (q == Quantity::distance_to_previous_line) texts.emplace_back("&Radially");
    if (q == Quantity::angle_to_previous_line) texts.emplace_back("&Circularly");
    // The empty text ends the box, as in every other box here.
    texts.emplace_back("");
    return {texts};
}

// Why the line and quantity cannot be smoothed; empty when they can.
std::string refusal(int number, Quantity q) {
    char text[96];
    // Line numbers are the user's, counted from 1.
    if (number < 1 || number > hull.total_line_count) {
        std::snprintf(text, sizeof text, "Line numbers run from 1 to %d", int(hull.total_line_count));
        return text;
    }
    if (number == 1 && int(q) > 3) return "Can not perform the requested\n     function for line 1";
    const int line = number - 1;
    if (q == Quantity::angle_to_next_control && line + 1 >= (line < hull.line_count ? hull.line_count : hull.total_line_count))
        return "This line has no line below it";
    const SectionRange r = quantity_range(line, q);
    // The quantity's range must span at least two sections.
    if (r.last - r.first < 1) return "The line has too few sections\nfor this quantity";
    return "";
}

// The choices after a derived quantity's screen; true when the changes are to be made.
bool perform_menu(Quantity q) {
    // Only the two quantities measured against the previous line offer a choice of which line
    // changes.
    const bool chord = q == Quantity::angle_to_previous_line || q == Quantity::distance_to_previous_line;
    MenuItems items;
    if (chord) items.emplace_back("&Line to be changed");
    items.emplace_back("&Movement direction");
    items.emplace_back("&Perform changes");
    EditRemembered& r = edit_remembered;
    int choice = 0;
    for (;;) {
        // The last choice is passed back in, so the menu reopens on the item just used.
        choice = ui_popup_choice(items, 39, 9, choice);
        // A negative choice ends the menu without changes.
        if (choice < 0) return false;
        // Items are told apart by their text, because the chord item shifts the other indexes.
        const std::string& item = items[std::size_t(choice)];
        if (item == "&Perform changes") return true;
        if (item == "&Line to be changed") {
            const DialogField fields[] = {option_field(r.smooth_line_to_change)};
            // The dialog's result is not checked; whatever option is left in the remembered value
            // is used.
            ui_dialog(line_to_change_dialog(), fields);
        } else {
            const DialogBox box = movement_dialog(q);
            const DialogField fields[] = {option_field(r.smooth_movement)};
            ui_dialog(box, fields);
        }
    }
}

Movement chosen_movement(Quantity q) {
    // The remembered direction is clamped to the number of options this quantity's box shows, so a
    // circular or radial choice left from another quantity is not used as is.
    const int options = q == Quantity::angle_to_previous_line || q == Quantity::distance_to_previous_line ? 3 : 2;
    return Movement(clamp_option(edit_remembered.smooth_movement, options));
}

}  // namespace

const DialogBox& smooth_dialog() {
    static const DialogBox box{{"0108", "line number  [    ]", "&Lateral offset    ", "&Vertical offset",
                                "l&Ateral cont.disp", "v&Ertical cont.frac", "la&Teral cont.offs", "ve&Rtical cont.offs",
                                "angle to &Prev line", "angle to prev &Cont", "angle to &Next cont", "&Dist. to prev line",
                                ""}};
    return box;
}

void edit_smooth_line() {
    // With fewer than two sections the command does nothing.
    if (hull.section_count < 2) return;
    EditRemembered& r = edit_remembered;
    const DialogField fields[] = {integer_field(r.smooth_line), option_field(r.smooth_quantity)};
    if (ui_dialog(smooth_dialog(), fields) != 1) return;
    // The remembered quantity is clamped to the dialog's options before it is checked.
    const Quantity q = Quantity(clamp_option(r.smooth_quantity, QUANTITY_COUNT));
    if (const std::string refused = refusal(r.smooth_line, q); !refused.empty()) {
        ui_message(refused);
        return;
    }
    // The undo step opens only after the line and quantity pass the checks.
    UndoStep step("Smooth a line");
    const int line = r.smooth_line - 1;
    SmoothingScreen screen = smoothing_screen_for(line, q);
    // A copy of the values before the screen, passed to apply_quantity alongside the smoothed
    // ones.
    const QuantityRow before = screen.values;
    run_smoothing_screen(screen);
    // Nothing more is done here for stored quantities. Control-point quantities are applied
    // without the menu, and the rest only when Perform changes is chosen.
    if (!stored_quantity(q)) {
        const bool control_point = q == Quantity::control_point_lateral || q == Quantity::control_point_height;
        if (control_point || perform_menu(q))
            apply_quantity(line, q, screen.values, before, LineToChange(clamp_option(r.smooth_line_to_change, 2)),
                           chosen_movement(q));
    }
    // The design is refreshed and the step kept only if something changed, whether or not changes
    // were performed.
    refresh_edited_design();
    step.keep_if_changed();
}
