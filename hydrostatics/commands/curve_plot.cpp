// The curve plotter: axes chosen from the data, the frame, ticks, numbers, labels and curves.
#include "hydrostatics/commands/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/floating_point_error.h"
#include "devices/graphics_device.h"
#include "ui/command_ui.h"
#include "views/project_point.h"
#include "views/scale_bar.h"
#include "views/view_transform.h"

namespace {

// The axes of the last plot_frame call; plot_position, last_plot_frame and add_plot_curve read
// them, so a frame must be drawn first.
PlotFrame frame;

constexpr float TICK_LENGTH = 2.5f;
constexpr int TEXT_ROLE = 1;
constexpr int CURVE_ROLE = 3;

float nice_step(float length) { return nice_interval(length); }

// The plot's u and v are projected as the plan's x and y at zero height.
void move_to(float u, float v) {
    pen_up();
    project_point(u, v, 0.0f, PLAN);
}

void draw_to(float u, float v) { project_point(u, v, 0.0f, PLAN); }

void line(float u0, float v0, float u1, float v1) {
    move_to(u0, v0);
    draw_to(u1, v1);
}

void use_role(int role) { current_device.ops.set_colour(role); }

// Plot units map into the drawing area only with the viewport on; each drawing call turns it on
// for its own length and leaves it as it found it.
class PlotViewport {
public:
    // Turns the viewport on only if it was off, and the destructor turns it off only in that case,
    // so nested drawing calls leave it unchanged.
    PlotViewport() : was_on_(current_device.viewport_on) {
        if (!was_on_) set_viewport(true);
    }
    ~PlotViewport() {
        if (!was_on_) set_viewport(false);
    }
    PlotViewport(const PlotViewport&) = delete;
    PlotViewport& operator=(const PlotViewport&) = delete;

private:
    bool was_on_;
};

// The world width that one world unit of height takes in the drawing area.
float drawing_area_ratio() {
    const DeviceState& d = current_device;
    const float height = float(d.area_bottom - d.area_top);
    const float width = float(d.area_right - d.area_left);
    if (!(height > 0.0f) || !(d.ratio > 0.0f)) return 1.0f;
    return (width / height) / d.ratio;
}

// The frame with a margin of 15 plot units, widened along the longer side of the drawing area.
void set_plot_window() {
    // The vertical span stays 80 units and the horizontal span becomes 80a: a = 1.5 gives wide =
    // 20, so u runs from -35 to 85, a width of 120. A tall area widens v the same way instead.
    const float a = drawing_area_ratio();
    const float wide = a >= 1.0f ? 40.0f * a - 40.0f : 0.0f;
    const float tall = a < 1.0f ? 40.0f / a - 40.0f : 0.0f;
    set_perspective(false);
    set_horizontal_range(-15.0f - wide, 65.0f + wide);
    set_vertical_range(-15.0f - tall, 65.0f + tall);
}

std::string tick_number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Every tick of an axis: its place along the frame and its number.
struct Tick {
    float at;
    std::string number;
};

std::vector<Tick> ticks(const PlotAxis& axis) {
    std::vector<Tick> out;
    // Scales axis units to plot units, so tick k stands at k * step * scale along the frame.
    const float scale = PLOT_SIZE / (axis.max - axis.min);
    const int decimals = axis_decimals(axis.step);
    for (int k = 0; k <= 1000; ++k) {
        const float at = float(k) * axis.step * scale;
        // The 0.1 slack keeps the last tick when rounding puts it just past the frame's end; the
        // loop stops after 1001 ticks in any case.
        if (at > PLOT_SIZE + 0.1f) break;
        double value = double(axis.min) + double(k) * axis.step;
        if (std::fabs(value) < 1.0e-3 * axis.step) value = 0.0;  // no "-0.0"
        out.push_back({at, tick_number(value, decimals)});
    }
    return out;
}

void draw_frame_and_ticks(const std::string& x_label, const std::string& y_label) {
    use_role(TEXT_ROLE);
    move_to(0.0f, 0.0f);
    draw_to(0.0f, PLOT_SIZE);
    draw_to(PLOT_SIZE, PLOT_SIZE);
    draw_to(PLOT_SIZE, 0.0f);
    draw_to(0.0f, 0.0f);
    // The zero line is drawn only when the y axis runs from below zero to above it.
    if (frame.y.min < 0.0f && frame.y.max > 0.0f) {
        const float zero = plot_position(0.0f, 0.0f).v;
        line(0.0f, zero, PLOT_SIZE, zero);
    }
    for (const Tick& t : ticks(frame.x)) {
        line(t.at, 0.0f, t.at, TICK_LENGTH);
        // Each x number is shifted left by about half its width plus a character, to sit under its
        // tick.
        plot_text(t.at - float(t.number.size() + 1) * 0.5f, -0.5f, t.number);
    }
    std::size_t widest = 0;
    for (const Tick& t : ticks(frame.y)) {
        line(0.0f, t.at, TICK_LENGTH, t.at);
        // Each y number is placed left of the frame, 1.1 units for each character plus two more.
        plot_text(float(t.number.size() + 2) * -1.1f, t.at + 2.0f, t.number);
        widest = std::max(widest, t.number.size());
    }
    plot_text(25.0f - 0.5f * float(x_label.size()), -4.0f, x_label);
    // The y label is drawn vertically, one character every 3 units, centred about v = 25, in a
    // column left of the widest y number.
    const float u = float(widest + 2) * -1.1f - 2.5f;
    float v = 25.0f + 1.5f * float(y_label.size());
    for (char c : y_label) {
        plot_text(u, v, std::string(1, c));
        v -= 3.0f;
    }
}

}  // namespace

