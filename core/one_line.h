// Messages that must stay on one line of standard error, whatever they quote.
#pragma once

#include <string>

// The text with each line end or other control character as a blank: a message that quotes a
// path or an argument the user gave (which may hold any byte) or a message shown in a box
// (broken into lines) is still one line.
inline std::string one_line(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return text;
}
