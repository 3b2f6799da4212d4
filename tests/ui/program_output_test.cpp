// A Run-menu program's output cut into the lines its window shows.
#include <gtest/gtest.h>

#include "ui/program_output.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ProgramOutput, OutputBecomesScreenLines) {
    const struct {
        const char* what;
        std::string output;
        int width, rows;
        Lines lines;
    } cases[] = {
        {"nothing", "", 10, 5, {}},
        {"only blank lines", "\n  \n\n", 10, 5, {}},
        {"no final newline", "one\ntwo", 10, 5, {"one", "two"}},
        {"blank lines inside kept", "one\n\ntwo\n\n\n", 10, 5, {"one", "", "two"}},
        {"carriage returns dropped", "dos\r\nend\r\n", 10, 5, {"dos", "end"}},
        {"tabs to multiples of 8", "a\tb\n12345678\tc\n", 20, 5, {"a       b", "12345678        c"}},
        {"control characters left out", "be\x07l\x1b[0ml\n", 10, 5, {"bel[0ml"}},
        {"long lines wrapped", "abcdefghij\n", 4, 5, {"abcd", "efgh", "ij"}},
        {"the last rows kept", "1\n2\n3\n4\n5\n", 10, 2, {"4", "5"}},
        {"wrapped pieces count as rows", "abcdef\n", 2, 2, {"cd", "ef"}},
    };
    // width is the columns a row holds and rows is how many rows are kept. Blank lines at the end
    // are dropped and blank lines between are kept. A tab pads to the next multiple of 8, so
    // "a\tb" puts b at column 8. Wrapped pieces count as rows, so "abcdef" at width 2 makes three
    // pieces and keeps the last two.
    for (const auto& c : cases) EXPECT_EQ(program_output_lines(c.output, c.width, c.rows), c.lines) << c.what;
}

}  // namespace
