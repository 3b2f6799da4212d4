// The output-file dialog: the name offered, where a bare name goes, and the overwrite question.
#include "ui/output_file.h"

#include <cctype>

#include "core/hull.h"
#include "core/settings.h"
#include "ui/command_ui.h"
#include "ui/file_commands.h"
#include "ui/trimmed_text.h"

namespace fs = std::filesystem;

namespace {

// The hull file's own name, else the hull's name as a file name (letters, digits, - and _).
std::string hull_file_stem() {
    // A saved hull gives its file's stem: "sloop.hul" offers "sloop".
    if (!hull.hull_path.empty()) return fs::path(hull.hull_path).stem().string();
    std::string name;
    for (char c : hull.hull_name)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')
            name += char(std::tolower(static_cast<unsigned char>(c)));
    // "My Boat-2" becomes "myboat-2", and "(undef)" becomes "undef"; a name with none of these
    // characters falls back to "hull".
    return name.empty() ? "hull" : name;
}

}  // namespace

DialogBox output_file_dialog(const OutputFileKind& kind) {
    // The bracket is the 30-cell name field; "0104" puts the dialog at column 1, row 4.
    return {{"0104", kind.title, "[                              ]", ""}};
}

fs::path output_folder() {
    if (!hull.hull_path.empty()) return fs::path(hull.hull_path).parent_path();
    return fs::path(trimmed(settings.hull_directory));
}

std::string offered_output_name(const OutputFileKind& kind) {
    const std::string device = trimmed(settings.text_device);
    // The text device is offered only for text kinds, and only when the setting is not blank.
    if (kind.text && !device.empty()) return device;
    return hull_file_stem() + kind.suffix + kind.extension;
}

fs::path output_path_for_name(const std::string& name, const OutputFileKind& kind) {
    fs::path path(trimmed(name));
    // "report" becomes "report.txt", while "report.csv" keeps its own extension.
    if (!path.has_extension()) path += kind.extension;
    // A name that has a folder part stays as typed and is not moved to the output folder.
    if (!path.has_parent_path()) path = output_folder() / path;
    return path;
}

fs::path ask_output_file(const OutputFileKind& kind, const std::string& offered) {
    std::string name = offered.empty() ? offered_output_name(kind) : offered;
    const DialogField fields[] = {text_field(name)};
    // A blank name counts as a cancel.
    if (ui_dialog(output_file_dialog(kind), fields) != 1 || trimmed(name).empty()) return {};
    const fs::path path = output_path_for_name(name, kind);
    std::error_code ec;
    // Passing the error code makes a failed existence check read as "not there" instead of
    // throwing.
    if (fs::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return {};
    if (!read_only_agreed(path)) return {};
    return path;
}
