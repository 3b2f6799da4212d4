// Message boxes centred over the text area.
#include "ui/message_box.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "platform/host.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"

namespace {

// Opens the box for the message; 0 when it could not be opened.
int open_message(const std::string& text) {
    // Taking the first line's width is enough because message_lines pads every line to the
    // longest. With L 20 and w 30, the column is (20 - 30 + 78) / 2 - 1 = 33; with 25 text rows
    // and 3 lines, the row is 10.
    const std::vector<std::string> lines = message_lines(text);
    const int w = lines.empty() ? 0 : shown_length(lines.front());
    const int n = int(lines.size());
    const int column = (text_cells.line_start_column - w + 78) / 2 - 1;
    const int row = (host().frame.text_rows - n) / 2 - 1;
    return open_window(lines, column, row, -1);
}

}  // namespace

// Lines after the twentieth are dropped. For the last line, find gives npos, so end - start is
// huge and the min cuts it to 59 characters.
std::vector<std::string> message_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (int(lines.size()) < MESSAGE_LINES) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, std::min<std::size_t>(end - start, MESSAGE_LINE_WIDTH)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int w = 0;
    for (const std::string& l : lines) w = std::max(w, shown_length(l));
    for (std::string& l : lines) l.append(std::size_t(std::max(0, w - shown_length(l))), ' ');
    return lines;
}

// The key is only looked at, not taken, so it stays for the next read. Each wait is for the time
// left before the deadline.
void wait_or_click(long long centiseconds) {
    const long long end = clock_centiseconds() + centiseconds;
    int x = 0, y = 0;
    while (clock_centiseconds() < end) {
        if (mouse_state(x, y) != 0 || host().key_pending()) return;
        wait_centiseconds(end - clock_centiseconds());
    }
}

void message_box(const std::string& text, bool wait_for_key) {
    if (!wait_for_key) {
        message_box_for(text, MESSAGE_TIME);
        return;
    }
    // If the box cannot open, no key is awaited. Otherwise get_key takes the key that closes it.
    if (!open_message(text)) return;
    get_key();
    close_window();
}

void message_box_for(const std::string& text, long long centiseconds) {
    // Waiting for the buttons to be released first keeps the press that led here from closing the
    // box at once.
    if (mouse_present()) wait_buttons_released();
    if (!open_message(text)) return;
    wait_or_click(centiseconds);
    close_window();
}
