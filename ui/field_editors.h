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

// Edits a real shown with format_real; 1 when a number was stored. A cancelled or blank entry
// shows the old value again (0.3 s) and gives 0; so does a text that is not a finite number.
int edit_real(float& value, int width, int column, int row);
// Edits a 16-bit integer; 1 when a number was stored. A number outside -32768..32767 is refused
// like one that cannot be read.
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
