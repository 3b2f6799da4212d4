// The text section editor: the table of every line's offsets and controls at one section, a cell
// chosen with the arrows or the mouse and edited in place.
#include "editing/commands/section_text_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "editing/section_points.h"
#include "geometry/section_curve.h"
#include "ui/field_editors.h"
#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

namespace {

constexpr int LEFT = TEXT_AREA_COLUMN;
constexpr int POSITION_ROW = 3, FIRST_LINE_ROW = 6;
constexpr int COLUMN_STEP = 15, CELL_WIDTH = 8, ENTRY_WIDTH = 9, PAGE_LINES = 8;
constexpr int POSITION_LINE = -1;  // the section-position field's line
constexpr int CLICK_FIRST_COLUMN = 24;

int text_rows() { return current_device.height / std::max(1, current_device.cell_height); }

struct TextEditor {
    int s = 0;
    int first = 0;  // the first line shown
    int shown = 0;  // lines shown at a time
    int column = 0, line = POSITION_LINE;
    std::string position_shown;  // a refused position, shown as typed until the table is drawn again

    bool exists(int n) const { return n >= 0 && n < hull.total_line_count && line_exists_at(n, s); }
    int cell_column() const { return line == POSITION_LINE ? LEFT + 33 : LEFT + 3 + COLUMN_STEP * column; }
    int cell_row() const { return line == POSITION_LINE ? POSITION_ROW : line - first + FIRST_LINE_ROW; }
    bool on_screen() const { return line == POSITION_LINE || (line >= first && line < first + shown); }
};

std::string formatted(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

float cell_value(const TextEditor& e, int column, int line) {
    if (line == POSITION_LINE) return hull.section_x[e.s] * settings.x_direction;
    switch (column) {
        case 0: return hull.y_offset[line][e.s];
        case 1: return hull.z_offset[line][e.s] * settings.z_sign;
        case 2: return hull.y_control[line][e.s];
        default: return hull.z_control[line][e.s];
    }
}

void draw_table(TextEditor& e) {
    e.position_shown.clear();
    clear_drawing_area();
    set_line_start_column(LEFT);
    set_text_position(LEFT, POSITION_ROW);
    char head[40];
    std::snprintf(head, sizeof head, "Section%3d:    Section position: ", e.s);
    write_text(head);
    write_text(formatted("%8.4f", cell_value(e, 0, POSITION_LINE)));
    write_text("\n          Offsets                   Control Parameters");
    write_text("\n   Lateral        Vertical    Lateral(offs) Vertical(fact)");
    for (int i = e.first; i < e.first + e.shown; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "\n%2d:", i + 1);
        write_text(number);
        if (!e.exists(i)) continue;
        write_text(formatted("%8.4f", cell_value(e, 0, i)));
        for (int c = 1; c < 4; ++c) write_text(formatted("%15.4f", cell_value(e, c, i)));
    }
    write_text("\n\nMove to data and enter value, ESC to exit");
}

// The eight cells under the cursor, as the table shows them: the start of an eight-wide value,
// the end of a fifteen-wide one.
std::string cell_text(const TextEditor& e) {
    std::string text;
    if (e.line == POSITION_LINE)
        text = e.position_shown.empty() ? formatted("%8.4f", cell_value(e, 0, POSITION_LINE)) : e.position_shown;
    else if (!e.exists(e.line))
        text.clear();
    else if (e.column == 0)
        text = formatted("%8.4f", cell_value(e, 0, e.line));
    else
        text = formatted("%15.4f", cell_value(e, e.column, e.line)).substr(15 - CELL_WIDTH);
    text.resize(CELL_WIDTH, ' ');
    return text;
}

void show_cursor(const TextEditor& e, bool on) {
    if (!e.on_screen()) return;
    if (on)
        show_highlighted(e.cell_column(), e.cell_row(), cell_text(e));
    else
        show_plain(e.cell_column(), e.cell_row(), cell_text(e));
}

int first_existing_line(const TextEditor& e) {
    for (int n = e.first; n < e.first + e.shown; ++n)
        if (e.exists(n)) return n;
    return POSITION_LINE;
}

// Keeps the cursor's line on the page shown: the page moves to it.
void keep_on_page(TextEditor& e) {
    if (e.line == POSITION_LINE || e.on_screen()) return;
    e.first = std::clamp(e.line - (e.line < e.first ? 0 : e.shown - 1), 0, std::max(0, hull.total_line_count - 1));
    draw_table(e);
}

void move_up(TextEditor& e) {
    int n = e.line - 1;
    while (n >= 0 && !e.exists(n)) --n;
    e.line = n < 0 ? POSITION_LINE : n;
}

void move_down(TextEditor& e) {
    for (int n = e.line + 1; n < hull.total_line_count; ++n)
        if (e.exists(n)) {
            e.line = n;
            return;
        }
}

void page(TextEditor& e, int lines) {
    e.first = std::clamp(e.first + lines, 0, std::max(0, hull.total_line_count - 1));
    draw_table(e);
    if (e.line != POSITION_LINE && !e.on_screen()) e.line = first_existing_line(e);
}

// A section position is kept only strictly between its neighbours (those that exist).
bool position_fits(int s, float p) {
    if (s > 0 && !(p > hull.section_x[s - 1])) return false;
    if (s + 1 < hull.section_count && !(p < hull.section_x[s + 1])) return false;
    return true;
}

// Rewrites a column's values from a line down: followers of an offset may have moved.
void rewrite_column_below(const TextEditor& e, int column, int line) {
    const char* format = column == 0 ? "%8.4f" : "%15.4f";
    const int start = column == 0 ? LEFT + 3 : LEFT + 3 + COLUMN_STEP * column - 7;
    for (int n = line; n < e.first + e.shown; ++n)
        if (n >= e.first && e.exists(n)) text_at(start, n - e.first + FIRST_LINE_ROW, formatted(format, cell_value(e, column, n)));
}

void store(const TextEditor& e, float value) {
    const int n = e.line;
    if (n == POSITION_LINE) {
        const float p = value * settings.x_direction;
        if (position_fits(e.s, p)) hull.section_x[e.s] = p;
        return;
    }
    switch (e.column) {
        case 0: set_offset_with_followers(OffsetArray::lateral, e.s, n, value); break;
        case 1: set_offset_with_followers(OffsetArray::vertical, e.s, n, value * settings.z_sign); break;
        case 2: hull.y_control[n][e.s] = value; break;
        default: hull.z_control[n][e.s] = value; break;
    }
}

// The entry of the current cell, the key that started it read again as its first character.
void enter_cell(TextEditor& e, int key) {
    if (key != 0) push_key(key);
    float value = cell_value(e, e.column, e.line);
    const int column = e.cell_column(), row = e.cell_row();
    if (enter_real(value, ENTRY_WIDTH, column, row) != NumberEntry::stored) {
        text_at(column, row, formatted("%8.4f", cell_value(e, e.column, e.line)) + " ");
        return;
    }
    store(e, value);
    if (e.line == POSITION_LINE && cell_value(e, 0, POSITION_LINE) != value) e.position_shown = formatted("%8.4f", value);
    text_at(column, row, formatted("%8.4f", e.line == POSITION_LINE ? value : cell_value(e, e.column, e.line)) + " ");
    if (e.line != POSITION_LINE && e.column < 2) rewrite_column_below(e, e.column, e.line + 1);
}

// A left click: the cell under the pointer, or nothing left of the table.
bool pick_cell(TextEditor& e) {
    const int column = mouse.last_click_x / std::max(1, current_device.cell_width);
    const int row = mouse.last_click_y / std::max(1, current_device.cell_height);
    if (column < CLICK_FIRST_COLUMN) return false;
    // Clamped after the page offset, so that a click below the table after PgDn stays on the lines.
    int n = std::min(row - FIRST_LINE_ROW, hull.total_line_count - 1) + e.first;
    if (n >= hull.total_line_count) n = hull.total_line_count - 1;
    if (row - FIRST_LINE_ROW < 0) n = POSITION_LINE;
    if (n != POSITION_LINE && !e.exists(n)) return false;
    e.line = n;
    e.column = std::min((column - CLICK_FIRST_COLUMN) / COLUMN_STEP, 3);
    return true;
}

// One key: false when the editor is to be left.
bool handle_key(TextEditor& e, int key) {
    switch (key) {
        case KEY_ESCAPE: return false;
        case KEY_UP: move_up(e); break;
        case KEY_DOWN: move_down(e); break;
        case KEY_LEFT: e.column = std::max(0, e.column - 1); break;
        case KEY_RIGHT: e.column = std::min(3, e.column + 1); break;
        case KEY_PGUP: page(e, -PAGE_LINES); break;
        case KEY_PGDN: page(e, PAGE_LINES); break;
        default:
            if (key == KEY_ENTER && last_read_was_click()) {
                if (pick_cell(e)) enter_cell(e, 0);
            } else if (key > 0 && key < 256) {
                enter_cell(e, key);
            }
    }
    keep_on_page(e);
    return true;
}

}  // namespace

void edit_section_text(int s) {
    TextEditor e;
    e.s = s;
    e.shown = std::max(0, std::min<int>(hull.total_line_count, text_rows() - 8));
    draw_table(e);
    e.line = first_existing_line(e);
    show_pointer();
    for (;;) {
        show_cursor(e, true);
        const int key = get_key();
        show_cursor(e, false);
        if (!handle_key(e, key)) break;
    }
    hide_pointer();
    clear_drawing_area();
}
