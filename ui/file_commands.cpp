// Saving the design and leaving the program.
#include "ui/file_commands.h"

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "ui/command_ui.h"
#include "ui/trimmed_text.h"

namespace fs = std::filesystem;

// The box is built on the first call and every later call returns that same object; the two other
// confirmations below work the same way.
const DialogBox& exit_confirmation() {
    static const DialogBox box{{"0115", "The design has been changed.", "       Are you sure?", ""}};
    return box;
}

const DialogBox& overwrite_confirmation() {
    static const DialogBox box{{"0104", "This file already exists.", "    Write over it?", ""}};
    return box;
}

const DialogBox& read_only_confirmation() {
    static const DialogBox box{{"0104", READ_ONLY_QUESTION, ""}};
    return box;
}

// The question is asked only when the file is read-only, and any answer other than 1 counts as a
// refusal.
bool read_only_agreed(const fs::path& path) { return !is_read_only_file(path) || ui_dialog(read_only_confirmation()) == 1; }

std::filesystem::path hull_path_for_name(const std::string& name) {
    std::filesystem::path path(name);
    // For example "boat" becomes "boat.hud", while "boat.old" keeps its own extension.
    if (!path.has_extension()) path += ".hud";
    // Only a bare name gets the hull directory in front: with "hulls" set, "boat" becomes
    // "hulls/boat.hud", but "ships/boat" keeps the folder typed.
    if (!path.has_parent_path() && !settings.hull_directory.empty())
        path = std::filesystem::path(settings.hull_directory) / path;
    return path;
}

namespace {

void save_to(const std::filesystem::path& path) {
    // Declining the read-only question ends the save with no message and nothing written.
    if (!read_only_agreed(path)) return;
    const HullFileResult result = save_hull_file(path, ReadOnlyTarget::write_over);
    if (!result.ok) {
        ui_message(result.message);
        return;
    }
    // The status line is refreshed only after a successful write; a failure shows the save's own
    // message instead.
    ui_show_status();
}

}  // namespace

void file_save() {
    // A design with no file yet has nothing to write to, so Save turns into Save As and asks for a
    // name.
    if (hull.hull_path.empty()) {
        file_save_as();
        return;
    }
    save_to(hull.hull_path);
}

void file_save_as() {
    if (hull.section_count == 0) {
        ui_message(NO_DESIGN_TO_SAVE);
        return;
    }
    // Without a name chooser in command_ui the name is empty, and the command ends silently.
    const std::string name = trimmed(command_ui.choose_save_name ? command_ui.choose_save_name() : std::string());
    if (name.empty()) return;
    const fs::path typed(name), path = hull_path_for_name(name);
    // The typed name is checked rather than the completed path, because the added extension would
    // hide a bare "." or "..", and a name ending in a separator has an empty filename.
    if (typed.filename().empty() || typed.filename() == "." || typed.filename() == "..")
        return ui_message(NOT_A_FILE_NAME);
    std::error_code ec;
    // A folder is checked only when the user typed one. The error code keeps a filesystem error
    // from throwing; such an error reads as no folder.
    if (typed.has_parent_path() && !fs::is_directory(path.parent_path(), ec))
        return ui_message(NO_SUCH_FOLDER + path.parent_path().string());
    // A failed existence test counts as no file, so no overwrite question is asked; save_to may
    // still ask the read-only question.
    if (fs::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return;
    save_to(path);
}

void file_exit() {
    if (hull.design_changed && ui_dialog(exit_confirmation()) != 1) return;
    // With no exit hook set, a confirmed exit does nothing.
    if (command_ui.exit_program) command_ui.exit_program(0);
}
