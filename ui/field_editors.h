// The in-place editors under the dialog fields: text, integer, real, yes/no and index lists.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/key_reader.h"

// Edits the text in a field `width` cells wide at (column, row): trailing blanks are stripped, the
// first printable key replaces the whole old text, later ones are appended up to max_length,
// Backspace removes the last character; a text longer than the field shows its end. Enter, Tab,
// a click and every extended key end the entry with 1; Escape ends it with 0, blanks the field
// and empties the text. The ending key is left in last_key. Letters are upper-cased unless
// `letters` keeps them as typed (names and paths).
int edit_text(std::string& text, int max_length, int width, int column, int row,
              KeyCase letters = KeyCase::upper);

// How a number entry ended.
enum class NumberEntry {
    stored,        // the number typed is stored, or the value was passed over and kept whole
    blank,         // the text was emptied: the old value is shown again and kept
    escaped,       // Escape: the old value is shown again (without the pause of the others) and kept
    unreadable,    // the text is not wholly a number: the old value is shown again and kept
    out_of_range,  // a number the variable cannot hold (not finite, or past 16 bits)
};

// Edits a real. The field shows the value as format_real gives it, or, when that is wider than
// the field, as format_real_within fits it; the text edited is the whole format_real text. A text
// must be a number and nothing else, blanks around it aside.
NumberEntry enter_real(float& value, int width, int column, int row);
// Edits a 16-bit integer the same way.
NumberEntry enter_integer(int16_t& value, int width, int column, int row);
// The message for an entry that stored nothing and is to be said; nullptr for the others.
const char* refused_entry_message(NumberEntry entry);

inline constexpr const char* NOT_A_NUMBER_MESSAGE = "NOT A NUMBER";
inline constexpr const char* NUMBER_OUT_OF_RANGE_MESSAGE = "VALUE OUT OF RANGE";

// enter_real and enter_integer as 1 when a number was stored (or kept whole), 0 otherwise.
int edit_real(float& value, int width, int column, int row);
int edit_integer(int16_t& value, int width, int column, int row);

// Edits a Y/N flag shown at (column, row): 'Y' and 'N' set it and editing goes on, a click on the
// cell toggles it; Tab, Enter, a click elsewhere and extended keys end; Escape restores the
// starting value and ends. Returns the final value; the ending key is in last_key.
int16_t edit_yes_no(int column, int row, int16_t value);

// Edits a list of section or line numbers ("ALL", "NONE", 1,3,5:9) and sets one flag per
// number; 1 when the list was accepted. A list with another character shows
// "IMPROPER CHARACTER IN INPUT" and leaves the flags as they were.
int edit_index_list(int column, int row, int width, std::span<int16_t> flags, std::string& text);

// The text a field of `width` cells shows for a value: its end when it is longer than the field
// (less one cell for the cursor while editing).
std::string field_view(const std::string& text, int width, bool editing);
// Writes the value into the field's cells, blanking the rest of them.
void show_field(const std::string& text, int width, int column, int row);
// A number's field: the value fitted to the field's width.
void show_real_field(float value, int width, int column, int row);
void show_integer_field(int value, int width, int column, int row);
