// A Run-menu program's output in a text window: the last screenful, then "Press any key".
#include "ui/program_output.h"

#include <algorithm>

#include "platform/host.h"
#include "ui/key_reader.h"
#include "ui/window_stack.h"

namespace {

constexpr int TAB_WIDTH = 8;
// The window stands one cell in from the left, below the menu bar, and leaves the status line.
constexpr int OUTPUT_COLUMN = 1, OUTPUT_ROW = 1;
constexpr int ROWS_LEFT_FREE = 2;  // the status line and the row under it

// Splits one line of output into pieces of at most `width` screen characters.
void add_wrapped(std::vector<std::string>& lines, const std::string& line, int width) {
    if (line.empty()) {
        lines.emplace_back();
        return;
    }
    for (std::size_t at = 0; at < line.size(); at += std::size_t(width)) lines.push_back(line.substr(at, std::size_t(width)));
}

}  // namespace

std::vector<std::string> program_output_lines(const std::string& output, int width, int rows) {
    width = std::max(1, width);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has started that no newline has ended yet
    for (char ch : output) {
        if (ch == '\n') {
            add_wrapped(lines, line, width);
            line.clear();
            open = false;
            continue;
        }
        open = true;
        if (ch == '\t')
            line.append(std::size_t(TAB_WIDTH - int(line.size()) % TAB_WIDTH), ' ');
        else if (ch >= ' ' && ch <= '~')
            line.push_back(ch);
    }
    if (open) add_wrapped(lines, line, width);
    while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) lines.pop_back();
    if (rows >= 0 && int(lines.size()) > rows) lines.erase(lines.begin(), lines.end() - rows);
    return lines;
}

void show_program_output(const std::string& output) {
    const Framebuffer& f = host().frame;
    // Inside the frame: the output, a blank row and the closing line.
    const int width = f.text_columns - OUTPUT_COLUMN - 2;
    const int rows = f.text_rows - OUTPUT_ROW - ROWS_LEFT_FREE - 2 - 2;
    std::vector<std::string> lines = program_output_lines(output, width, rows);
    if (lines.empty()) return;
    lines.emplace_back();
    lines.emplace_back(PROGRAM_OUTPUT_END);
    if (!open_text_window(lines, OUTPUT_COLUMN, OUTPUT_ROW)) return;
    get_key();
    close_window();
}
