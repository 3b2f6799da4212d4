// Summary values written on the text screen so that they end at a fixed column.
#pragma once

// The value formatted as format_value_column gives it, written on the current text line so that
// its last character (the trailing blank) falls at the line start column + 43; the text position
// is left just after it. When the `text_after` characters that follow would cross the drawing area's
// right border,
// the value stands as far left as they need. A value that is not finite raises the
// floating-point error.
void print_value_column(double value, int text_after = 0);
