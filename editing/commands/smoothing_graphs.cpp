// The smoothing screen's two graphs against the section position: values with their sections
// marked, curvature as a step over each inner section's half-intervals.
#include "editing/commands/smoothing_graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "editing/commands/screen_points.h"
#include "editing/line_smoothing.h"
#include "hydrostatics/float_condition.h"
#include "ui/text_output.h"
#include "views/project_point.h"
#include "views/view_transform.h"

namespace {

// The graphs' boxes in the window's units: the window runs 0 .. 100 upwards.
constexpr float VALUES_BOTTOM = 52.0f, VALUES_TOP = 86.0f;
constexpr float CURVATURE_BOTTOM = 6.0f, CURVATURE_TOP = 40.0f;
// Colour roles passed to the device's set_colour: the frames and ticks, the values and section
// marks, the curvature steps, the relaxed values, and the lines plotted as well.
constexpr int FRAME_ROLE = 1, VALUE_ROLE = 3, CURVATURE_ROLE = 2, RELAXED_ROLE = 4, ALSO_ROLE = 5;
constexpr int TITLE_ROW = 3;

// Indexed by int(s.quantity) in write_headings, so the order must follow the Quantity values.
const char* const QUANTITY_NAMES[QUANTITY_COUNT] = {
    "Lateral offset",     "Vertical offset",     "lAteral cont.disp",   "vErtical cont.frac", "laTeral cont.offs",
    "veRtical cont.offs", "angle to Prev line",  "angle to prev Cont", "angle to Next cont", "Dist. to prev line"};

// The scales of the graphs drawn last.
struct Scales {
    float x_left = 0, x_right = 1;
    float value_low = 0, value_high = 1;
    float curvature_size = 1;
    float sign = 1;
};
// Shared drawing state: set_scales fills it on each draw_smoothing_screen, and value_v,
// curvature_v, box, draw_relaxed and graph_value_at_pixel all read it, so those work in the screen
// drawn last.
Scales scales;
// One flag per line, nonzero meaning plot it too; the Also command edits it through
// also_plot_lines.
std::array<int16_t, MAX_LINES> also{};

// The sign is applied first, then low..high maps linearly onto the box's 52..86; with low 0, high
// 10 and value 5 the height is 52 + 34 * 0.5 = 69.
float value_v(float value) {
    return VALUES_BOTTOM + (VALUES_TOP - VALUES_BOTTOM) * (value * scales.sign - scales.value_low) /
                               (scales.value_high - scales.value_low);
}
// Zero curvature sits at the box's middle height of 23, and ±curvature_size at 40 and 6; k =
// curvature_size / 2 gives 23 + 17 * 0.5 = 31.5.
float curvature_v(float k) {
    return 0.5f * (CURVATURE_BOTTOM + CURVATURE_TOP) + 0.5f * (CURVATURE_TOP - CURVATURE_BOTTOM) * k / scales.curvature_size;
}

// Lifting the pen first makes the next draw_to start a new stroke, while draw_to leaves the pen as
// it is.
void move_to(float u, float v) {
    pen_up();
    project_point(u, v, 0.0f, PLAN);
}
void draw_to(float u, float v) { project_point(u, v, 0.0f, PLAN); }
void role(int r) { current_device.ops.set_colour(r); }

// Indices outside the flag array count as used.
bool ignored(int i) { return i >= 0 && i < IGNORE_FLAGS && hull.ignore_section[std::size_t(i)] != 0; }

// Counts cell rows down from the top of the device to the graph's left edge at height v; for
// example, height 480, device v 400 and cells 16 high give row 5. The floor of 1 on cell height
// avoids dividing by zero.
int text_row_of(float v) {
    const DevicePoint p = world_to_device(scales.x_left, v);
    const DeviceState& d = current_device;
    return std::max(0, int(float(d.height) - p.v) / std::max(1, d.cell_height));
}

void box(float bottom, float top) {
    role(FRAME_ROLE);
    move_to(scales.x_left, bottom);
    draw_to(scales.x_right, bottom);
    draw_to(scales.x_right, top);
    draw_to(scales.x_left, top);
    draw_to(scales.x_left, bottom);
}

void set_scales(const SmoothingScreen& s) {
    const SectionRange r = s.range;
    float lo = 1.0e30f, hi = -1.0e30f, x_lo = 1.0e30f, x_hi = -1.0e30f;
    scales.sign = s.quantity == Quantity::vertical_offset ? settings.z_sign : 1.0f;
    for (int i = r.first; i <= r.last; ++i) {
        x_lo = std::min(x_lo, s.x[std::size_t(i)]);
        x_hi = std::max(x_hi, s.x[std::size_t(i)]);
        if (ignored(i)) continue;
        lo = std::min(lo, s.values[std::size_t(i)] * scales.sign);
        hi = std::max(hi, s.values[std::size_t(i)] * scales.sign);
    }
    // A single section, or sections at one position, would give a zero width, so the range is
    // widened by 1 each way.
    if (!(x_hi > x_lo)) x_lo -= 1.0f, x_hi += 1.0f;
    // Flat values get a band around them: all at 2 gives pad 0.2, so 1.8 to 2.2. When every
    // section is ignored, lo is still its 1e30 start, so the band is placed from zero instead.
    if (!(hi > lo)) {
        const float pad = std::max(1.0e-3f, std::fabs(hi) * 0.1f);
        lo = (lo > 1.0e29f ? 0.0f : lo) - pad;
        hi = lo + 2.0f * pad;
    }
    // A 5% margin on each side: values 0 to 10 are shown from -0.5 to 10.5.
    const float margin = 0.05f * (hi - lo);
    scales.value_low = lo - margin;
    scales.value_high = hi + margin;
    scales.x_left = x_lo;
    scales.x_right = x_hi;
    float k_max = 0.0f;
    // The curvature scale is the largest magnitude plus 10%, or 1 when all curvatures are zero or
    // there are none.
    for (const CurvaturePoint& c : curvatures(s.x, s.values, r, hull.ignore_section)) k_max = std::max(k_max, std::fabs(c.value));
    scales.curvature_size = k_max > 0.0f ? k_max * 1.1f : 1.0f;
    const float span = x_hi - x_lo;
    set_perspective(false);
    // The window is 6% wider than the sections on each side, and 0..100 high, the units the box
    // constants use.
    set_horizontal_range(x_lo - 0.06f * span, x_hi + 0.06f * span);
    set_vertical_range(0.0f, 100.0f);
}

void draw_values(const SmoothingScreen& s, const QuantityRow& v, int colour) {
    role(colour);
    pen_up();
    // The pen is lifted first so that the line starts at the first section; it joins every
    // section, ignored ones included.
    for (int i = s.range.first; i <= s.range.last; ++i) draw_to(s.x[std::size_t(i)], value_v(v[std::size_t(i)]));
}

// A cross at each section used; a square at the ignored ones.
void mark_sections(const SmoothingScreen& s) {
    role(VALUE_ROLE);
    // The mark's half-size is 0.8% of the x span across and 0.8 window units up.
    const float du = 0.008f * (scales.x_right - scales.x_left), dv = 0.8f;
    for (int i = s.range.first; i <= s.range.last; ++i) {
        const float u = s.x[std::size_t(i)], v = value_v(s.values[std::size_t(i)]);
        if (ignored(i)) {
            move_to(u - du, v - dv);
            draw_to(u + du, v - dv);
            draw_to(u + du, v + dv);
            draw_to(u - du, v + dv);
            draw_to(u - du, v - dv);
        } else {
            move_to(u - du, v);
            draw_to(u + du, v);
            move_to(u, v - dv);
            draw_to(u, v + dv);
        }
        // The section's tick under both graphs.
        role(FRAME_ROLE);
        move_to(u, VALUES_BOTTOM);
        draw_to(u, VALUES_BOTTOM + 1.0f);
        move_to(u, CURVATURE_BOTTOM);
        draw_to(u, CURVATURE_BOTTOM + 1.0f);
        role(VALUE_ROLE);
    }
}

void draw_curvature(const SmoothingScreen& s, const QuantityRow& v, int colour) {
    role(colour);
    for (const CurvaturePoint& c : curvatures(s.x, v, s.range, hull.ignore_section)) {
        const std::size_t i = std::size_t(c.section);
        // Each curvature is drawn flat from the midpoint with the previous section to the midpoint
        // with the next; sections at 0, 2 and 6 give a step from 1 to 4. The value is clamped, so
        // a step beyond the scale sits on the box's edge.
        const float left = 0.5f * (s.x[i - 1] + s.x[i]), right = 0.5f * (s.x[i] + s.x[i + 1]);
        const float h = curvature_v(std::clamp(c.value, -scales.curvature_size, scales.curvature_size));
        move_to(left, h);
        draw_to(right, h);
    }
}

// The waterline's height along the hull, for the vertical offset.
void draw_waterline(const SmoothingScreen& s) {
    const FloatCondition& f = float_condition;
    role(FRAME_ROLE);
    pen_up();
    for (int i = s.range.first; i <= s.range.last; ++i) {
        const float x = hull.section_x[std::size_t(i)];
        // The waterline height is taken at hull.section_x but drawn at the screen's own x of that
        // section.
        const float z = f.sinkage - (f.tan_pitch * x + hull.waterline_offset[std::size_t(i)]);
        const float v = value_v(z);
        // Once the line leaves the values box, drawing stops there and no label is written.
        if (v < VALUES_BOTTOM || v > VALUES_TOP) return pen_up();
        draw_to(s.x[std::size_t(i)], v);
    }
    // The label goes at the pen's last point.
    current_device.ops.draw_text("WL");
}

void draw_also_lines(const SmoothingScreen& s) {
    for (int line = 0; line < hull.total_line_count; ++line) {
        if (!also[std::size_t(line)] || line == s.line) continue;
        if (!stored_quantity(s.quantity) && line == 0) continue;
        SmoothingScreen other = smoothing_screen_for(line, s.quantity);
        other.range.first = std::max(other.range.first, s.range.first);
        other.range.last = std::min(other.range.last, s.range.last);
        // Each other line is clipped to this screen's sections and needs at least two of them; it
        // is drawn to this screen's scales.
        if (other.range.first >= other.range.last) continue;
        draw_values(other, other.values, ALSO_ROLE);
    }
}

void write_headings(const SmoothingScreen& s) {
    char text[96];
    // The line is shown counted from 1.
    std::snprintf(text, sizeof text, "Line: %d, %s", s.line + 1, QUANTITY_NAMES[int(s.quantity)]);
    text_at(TEXT_AREA_COLUMN + 1, TITLE_ROW, text);
    std::snprintf(text, sizeof text, "VALUES %.4f to %.4f", double(scales.value_low), double(scales.value_high));
    // The scale labels go one text row above each box's top.
    text_at(TEXT_AREA_COLUMN + 1, text_row_of(VALUES_TOP) - 1, text);
    std::snprintf(text, sizeof text, "CURVATURE +/- %.4g", double(scales.curvature_size));
    text_at(TEXT_AREA_COLUMN + 1, text_row_of(CURVATURE_TOP) - 1, text);
}

// The viewport is turned on only for the drawing and then restored. The other lines and the
// waterline go down before this line's values, so its own values are drawn over them.
void draw_graphs(const SmoothingScreen& s) {
    const bool was_on = current_device.viewport_on;
    if (!was_on) set_viewport(true);
    box(VALUES_BOTTOM, VALUES_TOP);
    box(CURVATURE_BOTTOM, CURVATURE_TOP);
    role(FRAME_ROLE);
    move_to(scales.x_left, curvature_v(0.0f));
    draw_to(scales.x_right, curvature_v(0.0f));
    draw_also_lines(s);
    if (s.quantity == Quantity::vertical_offset) draw_waterline(s);
    draw_values(s, s.values, VALUE_ROLE);
    mark_sections(s);
    draw_curvature(s, s.values, CURVATURE_ROLE);
    pen_up();
    if (!was_on) set_viewport(false);
}

}  // namespace

