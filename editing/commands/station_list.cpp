// The section positions beside the section commands' dialogs.
#include "editing/commands/station_list.h"

#include <cstdio>

#include "core/hull.h"
#include "ui/command_ui.h"

namespace {

constexpr int LIST_COLUMN = 2, LIST_ROW = 7;
constexpr int ENTRIES_PER_LINE = 5;
constexpr const char* HEADING = "Stations are located as follows:                       ";

// Index in 3 columns and position in 7.3: section 4 at 12.5 gives "  4: 12.500".
std::string entry(int k) {
    char text[48];
    std::snprintf(text, sizeof text, "%3d:%7.3f", k, double(hull.section_x[std::size_t(k)]));
    return text;
}

}  // namespace

// A new line starts at every fifth section. Then the list is padded with empty lines: 12 sections
// give the heading plus 3 lines, padded to 12 / 5 + 3 = 5.
std::vector<std::string> station_list_lines() {
    std::vector<std::string> lines{HEADING};
    for (int k = 0; k < hull.section_count; ++k) {
        if (k % ENTRIES_PER_LINE == 0) lines.emplace_back();
        lines.back() += entry(k);
    }
    const std::size_t rows = std::size_t(hull.section_count / ENTRIES_PER_LINE + 3);
    if (lines.size() < rows) lines.resize(rows);
    return lines;
}

// shown_ is true only when the side list reported 1, so the destructor removes only a list that
// appeared.
StationList::StationList() { shown_ = ui_show_side_list(station_list_lines(), LIST_COLUMN, LIST_ROW) == 1; }

StationList::~StationList() {
    if (shown_) ui_remove_side_list();
}
