// The graphic section editor's mouse: the pointer's position shown in world units, key-bar clicks,
// and picking a point or control point and dragging it.
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "editing/commands/graphic_editor_state.h"
#include "platform/host.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"

namespace {

constexpr const char* KEY_BAR_LETTERS = "OCFDHRAUZ";  // the hot letters of the first nine items
constexpr int KEY_BAR_ITEM_COLUMNS = 5;
constexpr int KEY_BAR_ESCAPE_FROM = 45, KEY_BAR_END = 50;
constexpr long long POSITION_INTERVAL = 20;  // hundredths of a second between two displays

// The key a left click on the key bar (text rows 1 and 2 from the left edge) stands for: 0 for
// a part of the bar that stands for none, -1 for a click off the bar.
int key_bar_key(int x, int y) {
    const DeviceState& d = current_device;
    const int row = y / d.cell_height, k = x / d.cell_width - editor_left_column();
    if (row < 1 || row > 2 || k < 0) return -1;  // not on the bar
    if (k >= 1 && k < KEY_BAR_ESCAPE_FROM) return KEY_BAR_LETTERS[k / KEY_BAR_ITEM_COLUMNS];
    if (k >= KEY_BAR_ESCAPE_FROM && k < KEY_BAR_END) return KEY_ESCAPE;
    return 0;
}

// The picked line's point, or its curve's control point in Control mode.
WorldPoint picked_point(const GraphicEditor& e) {
    const int n = e.selected, s = e.section;
    if (e.mode == EditMode::control) return control_point(section_curve(s, n, carry_into(s, n)), n, s);
    return {hull.y_offset[n][s], hull.z_offset[n][s]};
}

void move_picked(const GraphicEditor& e, const WorldPoint& to) {
    if (e.mode == EditMode::control)
        place_control_point(e.section, e.selected, to.y, to.z);
    else
        place_point(e.section, e.selected, to.y, to.z);
}

// Each movement while the button is held moves the picked item to the pointer.
void drag(GraphicEditor& e, int x, int y) {
    for (;;) {
        int mx = x, my = y;
        if (!(mouse_state(mx, my) & LEFT_BUTTON)) return;
        if (mx != x || my != y) {
            toggle_section(e);
            move_picked(e, pixel_to_world(mx, my));
            toggle_section(e);
            show_selected_values(e);
            x = mx, y = my;
        }
        host().wait_for_input();
    }
}

void pick_and_drag(GraphicEditor& e, int x, int y) {
    const WorldPoint at = pixel_to_world(x, y);
    const int n = e.mode == EditMode::control ? nearest_control_point(e.section, e.line_count, at.y, at.z)
                                              : nearest_point(e.section, e.line_count, at.y, at.z);
    if (n < 0) {
        wait_buttons_released();
        return;
    }
    e.selected = n;
    const WorldPoint p = picked_point(e);
    int px = x, py = y;
    world_to_pixel(p.y, p.z, px, py);
    mouse_place(px, py);
    mouse_state(px, py);  // where the driver put it, inside its range
    drag(e, px, py);
}

// Shows where the pointer is once it has moved and the last display is more than the interval
// old; true when it waited for that instead (the caller looks again).
bool show_pointer_position(GraphicEditor& e, int x, int y) {
    if (x == e.shown_x && y == e.shown_y) return false;
    const long long since = clock_centiseconds() - e.shown_at;
    if (since <= POSITION_INTERVAL) {
        wait_centiseconds(POSITION_INTERVAL + 1 - since);
        return true;
    }
    const WorldPoint p = pixel_to_world(x, y);
    show_values(p.y, p.z * settings.z_sign);
    e.shown_x = x, e.shown_y = y;
    e.shown_at = clock_centiseconds();
    return false;
}

}  // namespace

int next_editor_key(GraphicEditor& e) {
    for (;;) {
        if (key_waiting()) return get_key();
        int x = 0, y = 0;
        const int buttons = mouse_state(x, y);
        if (buttons & RIGHT_BUTTON) {  // also a left click on the menu bar
            wait_buttons_released();
            return KEY_ESCAPE;
        }
        if (buttons & LEFT_BUTTON) {
            const int key = key_bar_key(x, y);
            if (key < 0) {
                pick_and_drag(e, x, y);
                continue;
            }
            wait_buttons_released();
            if (key > 0) return key;
            continue;
        }
        if (mouse_present() && show_pointer_position(e, x, y)) continue;
        host().wait_for_input();
    }
}
