// The Run menu: adding and deleting the user's programs, and running one.
#pragma once

#include <string>
#include <vector>

#include "ui/command_tree.h"
#include "ui/dialog_definition.h"

inline constexpr const char* RUN_MENU_FULL = "RUN MENU FULL:\n\ndelete a program first";
inline constexpr const char* RUN_ENTRY_MISSING = "A MENU ENTRY AND A PROGRAM\nARE BOTH NEEDED";
inline constexpr const char* RUN_ENTRY_TOO_LONG = "MENU ENTRY TOO LONG:\n\n16 characters at most";
inline constexpr const char* RUN_COMMAND_TOO_LONG = "PROGRAM TOO LONG:\n\n127 characters at most";
inline constexpr const char* CANNOT_RUN_PROGRAM = "CAN NOT RUN PROGRAM:\n\nNOT ENOUGH MEMORY OR PROGRAM NOT FOUND";
// A program that started and ended badly: its exit status, or the signal that ended it.
inline constexpr const char* PROGRAM_FAILED = "PROGRAM ENDED WITH STATUS %d";
inline constexpr const char* PROGRAM_KILLED = "PROGRAM ENDED BY SIGNAL %d";
inline constexpr const char* CANNOT_REOPEN = "CAN NOT RE-OPEN HULL FILE";

// Where Delete program's note and its menu of programs stand.
constexpr int DELETE_NOTE_COLUMN = 1, DELETE_NOTE_ROW = 4;
constexpr int DELETE_MENU_COLUMN = 2, DELETE_MENU_ROW = 8;
// The first program's name in that menu is padded to this width.
constexpr int DELETE_MENU_WIDTH = 16;

const DialogBox& add_program_dialog();
// "Select the tool item" / "you wish to delete..".
const std::vector<std::string>& delete_program_note();
// The question before the re-read hull file replaces a design changed since it was saved.
const DialogBox& reopen_changed_question();

// A menu entry as the Run menu shows it: lower case, but for the letter after '&' in upper case.
std::string run_menu_entry(const std::string& name);

// Appends a program to the Run menu (eight at most).
void run_add_program();
// Removes the program chosen from a menu of them; later ones move up.
void run_delete_program();
// Runs program k (0-based): saves the design first and passes the hull file when the program asks
// for it (a failed save runs nothing), waits for the program, reports a start that failed or a
// status other than 0, re-reads the hull file when asked, and sets the restart flag.
void run_user_program(int k);
// The handler of Run-menu item k + 2.
CommandHandler run_program_handler(int k);
