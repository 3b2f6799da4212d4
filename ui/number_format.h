// Numbers as the fields and reports show them: the field format and the report printers' texts.
#pragma once

#include <string>

// "%.4f" without trailing zeros or a trailing decimal point: 2.5000 gives 2.5, 3.0000 gives 3.
std::string format_real(double value);

// A field's number as it fits `width` cells and still reads as the same number: the field format
// when it fits; else fewer decimals; else the exponent form ("1.2346e+05", then without the
// exponent's '+' and leading zeros, "1.2e5"), with as many digits as fit; a field too narrow
// for even that shows '*' in every cell rather than part of the number.
std::string format_real_within(double value, int width);
// An integer the same way: "%d" when it fits, else its exponent form, else the '*' cells.
std::string format_integer_within(int value, int width);

// The texts the number printers hand to the output device: "%*.*f", "%*d" and "%*ld".
std::string format_print_real(double value, int decimals, int width);
std::string format_print_integer(int value, int width);
std::string format_print_long(long value, int width);

// Summary columns end at this many columns right of the text area's left edge.
constexpr int VALUE_COLUMN_END = 43;

// A summary value: "%20.4e " when |value| > 100000 or 0 < |value| < 0.1, otherwise "%20.3f ",
// without the leading blanks (the trailing blank stays).
std::string format_value_column(double value);
// The column where that text starts so that its last character falls at left_edge + 43.
int value_column_start(const std::string& text, int left_edge);
