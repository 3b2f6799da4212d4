// Saving the design and leaving the program.
#include "ui/file_commands.h"

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "ui/command_ui.h"

const DialogBox& exit_confirmation() {
    static const DialogBox box{{"0115", "The design has been changed.", "       Are you sure?", ""}};
    return box;
}

const DialogBox& overwrite_confirmation() {
    static const DialogBox box{{"0104", "This file already exists.", "    Write over it?", ""}};
    return box;
}

std::filesystem::path hull_path_for_name(const std::string& name) {
    std::filesystem::path path(name);
    if (!path.has_extension()) path += ".hud";
    if (!path.has_parent_path() && !settings.hull_directory.empty())
        path = std::filesystem::path(settings.hull_directory) / path;
    return path;
}

namespace {

void save_to(const std::filesystem::path& path) {
    const HullFileResult result = save_hull_file(path);
    if (!result.ok) {
        ui_message(result.message);
        return;
    }
    ui_show_status();
}

}  // namespace

void file_save() {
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
    const std::string name = command_ui.choose_save_name ? command_ui.choose_save_name() : std::string();
    if (name.find_first_not_of(' ') == std::string::npos) return;
    const std::filesystem::path path = hull_path_for_name(name);
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return;
    save_to(path);
}

void file_exit() {
    if (hull.design_changed && ui_dialog(exit_confirmation()) != 1) return;
    if (command_ui.exit_program) command_ui.exit_program(0);
}
