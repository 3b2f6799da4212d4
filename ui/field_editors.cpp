// Field editors: text entry with its cursor cell, numbers read from the text, Y/N flags, lists.
#include "ui/field_editors.h"

#include <algorithm>
#include <cstdio>

#include "core/number_scanner.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "ui/index_list.h"
#include "ui/key_codes.h"
#include "ui/menu_choice.h"
#include "ui/message_box.h"
#include "ui/mouse.h"
#include "ui/number_format.h"
#include "ui/text_output.h"

namespace {

// How long a refused number's old value shows before the dialog goes on, in hundredths.
constexpr long long REDISPLAY_PAUSE = 30;

bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

void strip_trailing_blanks(std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
}

bool printable(int key) { return key >= 32 && key <= 126; }

// The old value shown again after an entry that stored nothing.
void show_old(const std::string& text, int width, int column, int row) {
    show_field(text, width, column, row);
    wait_centiseconds(REDISPLAY_PAUSE);
}

std::string integer_text(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

}  // namespace

std::string field_view(const std::string& text, int width, bool editing) {
    const int room = std::max(1, editing ? width - 1 : width);
    return int(text.size()) > room ? text.substr(text.size() - std::size_t(room)) : text;
}

void show_field(const std::string& text, int width, int column, int row) {
    std::string shown = field_view(text, width, false);
    shown.resize(std::size_t(std::max(width, 0)), ' ');
    // Cell by cell rather than through write_text: a value shows an '&' as typed.
    push_pointer_hidden();
    for (std::size_t k = 0; k < shown.size(); ++k) draw_cell_character(column + int(k), row, shown[k], TEXT_COLOUR);
    pop_pointer();
}

namespace {

// edit_text, telling whether a key changed the text (Backspace or a printable key).
int edit_text_noting(std::string& text, int max_length, int width, int column, int row, KeyCase letters,
                     bool& changed) {
    strip_trailing_blanks(text);
    bool fresh = true;
    changed = false;
    for (;;) {
        const std::string view = field_view(text, width, true);
        show_field(view, width, column, row);
        const int cursor = column + std::min(int(view.size()), std::max(width - 1, 0));
        mark_cell(cursor, row);
        const int key = get_key(letters);
        mark_cell(cursor, row);
        if (key == KEY_ESCAPE) {
            text.clear();
            show_field("", width, column, row);
            last_key = KEY_ESCAPE;
            return 0;
        }
        if (key == KEY_ENTER || key == KEY_TAB || key >= EXTENDED_OFFSET) {
            show_field(text, width, column, row);
            last_key = key;
            return 1;
        }
        if (key == KEY_BACKSPACE || printable(key)) changed = true;
        if (key == KEY_BACKSPACE) {
            fresh = false;
            if (!text.empty()) text.pop_back();
        } else if (printable(key)) {
            if (fresh) text.clear();
            fresh = false;
            if (int(text.size()) < max_length) text.push_back(char(key));
        }
    }
}

enum class Entry { unchanged, cancelled, typed };

// A number's text is edited whole: cut to a narrow field, a value passed over would change.
Entry edit_number_text(std::string& text, int width, int max_length, int column, int row) {
    bool changed = false;
    if (!edit_text_noting(text, max_length, width, column, row, KeyCase::upper, changed) || is_blank(text))
        return Entry::cancelled;
    return changed ? Entry::typed : Entry::unchanged;
}

}  // namespace

int edit_text(std::string& text, int max_length, int width, int column, int row, KeyCase letters) {
    bool changed = false;
    return edit_text_noting(text, max_length, width, column, row, letters, changed);
}

int edit_real(float& value, int width, int column, int row) {
    const std::string old = format_real(value);
    std::string text = old;
    const Entry entry = edit_number_text(text, width, 80, column, row);
    if (entry == Entry::cancelled) {
        show_old(old, width, column, row);
        return 0;
    }
    // A value passed over keeps every digit, not just the four decimals the field shows.
    if (entry == Entry::unchanged) return 1;
    NumberScanner scan(text);
    float read = 0.0f;
    if (scan.read_real(read) != ScanResult::ok) {
        show_old(old, width, column, row);
        return 0;
    }
    value = read;
    show_field(format_real(value), width, column, row);
    return 1;
}

int edit_integer(int16_t& value, int width, int column, int row) {
    const std::string old = integer_text(value);
    std::string text = old;
    const Entry entry = edit_number_text(text, width, 40, column, row);
    if (entry == Entry::cancelled) {
        show_old(old, width, column, row);
        return 0;
    }
    if (entry == Entry::unchanged) return 1;
    NumberScanner scan(text);
    int read = 0;
    if (scan.read_int(read) != ScanResult::ok || read < INT16_MIN || read > INT16_MAX) {
        show_old(old, width, column, row);
        return 0;
    }
    value = int16_t(read);
    show_field(integer_text(value), width, column, row);
    return 1;
}

int16_t edit_yes_no(int column, int row, int16_t value) {
    const int16_t start = value;
    for (;;) {
        text_at(column, row, value ? "Y" : "N");
        mark_cell(column, row);
        const int key = get_key();
        mark_cell(column, row);
        if (last_read_was_click()) {
            if (clicked_column() == column && clicked_line() == row) {
                value = value ? 0 : 1;
                continue;
            }
        } else if (key == 'Y' || key == 'N') {
            value = key == 'Y' ? 1 : 0;
            continue;
        } else if (key == KEY_ESCAPE) {
            value = start;
        } else if (key != KEY_TAB && key != KEY_ENTER && key < EXTENDED_OFFSET) {
            continue;
        }
        text_at(column, row, value ? "Y" : "N");
        last_key = key;
        return value;
    }
}

int edit_index_list(int column, int row, int width, std::span<int16_t> flags, std::string& text) {
    std::string typed = text;
    if (!edit_text(typed, 80, width, column, row)) return 0;
    if (!parse_index_list(typed, flags)) {
        message_box(IMPROPER_CHARACTER, false);
        return 0;
    }
    text = typed;
    return 1;
}
