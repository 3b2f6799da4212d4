// The hull-file chooser on the screen: the listing on the drawing area and the name in its window.
#include "ui/hull_chooser.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "platform/host.h"
#include "ui/command_ui.h"
#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/menu_choice.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"

namespace fs = std::filesystem;

namespace {

// What the screen shows of the chooser, so that each change redraws only what it must.
struct ChooserScreen {
    bool listed = false;
    int highlight = -1;              // the entry shown highlighted
    int cursor_column = -1, cursor_row = -1;  // the name's cursor cell, when drawn
    WindowBox box;
};

int line_start() { return text_cells.line_start_column; }

// Text may run up to the drawing area's right border, not onto it.
int room_from(int column) { return std::max(0, frame_right_column() - column); }

// The entry filling its cell, cut with '~' where the frame leaves less than a cell.
std::string cell_padded(const ListingEntry& e, int column) {
    std::string text = listing_cell_text(e);
    const std::size_t room = std::size_t(std::min(LISTING_CELL - 1, room_from(column)));
    if (text.size() > room && room > 0) text = text.substr(0, room - 1) + '~';
    text.resize(room, ' ');
    return text;
}

int page_row(const HullChooser& c) { return LISTING_FIRST_ROW + c.page_rows; }

void entry_cell(const HullChooser& c, int index, int& column, int& row) {
    const int k = index - c.first_shown;
    column = line_start() + k % c.per_row * LISTING_CELL;
    row = LISTING_FIRST_ROW + k / c.per_row;
}

void show_entry(const HullChooser& c, int index, bool highlighted) {
    int column = 0, row = 0;
    entry_cell(c, index, column, row);
    const std::string text = cell_padded(c.entries[std::size_t(index)], column);
    if (highlighted)
        show_highlighted(column, row, text);
    else
        show_plain(column, row, text);
}

std::string shown_directory() {
    std::string dir = settings.hull_directory;
    if (dir.find_first_not_of(' ') == std::string::npos) {
        std::error_code ec;
        dir = fs::current_path(ec).string();
    }
    // As much of the tail as fits inside the frame after the heading.
    const int room = room_from(line_start() + int(std::string_view(LISTING_HEADING).size()));
    return screen_text(path_tail(dir, std::min(LISTING_DIRECTORY_WIDTH, std::size_t(std::max(room, 1)))));
}

void show_page(const HullChooser& c, ChooserScreen& s) {
    const std::string blank(std::size_t(std::min(c.per_row * LISTING_CELL, room_from(line_start()))), ' ');
    const int count = int(c.entries.size());
    const int size = c.page_size();
    text_at(line_start(), page_row(c), blank);
    if (count > size) {
        char page[64];
        std::snprintf(page, sizeof page, "page %d of %d   PgUp PgDn", c.first_shown / size + 1,
                      (count + size - 1) / size);
        text_at(line_start(), page_row(c), page);
    }
    for (int r = 0; r < c.page_rows; ++r) text_at(line_start(), LISTING_FIRST_ROW + r, blank);
    for (int k = c.first_shown; k < std::min(count, c.first_shown + size); ++k)
        show_entry(c, k, k == c.highlight);
    s.highlight = c.highlight;
}

void show_listing(const HullChooser& c, ChooserScreen& s) {
    clear_drawing_area();
    text_at(line_start(), LISTING_HEADING_ROW, std::string(LISTING_HEADING) + shown_directory());
    show_page(c, s);
}

void move_shown_highlight(const HullChooser& c, ChooserScreen& s) {
    const int size = c.page_size();
    const auto on_page = [&](int k) { return k >= c.first_shown && k < c.first_shown + size; };
    if (s.highlight >= 0 && s.highlight < int(c.entries.size()) && on_page(s.highlight))
        show_entry(c, s.highlight, false);
    if (c.highlight >= 0 && on_page(c.highlight)) show_entry(c, c.highlight, true);
    s.highlight = c.highlight;
}

void toggle_cursor(ChooserScreen& s) {
    if (s.cursor_column >= 0) mark_cell(s.cursor_column, s.cursor_row);
}

// The name's end in the window, the cursor cell after it.
void show_name(const HullChooser& c, ChooserScreen& s) {
    toggle_cursor(s);
    const int width = CHOOSER_WINDOW_WIDTH;
    const std::string name = screen_text(path_tail(c.name, std::size_t(width - 1)));
    const int column = s.box.column + 1, row = s.box.row + 1;
    text_at(column, row, std::string(std::size_t(width), ' '));
    text_at(column, row, name);
    s.cursor_column = column + int(name.size());
    s.cursor_row = row;
    toggle_cursor(s);
}

// A click: on a name of the listing it picks it; inside the name window it enters the name.
ChooserStep click_step(HullChooser& c, const ChooserScreen& s) {
    const int column = clicked_column(), row = clicked_line();
    if (row >= s.box.row && row < s.box.row + s.box.rows && column >= s.box.column &&
        column < s.box.column + s.box.columns)
        return chooser_enter(c);
    if (!s.listed || column < line_start() || row < LISTING_FIRST_ROW) return ChooserStep::none;
    const int cell = (column - line_start()) / LISTING_CELL;
    const int r = row - LISTING_FIRST_ROW;
    if (cell >= c.per_row || r >= c.page_rows) return ChooserStep::none;
    return chooser_click(c, r * c.per_row + cell);
}

bool is_listing_key(int key) {
    return key == KEY_UP || key == KEY_DOWN || key == KEY_LEFT || key == KEY_RIGHT || key == KEY_PGUP ||
           key == KEY_PGDN;
}

// The chooser's loop until the name stands or Escape.
ChooserStep run_chooser(HullChooser& c, ChooserScreen& s) {
    for (;;) {
        const int key = get_key(KeyCase::as_typed);
        ChooserStep step = ChooserStep::none;
        if (key == KEY_ENTER && last_read_was_click())
            step = click_step(c, s);
        else if (s.listed || !is_listing_key(key))
            step = chooser_key(c, key);
        switch (step) {
        case ChooserStep::chosen:
        case ChooserStep::cancelled: return step;
        case ChooserStep::listing_changed:
            if (s.listed) show_listing(c, s);
            break;
        case ChooserStep::page_changed: show_page(c, s); break;
        case ChooserStep::highlight_moved: move_shown_highlight(c, s); break;
        default: break;
        }
        show_name(c, s);
    }
}

std::string starting_name() { return hull.hull_path.empty() ? std::string() : fs::path(hull.hull_path).stem().string(); }

}  // namespace

int choose_hull_file(int column, int row, std::string& result, bool list, bool show) {
    result.clear();
    HullChooser c = start_chooser(starting_name(), listing_per_row(line_start()),
                                  listing_page_rows(host().frame.text_rows));
    ChooserScreen s;
    s.listed = list;
    if (list) show_listing(c, s);
    if (!open_window({std::string(std::size_t(CHOOSER_WINDOW_WIDTH), ' ')}, column, row, -1)) return 0;
    s.box = top_box();
    show_name(c, s);
    const ChooserStep step = run_chooser(c, s);
    toggle_cursor(s);
    close_window();
    // The listing has served its purpose; what follows (a hull read, a file saved) draws its own.
    if (list) clear_drawing_area();
    const fs::path path = step == ChooserStep::chosen ? chooser_path(c) : fs::path();
    if (path.empty()) return 0;
    result = path.string();
    if (show) {
        hull.hull_name = hull_name_from_path(path);
        ui_show_status();
    }
    return 1;
}

std::string choose_save_name_with_chooser() {
    std::string path;
    return choose_hull_file(1, 4, path, true, false) ? path : std::string();
}
