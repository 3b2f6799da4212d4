// Message boxes: framed text centred over the text area, shown for a while or until a key.
#pragma once

#include <string>
#include <vector>

// How long a message stays, in hundredths of a second.
constexpr long long MESSAGE_TIME = 300;
constexpr int MESSAGE_LINE_WIDTH = 59;
constexpr int MESSAGE_LINES = 20;

// The lines of a message: split at "\n", each cut to 59 characters, at most 20, padded with
// blanks to the longest.
std::vector<std::string> message_lines(const std::string& text);

// Shows the message in a box at column (L - w + 78) / 2 - 1 and row (R - n) / 2 - 1 (L the line
// start column, R the text rows, w and n its width and lines). With wait_for_key it stays until a
// key (or click); otherwise until no mouse button is pressed and then for three seconds, ended
// early by a click or by a key typed meanwhile (the key is left for the next read).
void message_box(const std::string& text, bool wait_for_key);
// The same box shown for `centiseconds` (the help-file notice at start-up stays one second).
void message_box_for(const std::string& text, long long centiseconds);

// Waits up to `centiseconds`, ended early by a mouse button or a key typed meanwhile.
void wait_or_click(long long centiseconds);
