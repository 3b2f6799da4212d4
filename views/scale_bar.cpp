// The scale bar, its tick interval and the body plan's axis.
#include "views/scale_bar.h"

#include <cmath>
#include <cstdio>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "views/drawing_context.h"
#include "views/project_point.h"

float nice_interval(float length) {
    if (!(length > 0.0f)) return 1.0f;
    const double t = 1.5 * double(length);
    int n = int(std::trunc(std::log10(t)));
    // trunc rounds towards zero, so for t below 1 it leaves n one too high. The decrement keeps p
    // at or below t; for example t = 0.6 gives p = 0.1.
    if (t < 1.0) n -= 1;
    const double p = std::pow(10.0, n);
    const double r = t / p;
    double step = 1.0;
    if (r <= 1.5 && p > 10.0)
        step = 0.15;
    else if (p > 1.0 && r <= 2.0)
        step = 0.2;
    else if (p > 1.0 && r <= 3.0)
        step = 0.3;
    else if (p > 1.0 && r <= 4.0)
        step = 0.4;
    else if (p > 1.0 && r <= 5.0)
        step = 0.5;
    else if (p > 1.0 && r <= 6.0)
        step = 0.6;
    else if (p > 1.0 && r <= 8.0)
        step = 0.8;
    return float(p * step);
}

namespace {

// The bar draws in window co-ordinates: the plan code draws (x, y) as they are.
void window_line(float u0, float v0, float u1, float v1) {
    move_to_point(u0, v0, 0.0f, PLAN);
    project_point(u1, v1, 0.0f, PLAN);
}

std::string tick_label(float s, bool decimals) {
    char text[32];
    if (decimals)
        std::snprintf(text, sizeof text, "%*.*f", 4, 1, double(std::fabs(s)));
    else
        std::snprintf(text, sizeof text, "%*d", 2, int(std::fabs(s)));
    return text;
}

}  // namespace

void draw_scale_bar(float x_min, float x_max, float y_min, float y_max) {
    if (!drawing_on_device()) return;
    // The baseline sits 10 % of the way up the window, the ticks rise 2 % of its height, the bar
    // starts 6 % in from the left, and it spans 37.5 % of the width.
    const float r = 0.9f * y_min + 0.1f * y_max;
    const float t = r + 0.02f * (y_max - y_min);
    const float w = 0.94f * x_min + 0.06f * x_max;
    const float a = 0.375f * (x_max - x_min);
    float n = nice_interval(std::fabs(a));
    // In a reversed window the step turns negative, so the ticks still run the way the window
    // runs.
    if (x_min > x_max) n = -n;
    const float font = float(settings.font_size);
    const float label_width = (x_max - x_min) * font / 960.0f;
    const float label_drop = 0.15f * (y_max - y_min) * font / float(current_device.height);
    // Steps below about 1 get labels with one decimal.
    const bool decimals = std::fabs(n) < 0.99987f;
    // Setting the end half a step beyond a keeps the tick at a, despite rounding in k * n. A NaN
    // step fails both tests and stops at once.
    const float end = a + 0.5f * n;
    use_colour(1);
    // A bar of more ticks than fit on any screen is a window gone wrong; it stops there.
    float last = 0.0f;
    for (int k = 0; k < 1000; ++k) {
        const float s = float(k) * n;
        if (n > 0.0f ? !(s < end) : !(s > end)) break;
        window_line(w + s, r, w + s, t);
        move_to_point(w + s - (decimals ? 2.0f : 1.0f) * label_width, r - label_drop, 0.0f, PLAN);
        write_label(tick_label(s, decimals));
        last = s;
    }
    // The bar runs from the first tick to the last one drawn.
    window_line(w, r, w + last, r);
}

void draw_axis(float x_min, float x_max) {
    use_colour(1);
    // The end code draws (y, z), so x_min to x_max at z = 0 is a horizontal line.
    move_to_point(0.0f, x_min, 0.0f, view_code(END));
    project_point(0.0f, x_max, 0.0f, view_code(END));
}
