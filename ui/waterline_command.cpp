// The dynamic waterline command: the file's name, its pairs, and the offsets at the sections.
#include "ui/waterline_command.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/hull_listing.h"
#include "core/settings.h"
#include "core/waterline_file.h"
#include "ui/command_ui.h"
#include "ui/trimmed_text.h"

namespace fs = std::filesystem;

namespace {

// The file as named, else (for a bare name) in the hull data directory.
bool read_named_file(const std::string& name, std::string& text) {
    fs::path path(name);
    std::error_code ec;
    // A bare name not found as given is then tried in the hull directory. A name containing '/' is
    // tried only as given.
    if (!fs::is_regular_file(path, ec) && name.find('/') == std::string::npos)
        path = hull_folder(settings.hull_directory) / name;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reading to the end of the file is normal here; only a bad stream counts as failure.
    return !in.bad();
}

}  // namespace

const DialogBox& waterline_file_dialog() {
    static const DialogBox box{{"0109", "Enter waterline file name", "[                       ]", ""}};
    return box;
}

void file_dynamic_waterline() {
    // Without sections there is nothing to apply a profile to, so nothing is asked.
    if (hull.section_count == 0) return;
    std::string name;
    const DialogField fields[] = {text_field(name)};
    // Any result other than 1, Cancel included, restores still water just as a blank name does.
    if (ui_dialog(waterline_file_dialog(), fields) != 1) {
        flatten_waterline();
        return;
    }
    // Trimming removes the field's padding, so a name with surrounding blanks still matches "NONE"
    // and the file.
    name = trimmed(name);
    if (name.empty() || name == NO_WATERLINE_FILE) {
        flatten_waterline();
        return;
    }
    std::string text;
    // An unreadable file changes nothing, so the current profile stays.
    if (!read_named_file(name, text)) {
        ui_message(FILE_NOT_ACCESSIBLE);
        return;
    }
    const std::vector<WaterlinePair> pairs = read_waterline_pairs(text);
    if (!apply_waterline(pairs)) {
        ui_message(WATERLINE_UNREADABLE);
        return;
    }
    char shown[32];
    std::snprintf(shown, sizeof shown, WATERLINE_VALUES_READ, int(pairs.size()));
    ui_message(shown);
}
