// The mouse over the host's pointer: the XOR arrow, the visibility stack, menu-bar clicks.
#include "ui/mouse.h"

#include <cmath>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "devices/text_cells.h"
#include "platform/host.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"

MouseState mouse;

namespace {

// Drawing the same XOR arrow twice at one spot restores the pixels. That is why pointer_shown and
// the remembered position must match the screen, or a stale arrow is left behind.
void xor_pointer(int x, int y) {
    for (std::size_t r = 0; r < POINTER_SHAPE.size(); ++r) xor_pixel_row(x, y + int(r), POINTER_SHAPE[r]);
}

}  // namespace

void reset_mouse_for_tests() { mouse = MouseState{}; }

bool mouse_present() { return settings.mouse != 0; }

// The pointer is erased before the host is asked, so a switch to no mouse leaves no arrow drawn.
void mouse_init() {
    hide_pointer();
    if (!host().mouse_available()) settings.mouse = 0;
    if (!mouse_present()) return;
    host().show_system_pointer(false);
    mouse_place(0, 0);
}

void show_pointer() {
    if (!mouse_present() || mouse.pointer_shown) return;
    const MouseReading m = host().mouse();
    mouse.pointer_x = m.x;
    mouse.pointer_y = m.y;
    xor_pointer(m.x, m.y);
    mouse.pointer_shown = true;
}

void hide_pointer() {
    if (!mouse.pointer_shown) return;
    xor_pointer(mouse.pointer_x, mouse.pointer_y);
    mouse.pointer_shown = false;
}

// Pushes and pops nest: each pop restores the state saved by its matching push, and a pop with
// nothing saved does nothing.
void push_pointer_hidden() {
    mouse.visibility_stack.push_back(mouse.pointer_shown);
    hide_pointer();
}

void pop_pointer() {
    if (mouse.visibility_stack.empty()) return;
    const bool shown = mouse.visibility_stack.back();
    mouse.visibility_stack.pop_back();
    if (shown) show_pointer();
}

// The arrow is erased at its old spot before the move and redrawn at the new one, only if it was
// showing.
void mouse_place(int x, int y) {
    if (!mouse_present()) return;
    const bool shown = mouse.pointer_shown;
    hide_pointer();
    host().place_mouse(x, y);
    if (shown) show_pointer();
}

// The middle button alone becomes the left. In any mix, the middle is dropped by the second mask:
// middle plus right gives right.
int mouse_state(int& x, int& y) {
    if (!mouse_present()) return 0;
    const MouseReading m = host().mouse();
    x = m.x;
    y = m.y;
    int buttons = m.buttons & (LEFT_BUTTON | RIGHT_BUTTON | MIDDLE_BUTTON);
    if (buttons == MIDDLE_BUTTON) buttons = LEFT_BUTTON;
    buttons &= LEFT_BUTTON | RIGHT_BUTTON;
    // A pointer that moved is erased where it was drawn and redrawn at the host's current
    // position.
    if (mouse.pointer_shown && (m.x != mouse.pointer_x || m.y != mouse.pointer_y)) {
        hide_pointer();
        show_pointer();
    }
    if (buttons) {
        mouse.last_click_x = x;
        mouse.last_click_y = y;
    }
    // A left press on the top text row comes back as the right button and queues the title's
    // letter and four Escapes. With 8-pixel cells a title spans 48 pixels, so x 100 gives group 2,
    // 'V'.
    if ((buttons & LEFT_BUTTON) && y < current_device.cell_height) {
        buttons = RIGHT_BUTTON;
        const int group = x / (TITLE_CELLS * current_device.cell_width);
        if (group >= 0 && group < 10)
            set_pending_keys({TITLE_LETTERS[group], KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
    }
    return buttons;
}

void set_mouse_range(int columns, int rows) { host().set_mouse_range(0, columns, 0, rows); }

// With a speed of 1, a 640 by 480 screen gives ratios of 10 and 10. Setting 2 keeps the pointer 17
// by 29 pixels from the right and bottom edges; any other setting keeps it 9 by 15.
void apply_mouse_settings() {
    if (!mouse_present()) return;
    const DeviceState& d = current_device;
    const float speed = settings.mouse_speed > 0.0f ? settings.mouse_speed : 1.0f;
    mouse.mickeys_x = int(std::lround((6400.0 / d.width) / speed));
    mouse.mickeys_y = int(std::lround((4800.0 / d.height) / speed));
    const bool narrow = settings.mouse == 2;
    set_mouse_range(d.width - (narrow ? 17 : 9), d.height - (narrow ? 29 : 15));
}

void wait_buttons_released() {
    int x = 0, y = 0;
    while (mouse_state(x, y) != 0) host().wait_for_input();
}

// Waiting for release first keeps a button still held from counting as the click.
void wait_click() {
    wait_buttons_released();
    int x = 0, y = 0;
    while (!key_waiting() && mouse_state(x, y) == 0) host().wait_for_input();
}

// With 16-pixel cells, y 100 is cell row 6; with first_row 4 that gives r 2. With per_row 3 and c
// 1, the index is 7. An index at or past count is ignored and the wait goes on. A waiting key ends
// it with -1 and is not taken.
int grid_choice(int first_row, int cell_columns, int per_row, int count) {
    wait_buttons_released();
    const int cw = current_device.cell_width, ch = current_device.cell_height;
    while (!key_waiting()) {
        int x = 0, y = 0;
        const int buttons = mouse_state(x, y);
        if (buttons == 0) {
            host().wait_for_input();
            continue;
        }
        wait_buttons_released();
        const int r = y / ch - first_row;
        if (buttons & RIGHT_BUTTON || r < 0) {
            push_key(KEY_ESCAPE);
            return -1;
        }
        const int c = std::max(0, (x / cw - text_cells.line_start_column) / std::max(1, cell_columns));
        const int index = r * per_row + c;
        if (index < count) return index;
    }
    return -1;
}

// Any mix that includes the left button gives 13.
int button_key(int buttons) { return buttons & LEFT_BUTTON ? KEY_ENTER : KEY_ESCAPE; }
