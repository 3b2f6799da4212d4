// What a program run from the Run menu wrote, shown in a window when it ends.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* PROGRAM_OUTPUT_END = "Press any key";

// The output as screen lines at most `width` wide: tabs to the next multiple of 8, carriage
// returns and other control characters left out, long lines wrapped, trailing blank lines
// dropped; only the last `rows` lines are kept. Empty when the program wrote nothing visible.
std::vector<std::string> program_output_lines(const std::string& output, int width, int rows);

// The last screenful of the output in a window, then "Press any key"; the window closes at the
// key. Nothing is shown for a program that wrote nothing.
void show_program_output(const std::string& output);
