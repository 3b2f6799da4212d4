// Edit > Multiply / add and Edit > Units conversion: their dialogs and refusals.
#include "editing/commands/transform_commands.h"

#include <array>
#include <string>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/settings.h"
#include "core/undo_stack.h"
#include "editing/hull_transform.h"
#include "editing/commands/remembered_values.h"
#include "editing/design_refresh.h"
#include "ui/command_ui.h"
#include "ui/index_list.h"

namespace {

// The list counts lines from 1; the flags of the lines from 0. Numbers past the last line are
// left out.
bool selected_lines(const std::string& text, std::array<int16_t, MAX_LINES>& selected) {
    // The parsed list gets one slot more than there are lines because it counts lines from 1, so
    // its slot 0 is never copied into the flags.
    std::array<int16_t, MAX_LINES + 1> numbers{};
    // On a parse failure the caller's flags are left as they were, which for multiply_add_command
    // is all zero.
    if (!parse_index_list(text, numbers)) return false;
    // Typing "3" sets slot 3 of the parsed list, which becomes selected[2], the flag of the third
    // line.
    for (int line = 0; line < MAX_LINES; ++line) selected[std::size_t(line)] = numbers[std::size_t(line + 1)];
    return true;
}


}  // namespace

// The dialog is built once, on the first call. Its rows are, in order, the line list, the value
// and the five options that multiply_add_command binds as its three fields.
const DialogBox& multiply_add_dialog() {
    static const DialogBox box{{"0111", "&Select lines [                 ]", "&Use value             [        ]",
                                "multiply &Vertical dimensions    ", "multiply &Transverse dimensions",
                                "multiply &Longitudinal dimensions", "shift lines &Forwards/backwards",
                                "shift lines &Up/down", ""}};
    return box;
}

DialogBox units_conversion_dialog() {
    // Only the low two bits of settings.units go to converted_units. Its result indexes both name
    // tables, so the text names the system the design will be in after the conversion. The box is
    // rebuilt on every call because that text depends on the present units.
    const int to = converted_units(settings.units & 3);
    return {{"0112", std::string("Perform conversion to ") + LENGTH_UNIT_NAMES[to] + " and " + MASS_UNIT_NAMES[to], ""}};
}

void multiply_add_command() {
    // The step opens before the dialog, so it spans everything the command may change.
    UndoStep step("Multiply / add");
    EditRemembered& remembered = edit_remembered;
    // The fields point at the remembered values, so whatever the user types is kept for the next
    // time the dialog opens, even when the value is refused.
    const DialogField fields[] = {text_field(remembered.multiply_lines), real_field(remembered.multiply_value),
                                  option_field(remembered.multiply_choice)};
    if (ui_dialog(multiply_add_dialog(), fields) == 1) {
        std::array<int16_t, MAX_LINES> selected{};
        // The option's index maps straight onto the enum. The dialog's five options list vertical,
        // transverse, lengthwise, forwards/backwards and up/down in the enum's order 0 to 4.
        const auto transform = HullTransform(remembered.multiply_choice);
        // Only the first failing check shows its message, and a refusal changes nothing. A value
        // of 0 passes for either shift but, for a vertical or transverse factor, brings
        // FACTOR_NOT_POSITIVE.
        if (!selected_lines(remembered.multiply_lines, selected))
            ui_message(IMPROPER_CHARACTER);
        else if (!length_in_range(remembered.multiply_value))
            ui_message(VALUE_BEYOND_RANGE);
        else if (!transform_value_allowed(transform, remembered.multiply_value))
            ui_message(transform == HullTransform::multiply_longitudinal ? LENGTHS_NOT_REVERSED : FACTOR_NOT_POSITIVE);
        else
            multiply_add(transform, remembered.multiply_value, selected);
        // This refresh runs after any OK, whether the transform ran or was refused.
        refresh_edited_design();
    }
    step.keep_if_changed();
}

void units_conversion_command() {
    UndoStep step("Units conversion");
    // The dialog has no fields: it only confirms, and nothing changes unless it returns 1.
    if (ui_dialog(units_conversion_dialog()) == 1) {
        convert_units();
        refresh_edited_design();
    }
    step.keep_if_changed();
}
