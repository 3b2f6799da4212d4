// Text on the graphics screen: writing at the text position with the hot-letter '&', formatted
// numbers, inverse highlighting, the input cursor cell, and the prompt line of the editors.
#pragma once

#include <string_view>

// The text position: cells from the top left; "\n" returns to the line start column.
void set_text_position(int column, int line);
void set_line_start_column(int column);

void text_at(int column, int line, std::string_view text);
void text_at_column(int column, std::string_view text);
// Writes at the text position: '&' is not shown and puts the next character in the hot-letter
// colour on colour screens; "\n" starts the next line; other characters outside blank to '~' are
// ignored. The mouse pointer is hidden meanwhile.
void write_text(std::string_view text);

// Writes the text exactly as written, '&' included (a value typed, a help page): one cell per
// character from blank to '~', the others left out. The mouse pointer is hidden meanwhile.
void text_as_written_at(int column, int line, std::string_view text);
// Characters text_as_written_at shows.
int written_length(std::string_view text);

// A number formatted (at most 81 characters) and written. A real that is not finite raises the
// floating-point error instead of being shown.
void text_at_int(int column, int line, const char* format, int value);
void text_int(int column, const char* format, int value);
void text_at_real(int column, int line, const char* format, double value);
void text_real(int column, const char* format, double value);

// Frames the one cell that is the field editors' input cursor; drawn by XOR, so a second call at
// the same cell removes it.
void mark_cell(int column, int line);
// The text in inverse video: its cells inverted, the text written, and inverted again.
void text_inverted(int column, int line, std::string_view text);
// Displayed characters: blank to '~', '&' not counted.
int shown_length(std::string_view text);

// The first text row and column that the drawing area's frame leaves free inside it, and the
// column its right border runs through: text written in the area stays between them.
int frame_inside_row();
int frame_right_column();

// A prompt on row 2 of the message field: the rest of its 58 columns blanked, the text position
// left just after the prompt.
void show_prompt(std::string_view text);