PlotAxis plot_axis(float minimum, float maximum) {
    PlotAxis axis;
    const float range = maximum - minimum;
    if (range > 0.0f) {
        axis.step = nice_step(range);
    } else {
        // A constant: step by its size, so that its axis still reads sensibly.
        const float size = std::max(std::fabs(minimum), std::fabs(maximum));
        axis.step = size > 0.0f ? nice_step(size) : 1.0f;
    }
    const double s = axis.step;
    // Truncation goes towards zero, so a negative minimum is pushed a step lower: -3.2 with step 1
    // truncates to -3 and becomes -4.
    const double low = std::trunc(double(minimum) / s) * s;
    axis.min = float(minimum >= 0.0f ? low : low - s);
    const double high = std::trunc(double(maximum) / s) * s;
    // A positive maximum more than 1% of a step past a multiple goes up a step: 7.3 with step 2
    // gives 8.
    axis.max = float(maximum > 0.0f && double(maximum) - high > 0.01 * s ? high + s : high);
    // Ensures a span of at least one step, so the scale in plot_position never divides by zero.
    if (!(axis.max > axis.min)) axis.max = float(double(axis.min) + s);
    return axis;
}

int axis_decimals(float step) {
    // Finds the fewest decimals that show the step as a whole number of at least 1: 0.25 fails at
    // 0 (0.25) and at 1 (2.5) and gives 2 (25).
    for (int d = 0; d < 6; ++d) {
        const double scaled = double(step) * std::pow(10.0, d);
        if (std::round(scaled) >= 1.0 && std::fabs(scaled - std::round(scaled)) < 1.0e-3 * scaled) return d;
    }
    return 6;
}

const PlotFrame& last_plot_frame() { return frame; }

PlotPoint plot_position(float x, float y) {
    return {(x - frame.x.min) * (PLOT_SIZE / (frame.x.max - frame.x.min)),
            (y - frame.y.min) * (PLOT_SIZE / (frame.y.max - frame.y.min))};
}

void plot_text(float u, float v, const std::string& text) {
    PlotViewport viewport;
    use_role(TEXT_ROLE);
    move_to(u, v);
    current_device.ops.draw_text(text);
}

bool plot_frame(std::span<const float> xs, std::span<const float> ys, const std::string& x_label,
                const std::string& y_label, float y_include) {
    const std::size_t n = std::min(xs.size(), ys.size());
    // Fewer than two points, counted over the shorter of the two spans, give the message and no
    // frame.
    if (n < 2) {
        ui_message(NO_DATA_TO_PLOT);
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        require_finite(xs[i]);
        require_finite(ys[i]);
    }
    const auto [x_lo, x_hi] = std::minmax_element(xs.begin(), xs.begin() + std::ptrdiff_t(n));
    const auto [y_lo, y_hi] = std::minmax_element(ys.begin(), ys.begin() + std::ptrdiff_t(n));
    float y_min = *y_lo, y_max = *y_hi;
    // The "none" value stands for no value at all and never stretches the axis.
    if (std::isfinite(y_include) && std::fabs(y_include) < NO_Y_INCLUDE) {
        y_min = std::min(y_min, y_include);
        y_max = std::max(y_max, y_include);
    }
    // Set before the window and the frame are drawn, since the tick and zero-line positions read
    // it.
    frame = {plot_axis(*x_lo, *x_hi), plot_axis(y_min, y_max)};
    set_plot_window();
    PlotViewport viewport;
    clear_drawing_area();
    draw_frame_and_ticks(x_label, y_label);
    return true;
}

bool plot_curve(std::span<const float> xs, std::span<const float> ys, const std::string& x_label,
                const std::string& y_label, float y_include) {
    if (!plot_frame(xs, ys, x_label, y_label, y_include)) return false;
    const std::size_t n = std::min(xs.size(), ys.size());
    add_plot_curve(xs.first(n), ys.first(n), CurveStyle::solid);
    return true;
}

void add_plot_curve(std::span<const float> xs, std::span<const float> ys, CurveStyle style) {
    const std::size_t n = std::min(xs.size(), ys.size());
    if (n == 0) return;
    PlotViewport viewport;
    use_role(CURVE_ROLE);
    PlotPoint p = plot_position(xs[0], ys[0]);
    move_to(p.u, p.v);
    for (std::size_t i = 1; i < n; ++i) {
        const PlotPoint q = plot_position(xs[i], ys[i]);
        if (style == CurveStyle::solid) {
            draw_to(q.u, q.v);
        } else {
            // The dashed style draws the first and the last 30% of each segment, leaving a gap
            // over the middle 40%.
            draw_to(0.7f * p.u + 0.3f * q.u, 0.7f * p.v + 0.3f * q.v);
            move_to(0.3f * p.u + 0.7f * q.u, 0.3f * p.v + 0.7f * q.v);
            draw_to(q.u, q.v);
        }
        p = q;
    }
}

void plot_mark(float u, float v) {
    // About four pixels each way on a 640 x 480 screen: seen beside a curve without hiding it.
    constexpr float HALF = 0.7f;
    PlotViewport viewport;
    use_role(CURVE_ROLE);
    // Draws an X centred on the plot point (u, v), given in plot units.
    line(u - HALF, v - HALF, u + HALF, v + HALF);
    line(u - HALF, v + HALF, u + HALF, v - HALF);
}
