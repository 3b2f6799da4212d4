// Connecting the command handlers and the key reader to the screen engine.
#include "ui/screen_ui.h"

#include <filesystem>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "platform/host.h"
#include "ui/command_ui.h"
#include "ui/dialog.h"
#include "ui/file_commands.h"
#include "ui/help_window.h"
#include "ui/key_reader.h"
#include "ui/main_loop.h"
#include "ui/menu_choice.h"
#include "ui/message_box.h"
#include "ui/mouse.h"
#include "ui/program_exit.h"
#include "ui/program_output.h"
#include "ui/pull_down.h"
#include "ui/window_stack.h"

namespace {

// Passed to wait_centiseconds, so the value 100 makes the '|' pause last one second.
constexpr long long PAUSE_TIME = 100;  // '|' in the input

// Conf > Mouse: Enable, Disable and Motion.
void apply_mouse_now() {
    // A host without a mouse has its mouse setting zeroed first, whatever the Conf menu chose.
    if (!host().mouse_available()) settings.mouse = 0;
    // With no mouse present, the pointer is only hidden and the mouse settings are left unapplied.
    if (!mouse_present()) {
        hide_pointer();
        return;
    }
    apply_mouse_settings();
    show_pointer();
}

}  // namespace

const DialogBox& save_name_dialog() {
    static const DialogBox box{{"0104", "Save the design in the file", "[                              ]", ""}};
    return box;
}

std::string ask_save_name() {
    // The dialog starts with the current file's name without its directory: a hull_path of
    // "dir/boat.hul" offers "boat.hul". With no file, it starts empty.
    std::string name = hull.hull_path.empty() ? std::string() : std::filesystem::path(hull.hull_path).filename().string();
    const DialogField fields[] = {text_field(name)};
    // Only a dialog result of 1 keeps the typed name; any other result gives the empty string that
    // callers read as cancelled.
    return dialog(save_name_dialog(), fields) == 1 ? name : std::string();
}

void connect_screen_ui() {
    // Each command_ui member is routed to a screen function, so command handlers reach the screen
    // only through these. The message_box flag separates the waiting form from the plain one.
    command_ui.message = [](const std::string& text) { message_box(text, false); };
    command_ui.message_wait = [](const std::string& text) { message_box(text, true); };
    command_ui.dialog = [](const DialogBox& box, std::span<const DialogField> fields) { return dialog(box, fields); };
    command_ui.pull_down = pull_down;
    command_ui.popup_choice = popup_choice;
    command_ui.choose_save_name = ask_save_name;
    command_ui.show_program_output = show_program_output;
    command_ui.show_status = show_status_line;
    command_ui.apply_mouse_settings = apply_mouse_now;
    command_ui.exit_program = [](int status) { exit_program(status); };
    command_ui.show_side_list = open_side_window;
    command_ui.remove_side_list = close_window;
    set_key_hooks({
        .wait_buttons_released =
            [] {
                // Without a mouse there are no buttons to wait for, so the hook returns at once.
                if (mouse_present()) wait_buttons_released();
            },
        .show_help = show_help,
        .save_design = file_save,
        .pause_second = [] { wait_centiseconds(PAUSE_TIME); },
    });
}

void disconnect_screen_ui() {
    // Assigning an empty value clears every callback that connect_screen_ui set.
    command_ui = {};
    set_key_hooks({});
}

void close_requested() {
    // The flag stays set while file_exit runs, so a close request arriving during its question
    // returns at once instead of opening a second question.
    static bool asking = false;
    if (asking) return;
    // The guard clears the flag in its destructor, so the flag is reset however file_exit returns.
    struct Asking {
        Asking() { asking = true; }
        ~Asking() { asking = false; }
    } guard;
    file_exit();
}
