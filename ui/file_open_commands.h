// File > Open, Rename and Erase: hull files chosen, read, renamed and deleted.
#pragma once

#include "ui/dialog_definition.h"

inline constexpr const char* RENAME_FAILED = "Rename failed";
inline constexpr const char* RENAME_TARGET_EXISTS = "Rename failed:\n\na file of the new name exists";
inline constexpr const char* CANNOT_DELETE_FILE = "CAN NOT DELETE FILE\n   OF THIS NAME.";

// Where the chooser's name window stands for Open and for Erase.
constexpr int OPEN_CHOOSER_COLUMN = 1, OPEN_CHOOSER_ROW = 4;
constexpr int ERASE_CHOOSER_COLUMN = 1, ERASE_CHOOSER_ROW = 8;

// The question before Open replaces a changed design, at column 1, row 4.
const DialogBox& open_changed_question();
// The two names of Rename.
const DialogBox& rename_dialog();
// "Delete " + the file's name + "?"
DialogBox erase_question(const std::string& file_name);

// The chooser, or what command_ui puts in its place.
int pick_hull_file(int column, int row, std::string& result, bool list, bool show);

// Asks first when the design has unsaved changes, lets the user choose a hull file and reads it.
void file_open();
// Renames a hull file; never over an existing file.
void file_rename();
// Lets the user choose a hull file and deletes it once confirmed.
void file_erase();
