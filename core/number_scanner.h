// Reads numbers from text the way the hull and configuration files are laid out: white-space
// separated decimal numbers, with a failed read leaving the position at the offending item.
#pragma once

#include <cstddef>
#include <string_view>

enum class ScanResult {
    ok,
    not_a_number,  // the next item does not begin like a number; nothing consumed
    end_of_text,
    not_finite,    // a number outside the range of its type (or written as inf/nan)
};

class NumberScanner {
public:
    explicit NumberScanner(std::string_view text) : text_(text) {}

    ScanResult read_real(float& value);
    // width > 0 limits the characters taken (sign included), as a field width does.
    ScanResult read_int(int& value, int width = 0);
    // The rest of the current line (up to max characters, without its end); moves past the line end.
    std::string_view read_line(std::size_t max);
    // Moves to the start of the next line.
    void skip_line();
    bool at_end();
    // Characters consumed so far, so that a caller can go on reading the text after them.
    std::size_t position() const { return pos_; }

private:
    void skip_blanks();
    std::string_view text_;
    std::size_t pos_ = 0;
};
