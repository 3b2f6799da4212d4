// Opening, renaming and erasing hull files in the hull data directory.
#include "ui/file_open_commands.h"

#include <filesystem>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/hull_listing.h"
#include "core/settings.h"
#include "hydrostatics/commands/opening_condition.h"
#include "ui/command_ui.h"
#include "ui/hull_chooser.h"
#include "ui/trimmed_text.h"

namespace fs = std::filesystem;

namespace {

bool is_plain_file(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a symbolic link is not taken for a plain file
    // even when it points to one; an error gives false.
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // With an error code, a path that does not exist gives false instead of throwing, so a missing
    // file never counts as the same file.
    return fs::equivalent(a, b, ec);
}

// A renamed hull file stays the design's file: Save goes on writing to it.
void follow_rename(const fs::path& to) {
    // Both the path and the displayed name change, so the status line and later Saves use the new
    // name.
    hull.hull_path = to.string();
    hull.hull_name = hull_name_from_path(to);
    ui_show_status();
}

}  // namespace

const DialogBox& open_changed_question() {
    static const DialogBox box{{"0104", "The design has been changed.", "       Are you sure?", ""}};
    return box;
}

const DialogBox& rename_dialog() {
    static const DialogBox box{{"0107", "Hull data file to rename", "[                              ]",
                                "Rename this file to ...", "[                              ]", ""}};
    return box;
}

// Built on each call, unlike the fixed boxes, because the question carries the file's name.
DialogBox erase_question(const std::string& file_name) { return {{"0106", "Delete " + file_name + "?", ""}}; }

int pick_hull_file(int column, int row, std::string& result, bool list, bool show) {
    // A chooser set in command_ui takes the place of the built-in one.
    if (command_ui.choose_hull_file) return command_ui.choose_hull_file(column, row, result, list, show);
    return choose_hull_file(column, row, result, list, show);
}

void file_open() {
    // Any answer other than 1 keeps the changed design and cancels the open.
    if (hull.design_changed && ui_dialog(open_changed_question()) != 1) return;
    std::string chosen;
    if (pick_hull_file(OPEN_CHOOSER_COLUMN, OPEN_CHOOSER_ROW, chosen, true, false) != 1) return;
    const HullFileResult result = load_hull_file(existing_hull_file(chosen));
    // The opened hull is floated only when the read succeeded, and the status line is refreshed in
    // either case.
    if (result.ok) float_opened_hull();
    else ui_message(result.message);
    ui_show_status();
}

void file_rename() {
    std::string from_name, to_name;
    const DialogField fields[] = {text_field(from_name), text_field(to_name)};
    if (ui_dialog(rename_dialog(), fields) != 1) return;
    from_name = trimmed(from_name);
    to_name = trimmed(to_name);
    // A blank name on either side ends the command without a message.
    if (from_name.empty() || to_name.empty()) return;
    const fs::path folder = hull_folder(settings.hull_directory);
    const fs::path from = hull_file_path(folder, from_name);
    const fs::path to = typed_hull_path(folder, to_name);
    // Only a regular file can be renamed; a folder, a link or a missing name gives the failure
    // message.
    if (!is_plain_file(from)) {
        ui_message(RENAME_FAILED);
        return;
    }
    // Renaming over another file would lose it; a new case of the same name is no other file.
    if (hull_file_exists(to) && !same_file(from, existing_hull_file(to))) {
        ui_message(RENAME_TARGET_EXISTS);
        return;
    }
    // This must be decided before renaming: afterwards `from` no longer exists, and same_file
    // would return false.
    const bool current = !hull.hull_path.empty() && same_file(from, hull.hull_path);
    std::error_code ec;
    // The error-code form turns a failed rename into the message below instead of an exception.
    fs::rename(from, to, ec);
    if (ec) {
        ui_message(RENAME_FAILED);
        return;
    }
    // The design's file name follows only when the renamed file is the one the design was loaded
    // from or saved to.
    if (current) follow_rename(to);
}

void file_erase() {
    std::string chosen;
    if (pick_hull_file(ERASE_CHOOSER_COLUMN, ERASE_CHOOSER_ROW, chosen, true, false) != 1) return;
    fs::path path(chosen);
    // A name typed without an extension gets HULL_EXTENSION before the file is looked up.
    if (!path.has_extension()) path += HULL_EXTENSION;
    path = existing_hull_file(path);
    if (ui_dialog(erase_question(path.filename().string())) != 1) return;
    std::error_code ec;
    // The checks short-circuit: nothing is removed unless the path is a plain file, and remove
    // returning false (nothing deleted) or an error both give the message.
    if (!is_plain_file(path) || !fs::remove(path, ec) || ec) ui_message(CANNOT_DELETE_FILE);
}
