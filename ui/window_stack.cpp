// The window stack: boxes over the screen with the areas they cover, and the help contexts.
#include "ui/window_stack.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/far_memory.h"
#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "platform/host.h"
#include "ui/highlight.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

namespace {

constexpr int FRAME_ROLE = 11;  // borders/cursor

// One open box. The covered pixels live in a registry block (the registry keeps the address of
// `saved`, so a level never moves while it is open); `covered` keeps the rest of the saved area.
struct Level {
    WindowBox box;
    FarBlock saved;
    SavedRect covered;
    bool takes_help = true;  // false for a box shown beside a command's dialogs (a list to read)
    ~Level() { release_far(saved.data); }
};

struct Stack {
    std::vector<int> contexts{0};  // one per level that takes part in the help, the menu bar's first
    std::vector<std::unique_ptr<Level>> windows;
};

// Never destroyed: a level still open when the program ends would otherwise give its block back
// to a registry that may already be gone.
Stack& stack = *new Stack;

struct PixelRect {
    int left, top, right, bottom;
};

PixelRect pixels_of(const WindowBox& b) {
    const int cw = current_device.cell_width, ch = current_device.cell_height;
    return {b.column * cw, b.row * ch, (b.column + b.columns) * cw - 1, (b.row + b.rows) * ch - 1};
}

// Saves the area under the box into the level's registry block; false when memory ran out.
bool save_area(Level& level) {
    const PixelRect p = pixels_of(level.box);
    SavedRect area = save_rect(p.left, p.top, p.right, p.bottom);
    if (!allocate_far(&level.saved, uint32_t(area.block.size()))) return false;
    std::memcpy(level.saved.data, area.block.data(), area.block.size());
    area.block.clear();
    area.block.shrink_to_fit();
    level.covered = std::move(area);
    return true;
}

void restore_area(const Level& level) {
    if (!level.saved.data) return;  // released by a restart: nothing left to put back
    SavedRect area = level.covered;
    const auto* bytes = static_cast<const uint8_t*>(level.saved.data);
    area.block.assign(bytes, bytes + level.saved.size);
    restore_rect(area);
}

void draw_frame(const WindowBox& b) {
    const PixelRect p = pixels_of(b);
    clear_rect(p.left, p.top, p.right, p.bottom);
    // Two lines, one and two pixels inside the edge.
    frame_rect(p.left + 1, p.top + 1, p.right - 1, p.bottom - 1, FRAME_ROLE);
    frame_rect(p.left + 2, p.top + 2, p.right - 2, p.bottom - 2, FRAME_ROLE);
}

}  // namespace

void clear_window_stack() {
    stack.windows.clear();
    stack.contexts.assign(1, 0);
}

int window_depth() { return int(stack.windows.size()); }

void set_help_context(int context) { stack.contexts.back() = context; }

int help_context(int level) {
    return level >= 0 && level < int(stack.contexts.size()) ? stack.contexts[std::size_t(level)] : 0;
}

WindowBox placed_box(int column, int row, int columns, int rows) {
    const Framebuffer& f = host().frame;
    WindowBox b{column, row, columns, rows};
    if (f.text_columns > 0) b.column = std::max(0, std::min(b.column, f.text_columns - columns));
    if (f.text_rows > 0) b.row = std::max(0, std::min(b.row, f.text_rows - rows));
    return b;
}

namespace {

int push_box(const WindowBox& box, int help, bool takes_help) {
    auto level = std::make_unique<Level>();
    level->takes_help = takes_help;
    level->box = placed_box(box.column, box.row, box.columns, box.rows);
    push_pointer_hidden();
    const bool saved = save_area(*level);
    if (saved) draw_frame(level->box);
    pop_pointer();
    if (!saved) return 0;
    stack.windows.push_back(std::move(level));
    if (takes_help) stack.contexts.push_back(help);
    return 1;
}

int written_width(const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& t : lines) widest = std::max(widest, written_length(t));
    return widest;
}

void write_lines(const std::vector<std::string>& lines) {
    const WindowBox b = top_box();
    for (std::size_t k = 0; k < lines.size(); ++k) text_as_written_at(b.column + 1, b.row + 1 + int(k), lines[k]);
}

}  // namespace

int open_box(const WindowBox& box, int help) { return push_box(box, help, true); }

void open_help_level(int help) {
    stack.windows.push_back(std::make_unique<Level>());  // covers nothing: closing restores nothing
    stack.contexts.push_back(help);
}

WindowBox top_box() { return stack.windows.empty() ? WindowBox{} : stack.windows.back()->box; }

int open_window(const std::vector<std::string>& texts, int column, int row, int highlighted) {
    int widest = 0;
    for (const std::string& t : texts) widest = std::max(widest, shown_length(t));
    if (!open_box({column, row, widest + 2, int(texts.size()) + 2}, std::max(highlighted, 0) + 1)) return 0;
    const WindowBox b = top_box();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (int(k) == highlighted)
            show_highlighted(b.column + 1, b.row + 1 + int(k), texts[k]);
        else
            text_at(b.column + 1, b.row + 1 + int(k), texts[k]);
    }
    return 1;
}

int open_text_window(const std::vector<std::string>& lines, int column, int row) {
    if (!open_box({column, row, written_width(lines) + 2, int(lines.size()) + 2}, 1)) return 0;
    write_lines(lines);
    return 1;
}

int open_side_window(const std::vector<std::string>& lines, int column, int row) {
    if (!push_box({column, row, written_width(lines) + 2, int(lines.size()) + 2}, 0, false)) return 0;
    write_lines(lines);
    return 1;
}

void close_window() {
    if (stack.windows.empty()) return;
    push_pointer_hidden();
    restore_area(*stack.windows.back());
    pop_pointer();
    discard_window();
}

void discard_window() {
    if (stack.windows.empty()) return;
    if (stack.windows.back()->takes_help) stack.contexts.pop_back();
    stack.windows.pop_back();
}

void reset_window_stack_for_tests() { clear_window_stack(); }
