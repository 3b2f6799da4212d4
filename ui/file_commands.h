// File menu commands built so far: Save (also F2), save As and eXit.
#pragma once

#include <filesystem>
#include <string>

#include "ui/dialog_definition.h"

// The question before leaving or replacing a changed design, at column 1, row 15.
const DialogBox& exit_confirmation();
// The question before save As writes over a file that exists.
const DialogBox& overwrite_confirmation();
// The question before a file the user may not write is written over.
const DialogBox& read_only_confirmation();
// Asks before writing over a read-only file at path; true when there is none or the user agrees.
bool read_only_agreed(const std::filesystem::path& path);

inline constexpr const char* NOT_A_FILE_NAME = "NOT A FILE NAME:\nnothing saved";
inline constexpr const char* NO_SUCH_FOLDER = "NO SUCH FOLDER:\n";

// The path a name typed for save As stands for: ".hud" added when it has no extension, and the
// hull data directory in front when it names no folder of its own.
std::filesystem::path hull_path_for_name(const std::string& name);

// Writes the design to the current hull file; with none, acts as save As.
void file_save();
// Asks for a name (blanks around it dropped; ".", ".." and a folder's name refused, as is a folder
// that does not exist), asks before replacing an existing file, and writes the design there.
void file_save_as();
// Asks first when the design has unsaved changes, then ends the program with status 0.
void file_exit();
