// One-value prompts as small dialogs.
#include "ui/prompts.h"

#include <cstdio>

#include "ui/command_ui.h"

namespace {

std::string position_text(int column, int row) {
    char text[8];
    // Each number is taken modulo 100 to fit two digits: column 5, row 12 gives "0512".
    std::snprintf(text, sizeof text, "%02d%02d", column % 100, row % 100);
    return text;
}

}  // namespace

DialogBox prompt_real_box(int column, int row) {
    return {{position_text(column, row), "Enter new value [        ]", ""}};
}

DialogBox prompt_integer_box(int column, int row) {
    return {{position_text(column, row), "Enter new number [    ]", ""}};
}

int prompt_real(int column, int row, float& value) {
    const DialogField fields[] = {real_field(value)};
    // The dialog's result is passed on as it is; value changes only through the field.
    return ui_dialog(prompt_real_box(column, row), fields);
}

int prompt_integer(int column, int row, int16_t& value) {
    const DialogField fields[] = {integer_field(value)};
    return ui_dialog(prompt_integer_box(column, row), fields);
}
