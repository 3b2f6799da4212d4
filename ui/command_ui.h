// What the command handlers ask of the screen: messages, dialogs, sub-menus, the file name asked
// by save As. The shell fills these in; until then each does nothing, and tests put in their own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/dialog_definition.h"

struct PullDown;

struct CommandUi {
    // message_box(text, false): shown for three seconds.
    std::function<void(const std::string&)> message;
    // message_box(text, true): shown until a key is pressed.
    std::function<void(const std::string&)> message_wait;
    // dialog(definition, fields): 1 on OK, 0 on Cancel or Escape. A dialog without fields is a
    // question to confirm.
    std::function<int(const DialogBox&, std::span<const DialogField>)> dialog;
    // pull_down(menu): runs a sub-menu until it is left.
    std::function<void(const PullDown&)> pull_down;
    // popup_choice(items, column, row, initial): the chosen index, or -1.
    std::function<int(const MenuItems&, int, int, int)> popup_choice;
    // The file name save As writes to, chosen with the hull-file chooser; empty when cancelled.
    std::function<std::string()> choose_save_name;
    // choose_hull_file(column, row, result, list, show) in place of the hull-file chooser; when
    // empty, Open and Erase run the chooser itself.
    std::function<int(int, int, std::string&, bool, bool)> choose_hull_file;
    // What a program run from the Run menu wrote, shown until a key is pressed.
    std::function<void(const std::string&)> show_program_output;
    // Redraws the status line ("HULL: " and the name) and the window title.
    std::function<void()> show_status;
    // Applies the mouse settings to the driver (Conf > Mouse).
    std::function<void()> apply_mouse_settings;
    // Ends the program with the status (File > eXit).
    std::function<void(int)> exit_program;
    // A list the user reads while the command's dialogs ask (lines shown as written, top-left
    // cell given): 1 when shown. Removed again by remove_side_list.
    std::function<int(const std::vector<std::string>&, int, int)> show_side_list;
    std::function<void()> remove_side_list;
};

extern CommandUi command_ui;

// The same calls, doing nothing (and answering Cancel) when the shell has not filled them in.
void ui_message(const std::string& text);
void ui_message_wait(const std::string& text);
int ui_dialog(const DialogBox& box, std::span<const DialogField> fields = {});
void ui_pull_down(const PullDown& menu);
int ui_popup_choice(const MenuItems& items, int column, int row, int initial);
void ui_show_status();
void ui_show_program_output(const std::string& output);
int ui_show_side_list(const std::vector<std::string>& lines, int column, int row);
void ui_remove_side_list();

void reset_command_ui_for_tests();
