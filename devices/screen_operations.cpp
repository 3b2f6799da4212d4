// The screen devices' nine operations: pen moves and lines through the view transform, entering
// and leaving the graphics mode, colours and pen styles, and stroke text.
#include "devices/screen_operations.h"

#include <algorithm>
#include <vector>

#include "devices/graphics_device.h"
#include "devices/raster.h"
#include "devices/screen_rects.h"
#include "devices/stroke_font.h"
#include "geometry/quick_real.h"
#include "platform/host.h"
#include "views/view_transform.h"

namespace {

// Every operation below reads and writes the shared device state through this reference, so the
// pen position, text position and pen style carry over from one call to the next.
DeviceState& d = current_device;

// The colour count comes from the layout flags: 2 when monochrome, else 256 or 16. The host opens
// its screen with the device's size and cell size.
ScreenMode screen_mode() {
    const int colours = d.monochrome ? 2 : d.colour256 ? 256 : 16;
    return {d.width, d.height, d.cell_width, d.cell_height, colours};
}

// Joins the points of one stroke glyph with lines, from the text position.
void draw_glyph(const StrokeFont& font, int code) {
    // Stroke points are scaled from font units. A byte 0x3A gives x = 3 * 16 = 48 units of
    // area_width / 20480 and y = 10 - 16 = -6 units of area_height / 480 from the text position.
    const QuickReal x_scale = quick_div(view_settings.area_width, 20480.0f);
    const QuickReal y_scale = quick_div(view_settings.area_height, 480.0f);
    // The glyph's first point only places the pen; a zero byte lifts it again, so separate strokes
    // of one glyph are not joined.
    bool pen_lifted = true;
    int last_x = 0, last_y = 0;
    // Character code uses the bytes from index[code - 32] up to index[code - 31]. Callers must
    // keep code within 32 to 127 so both entries exist.
    for (int k = font.index[std::size_t(code - 32)]; k < font.index[std::size_t(code - 31)]; ++k) {
        const int b = font.bytes[std::size_t(k)];
        if (b == 0) {
            pen_lifted = true;
            continue;
        }
        const QuickReal u = quick_add(d.text_u, quick_mul(float((b >> 4) * 16), x_scale));
        const QuickReal v = quick_add(d.text_v, quick_mul(float((b & 15) - 16), y_scale));
        // text_u and text_v are already device reals, so glyph points skip the view transform. The
        // glyph never touches point_x, point_y or pen_is_up.
        const int x = device_column(u), y = device_row(v);
        if (!pen_lifted) draw_line(last_x, last_y, x, y);
        pen_lifted = false;
        last_x = x;
        last_y = y;
    }
}

}  // namespace

// A move puts the pen down without drawing, so the next screen_draw_to draws from here. Text drawn
// afterwards also starts here.
void screen_move_to(float u, float v) {
    d.pen_is_up = false;
    const DevicePoint p = world_to_device(u, v);
    d.text_u = p.u;
    d.text_v = p.v;
    d.point_x = device_column(p.u);
    d.point_y = device_row(p.v);
}

void screen_draw_to(float u, float v) {
    const DevicePoint p = world_to_device(u, v);
    d.text_u = p.u;
    d.text_v = p.v;
    const int x = device_column(p.u), y = device_row(p.v);
    // After a lift this point only moves the pen and puts it down again. Otherwise a line is drawn
    // from the previous device point.
    if (d.pen_is_up)
        d.pen_is_up = false;
    else
        draw_line(d.point_x, d.point_y, x, y);
    d.point_x = x;
    d.point_y = y;
}

void screen_draw_mapped_run(const float* du, const float* dv, const std::size_t* lifts, int lift_count, int count) {
    // These buffers are kept between calls, so a run only allocates when it is longer than any run
    // before it.
    static std::vector<int> xs, ys;
    static std::vector<unsigned char> joined;
    xs.resize(std::size_t(count)), ys.resize(std::size_t(count)), joined.resize(std::size_t(count));
    int lift = 0;
    for (int k = 0; k < count; ++k) {
        // Lifts must be in ascending order. Example: lifts {2} and count 4: points 0 and 1 draw,
        // pen_up runs before point 2 so it only moves, and point 3 draws.
        for (; lift < lift_count && lifts[lift] == std::size_t(k); ++lift) d.ops.pen_up();
        xs[std::size_t(k)] = device_column(du[k]), ys[std::size_t(k)] = device_row(dv[k]);
        // A point after a lifted pen only moves it; the others draw from the current point.
        joined[std::size_t(k)] = !d.pen_is_up;
        d.pen_is_up = false;
    }
    // The whole run is drawn in one call. If the pen was down before the run, its first point
    // joins the current point.
    draw_joined(d.point_x, d.point_y, xs.data(), ys.data(), joined.data(), count);
    // An empty run leaves the pen and text positions where they were.
    if (count > 0) {
        d.text_u = du[count - 1], d.text_v = dv[count - 1];
        d.point_x = xs[std::size_t(count - 1)], d.point_y = ys[std::size_t(count - 1)];
    }
    // Lifts at or past count still run, so a lift after the last point leaves the pen up for the
    // next call.
    for (; lift < lift_count; ++lift) d.ops.pen_up();
}

// Unlike hercules_open, this leaves pen_is_up as it was.
void screen_open() {
    host().open_screen(screen_mode());
    d.pen_style = PEN_NORMAL;
}

void screen_close() { host().close_screen(); }

void screen_clear() {
    // The interior is cleared one pixel inside the area first. The outline is then drawn on the
    // area's edge in colour 1 (monochrome) or 11.
    clear_rect(d.area_left + 1, d.area_top + 1, d.area_right - 1, d.area_bottom - 1);
    const int frame_colour = d.monochrome ? 1 : 11;
    frame_rect(d.area_left, d.area_top, d.area_right, d.area_bottom, frame_colour);
}

void screen_set_colour(int role) {
    if (d.monochrome) {
        // On two-colour screens the role selects the pen style, clamped to 0..PEN_THICK, and
        // drawing is always in colour 1.
        d.pen_style = std::clamp(role, 0, PEN_THICK);
        d.colour = 1;
    } else {
        d.pen_style = PEN_NORMAL;
        d.colour = role;
    }
}

void screen_pen_up() { d.pen_is_up = true; }

void screen_draw_text(std::string_view text) {
    const StrokeFont& font = stroke_font();
    // Each drawn character moves text_u by area_width / 64; an area 640 wide gives 10 device units
    // a character. Skipped codes do not advance.
    const QuickReal advance = quick_div(view_settings.area_width, 64.0f);
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        if (code < 32 || code >= 128) continue;
        draw_glyph(font, code);
        d.text_u = quick_add(d.text_u, advance);
    }
}

// The pen is lifted, so the first draw_to after opening only moves.
void hercules_open() {
    host().open_screen(screen_mode());
    d.pen_is_up = true;
    d.pen_style = PEN_NORMAL;
}

void hercules_close() { host().close_screen(); }

void hercules_set_colour(int role) {
    d.pen_style = std::clamp(role, 0, PEN_THICK);
    d.colour = 1;
}

void hercules_pen_up() { d.pen_is_up = true; }
