// Zoom: a box chosen on the screen with the arrow keys or the mouse becomes the window in which
// the last view is drawn again.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "platform/host.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/pull_down.h"
#include "views/commands/view_commands.h"
#include "views/commands/zoom_box.h"
#include "views/view_transform.h"

namespace {

constexpr int BOX_COLOUR = 15;

struct Box {
    int x[2], y[2];  // corner 0 and the opposite corner 1, in pixels
};

void xor_box(const Box& b) {
    push_pointer_hidden();
    xor_frame_rect(std::min(b.x[0], b.x[1]), std::min(b.y[0], b.y[1]), std::max(b.x[0], b.x[1]),
                   std::max(b.y[0], b.y[1]), BOX_COLOUR);
    pop_pointer();
}

// Moves one corner, never past the edges of the drawing area; the box is redrawn.
void move_corner(Box& b, int corner, int x, int y) {
    const DeviceState& d = current_device;
    xor_box(b);
    b.x[corner] = std::clamp(x, d.area_left, d.area_right);
    b.y[corner] = std::clamp(y, d.area_top, d.area_bottom);
    xor_box(b);
}

int nearest_corner(const Box& b, int x, int y) {
    const long d0 = std::labs(long(b.x[0] - x)) + std::labs(long(b.y[0] - y));
    const long d1 = std::labs(long(b.x[1] - x)) + std::labs(long(b.y[1] - y));
    return d1 < d0 ? 1 : 0;
}

// A device pixel back to world co-ordinates of the last drawing (the inverse of the scaling).
float world_u(float column) {
    const ViewSettings& vs = view_settings;
    return (column - float(current_device.viewport_x) - vs.offset_x) / vs.scale_x;
}
float world_v(float row) {
    const ViewSettings& vs = view_settings;
    return (float(current_device.viewport_height) - row - vs.offset_y) / vs.scale_y;
}

// The box, widened along its shorter side about its centre to the area's proportions, becomes the
// window.
void take_box(const Box& b) {
    const DeviceState& d = current_device;
    set_viewport(true);
    const float aspect = float(d.area_right - d.area_left) / float(std::max(1, d.area_bottom - d.area_top));
    float left = float(std::min(b.x[0], b.x[1])), right = float(std::max(b.x[0], b.x[1]));
    float top = float(std::min(b.y[0], b.y[1])), bottom = float(std::max(b.y[0], b.y[1]));
    const float cx = (left + right) / 2.0f, cy = (top + bottom) / 2.0f;
    float width = right - left, height = bottom - top;
    if (width < aspect * height)
        width = aspect * height;
    else
        height = width / aspect;
    left = cx - width / 2.0f, right = cx + width / 2.0f;
    top = cy - height / 2.0f, bottom = cy + height / 2.0f;
    ViewSettings& vs = view_settings;
    vs.window_x_min = world_u(left);
    vs.window_x_max = world_u(right);
    vs.window_y_min = world_v(bottom);
    vs.window_y_max = world_v(top);
    set_viewport(false);
}

void restore_fitted_window() {
    ViewSettings& vs = view_settings;
    vs.window_x_min = vs.saved_window[0];
    vs.window_x_max = vs.saved_window[1];
    vs.window_y_min = vs.saved_window[2];
    vs.window_y_max = vs.saved_window[3];
}

// The corner the arrow keys move, and how far.
bool arrow_move(Box& b, int corner, int key) {
    const DeviceState& d = current_device;
    const int step_x = std::max(1, (d.area_right - d.area_left) / 88);
    const int step_y = std::max(1, (d.area_bottom - d.area_top) / 66);
    int dx = 0, dy = 0;
    switch (key) {
    case KEY_LEFT: dx = -step_x; break;
    case KEY_RIGHT: dx = step_x; break;
    case KEY_UP: dy = -step_y; break;
    case KEY_DOWN: dy = step_y; break;
    default: return false;
    }
    move_corner(b, corner, b.x[corner] + dx, b.y[corner] + dy);
    return true;
}

// Drags the corner nearest the pointer while the left button is held.
void drag_corner(Box& b, int x, int y) {
    const int corner = nearest_corner(b, x, y);
    move_corner(b, corner, x, y);
    for (;;) {
        int mx = x, my = y;
        const int buttons = mouse_state(mx, my);
        if (!(buttons & LEFT_BUTTON)) return;
        if (mx != b.x[corner] || my != b.y[corner]) move_corner(b, corner, mx, my);
        host().wait_for_input();
    }
}

enum class Outcome { take, restore };

Outcome choose_box(Box& b) {
    int corner = 1;
    bool dragged = false;
    for (;;) {
        if (key_waiting()) {
            const int key = get_key();
            if (key == KEY_ENTER) return Outcome::take;
            if (key == KEY_ESCAPE) return dragged ? Outcome::take : Outcome::restore;
            if (key == KEY_TAB) corner = 1 - corner;
            arrow_move(b, corner, key);
            continue;
        }
        int x = 0, y = 0;
        const int buttons = mouse_state(x, y);
        if (buttons & LEFT_BUTTON) {
            drag_corner(b, x, y);
            dragged = true;
            continue;
        }
        if (buttons & RIGHT_BUTTON) {
            wait_buttons_released();
            return dragged ? Outcome::take : Outcome::restore;
        }
        host().wait_for_input();
    }
}

// The views a zoom box can enlarge. The general orthogonal view draws three views at one scale
// and has no single window to zoom.
bool zoomable(CommandHandler command) {
    for (CommandHandler view : {view_top, view_elevation, view_end_elevation, view_full_perspective,
                                view_port_perspective, view_starboard_perspective})
        if (command == view) return true;
    return false;
}

}  // namespace

void choose_zoom_window() {
    const DeviceState& d = current_device;
    const int w = d.area_right - d.area_left, h = d.area_bottom - d.area_top;
    Box b{{d.area_left + w / 4, d.area_right - w / 4}, {d.area_top + h / 4, d.area_bottom - h / 4}};
    xor_box(b);
    const Outcome outcome = choose_box(b);
    xor_box(b);
    if (outcome == Outcome::take)
        take_box(b);
    else
        restore_fitted_window();
}

void view_zoom() {
    // The box is mapped through the scale of the last drawing, which is the last command's view
    // only while that command is the one last chosen: any other command (a plot, a file read)
    // may have drawn since, or changed the design.
    const CommandHandler view = last_command;
    if (!zoomable(view)) return;
    if (!is_screen_slot(current_device.slot)) return;
    choose_zoom_window();
    view_settings.refit = 0;
    view();
    view_settings.refit = 1;
}