void draw_smoothing_screen(const SmoothingScreen& s) {
    clear_drawing_area();
    // set_scales must run first: the headings and every graph read the scales it sets.
    set_scales(s);
    write_headings(s);
    draw_graphs(s);
}

// This uses the scales of the last draw_smoothing_screen, so it belongs right after drawing the
// same screen; the pen style is set back to normal afterwards.
void draw_relaxed(const SmoothingScreen& s, const QuantityRow& relaxed) {
    const bool was_on = current_device.viewport_on;
    if (!was_on) set_viewport(true);
    current_device.pen_style = PEN_DOTTED;
    draw_values(s, relaxed, RELAXED_ROLE);
    draw_curvature(s, relaxed, RELAXED_ROLE);
    current_device.pen_style = PEN_NORMAL;
    pen_up();
    if (!was_on) set_viewport(false);
}

float graph_pixel_x(float x) {
    int px = 0, py = 0;
    // Any height inside the window would do; only the column is used.
    world_to_pixel(x, 50.0f, px, py);
    return float(px);
}

// The inverse of value_v: the pixel row goes to window height, then to a value, and the sign is
// applied again because it is ±1.
float graph_value_at_pixel(const SmoothingScreen& s, int pixel_y) {
    const float v = pixel_to_world(0, pixel_y).z;
    const float shown = scales.value_low + (v - VALUES_BOTTOM) / (VALUES_TOP - VALUES_BOTTOM) * (scales.value_high - scales.value_low);
    return s.quantity == Quantity::vertical_offset ? shown * settings.z_sign : shown;
}

// A view of the file's flag array: changes made through it affect later drawings.
std::span<int16_t> also_plot_lines() { return also; }

void reset_smoothing_graphs_for_tests() {
    also.fill(0);
    scales = Scales{};
}
