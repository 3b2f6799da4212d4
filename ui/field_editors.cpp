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
    text_as_written_at(column, row, shown);  // a value shows an '&' as typed
}

namespace {

// edit_text, telling whether a key changed the text (Backspace or a printable key). Until the
// first key, the field shows `untouched` when one is given instead of the end of the text.
int edit_text_noting(std::string& text, int max_length, int width, int column, int row, KeyCase letters,
                     bool& changed, const std::string* untouched = nullptr) {
    strip_trailing_blanks(text);
    bool fresh = true;
    changed = false;
    for (;;) {
        const std::string view = fresh && untouched ? *untouched : field_view(text, width, true);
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

// A number's text is edited whole: cut to a narrow field, a value passed over would change. Until
// the first key the field shows the number fitted to it, as it shows when not edited.
NumberEntry edit_number_text(std::string& text, const std::string& fitted, int width, int max_length, int column,
                             int row, bool& typed) {
    if (!edit_text_noting(text, max_length, width, column, row, KeyCase::upper, typed, &fitted))
        return NumberEntry::escaped;
    return is_blank(text) ? NumberEntry::blank : NumberEntry::stored;
}

// A number read from the whole text; anything after it but blanks makes the text unreadable.
template <class T, class Read>
NumberEntry read_whole(const std::string& text, T& read, Read scan_number) {
    NumberScanner scan(text);
    const ScanResult r = scan_number(scan, read);
    if (r == ScanResult::not_finite) return NumberEntry::out_of_range;
    if (r != ScanResult::ok || !scan.at_end()) return NumberEntry::unreadable;
    return NumberEntry::stored;
}

// The value shown again after an entry that stored nothing, long enough to be seen. Not after
// Escape: the dialog closes at once, and its box must not linger on the screen meanwhile.
void pause_after(NumberEntry entry) {
    if (entry != NumberEntry::stored && entry != NumberEntry::escaped) wait_centiseconds(REDISPLAY_PAUSE);
}

}  // namespace

int edit_text(std::string& text, int max_length, int width, int column, int row, KeyCase letters) {
    bool changed = false;
    return edit_text_noting(text, max_length, width, column, row, letters, changed);
}

void show_real_field(float value, int width, int column, int row) {
    show_field(format_real_within(value, width), width, column, row);
}

void show_integer_field(int value, int width, int column, int row) {
    show_field(format_integer_within(value, width), width, column, row);
}

NumberEntry enter_real(float& value, int width, int column, int row) {
    std::string text = format_real(value);
    bool typed = false;
    NumberEntry entry = edit_number_text(text, format_real_within(value, width), width, 80, column, row, typed);
    // A value passed over keeps every digit, not just the four decimals the field shows.
    if (entry == NumberEntry::stored && typed) {
        float read = 0.0f;
        entry = read_whole(text, read, [](NumberScanner& s, float& v) { return s.read_real(v); });
        if (entry == NumberEntry::stored) value = read;
    }
    show_real_field(value, width, column, row);
    pause_after(entry);
    return entry;
}

NumberEntry enter_integer(int16_t& value, int width, int column, int row) {
    std::string text = integer_text(value);
    bool typed = false;
    NumberEntry entry = edit_number_text(text, format_integer_within(value, width), width, 40, column, row, typed);
    if (entry == NumberEntry::stored && typed) {
        int read = 0;
        entry = read_whole(text, read, [](NumberScanner& s, int& v) { return s.read_int(v); });
        if (entry == NumberEntry::stored && (read < INT16_MIN || read > INT16_MAX)) entry = NumberEntry::out_of_range;
        if (entry == NumberEntry::stored) value = int16_t(read);
    }
    show_integer_field(value, width, column, row);
    pause_after(entry);
    return entry;
}

const char* refused_entry_message(NumberEntry entry) {
    switch (entry) {
    case NumberEntry::unreadable: return NOT_A_NUMBER_MESSAGE;
    case NumberEntry::out_of_range: return NUMBER_OUT_OF_RANGE_MESSAGE;
    default: return nullptr;
    }
}

int edit_real(float& value, int width, int column, int row) {
    return enter_real(value, width, column, row) == NumberEntry::stored ? 1 : 0;
}

int edit_integer(int16_t& value, int width, int column, int row) {
    return enter_integer(value, width, column, row) == NumberEntry::stored ? 1 : 0;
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
