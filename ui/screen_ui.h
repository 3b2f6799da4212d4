// The screen engine behind the command handlers' calls (command_ui) and the key reader's hooks.
#pragma once

#include <string>

#include "ui/dialog_definition.h"

// The question save As asks for the file name, until the hull-file chooser takes its place.
const DialogBox& save_name_dialog();
// The name typed for save As; empty when the dialog is cancelled.
std::string ask_save_name();

// Fills command_ui with the menus, dialogs and messages on the screen, and sets the key reader's
// hooks: F1 help, F2 File > Save, '|' a one-second pause, waits for released mouse buttons.
void connect_screen_ui();
// Empties command_ui and the key hooks again.
void disconnect_screen_ui();

// Closing the window: File > eXit, with its question when the design has changed. A second close
// while the question is open is ignored.
void close_requested();
