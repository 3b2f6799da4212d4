// The output-file dialog every output command shares: the file's name, first offered as the hull's
// name with a suffix saying what the file holds, and the question before writing over a file.
#pragma once

#include <filesystem>
#include <string>

#include "ui/dialog_definition.h"

struct OutputFileKind {
    const char* title;      // the dialog's first line: what is written
    const char* suffix;     // added to the hull's name: "_variables"
    const char* extension;  // ".txt"
    bool text = false;      // a text output: the "Text output to:" setting, when set, is offered
};

// The dialog for a kind of output (position "0104", like save As's).
DialogBox output_file_dialog(const OutputFileKind& kind);
// The folder outputs go to: the hull file's folder, else the hull data directory.
std::filesystem::path output_folder();
// The name first offered: the text device for a text output when it is set, else the hull's
// name with the kind's suffix and extension.
std::string offered_output_name(const OutputFileKind& kind);
// A typed name as a path: a bare name goes to the output folder, and a name without extension
// gets the kind's.
std::filesystem::path output_path_for_name(const std::string& name, const OutputFileKind& kind);
// Asks for the name (first offering `offered`, or the kind's name when that is empty) and, when
// that file exists, whether to write over it (and, when it is read-only, whether to write over it
// all the same); empty when the user cancels any. Its writer may then write over a read-only file.
std::filesystem::path ask_output_file(const OutputFileKind& kind, const std::string& offered = "");
