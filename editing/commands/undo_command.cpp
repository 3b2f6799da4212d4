// Ctrl-Z: undo the last command that changed the design, and say so.
#include "editing/commands/undo_command.h"

#include <string>

#include "core/undo_stack.h"
#include "ui/command_ui.h"

void edit_undo() {
    const std::string command = undo_last_step();
    ui_message(command.empty() ? std::string(NOTHING_TO_UNDO) : UNDONE + command);
    ui_show_status();
}
