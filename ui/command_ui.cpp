// The command handlers' calls into the screen, safe to make before the shell has filled them in.
#include "ui/command_ui.h"

// The one table of screen hooks. Every member starts empty, so each wrapper below gives its
// fallback answer until the shell assigns the matching hook.
CommandUi command_ui;

void ui_message(const std::string& text) {
    if (command_ui.message) command_ui.message(text);
}

void ui_message_wait(const std::string& text) {
    if (command_ui.message_wait) command_ui.message_wait(text);
}

// With no dialog hook set this answers 0, the Cancel result, so a command's "!= 1" check takes its
// cancel path and changes nothing.
int ui_dialog(const DialogBox& box, std::span<const DialogField> fields) {
    return command_ui.dialog ? command_ui.dialog(box, fields) : 0;
}

void ui_pull_down(const PullDown& menu) {
    if (command_ui.pull_down) command_ui.pull_down(menu);
}

int ui_popup_choice(const MenuItems& items, int column, int row, int initial) {
    // -1 is the same "nothing chosen" answer the hook itself gives.
    return command_ui.popup_choice ? command_ui.popup_choice(items, column, row, initial) : -1;
}

void ui_show_status() {
    if (command_ui.show_status) command_ui.show_status();
}

void ui_show_program_output(const std::string& output) {
    if (command_ui.show_program_output) command_ui.show_program_output(output);
}

int ui_show_side_list(const std::vector<std::string>& lines, int column, int row) {
    return command_ui.show_side_list ? command_ui.show_side_list(lines, column, row) : 0;
}

void ui_remove_side_list() {
    if (command_ui.remove_side_list) command_ui.remove_side_list();
}

// Assigning a value-initialised table empties every hook at once, putting all the wrappers back to
// their do-nothing answers.
void reset_command_ui_for_tests() { command_ui = {}; }
