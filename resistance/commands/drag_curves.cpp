// Drag curve points: the speeds, the range values and one pass over the speeds.
#include "resistance/commands/drag_curves.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "resistance/commands/drag_method_table.h"

namespace {

// Prints the speed with the caller's format, which takes only the speed, then reuses the buffer
// for the drag in a 15-wide column and a newline; text past 95 characters is cut off.
std::string point_line(const char* format, float speed, double drag) {
    char text[96];
    std::snprintf(text, sizeof text, format, double(speed));
    std::string line = text;
    std::snprintf(text, sizeof text, "%15.3f\n", drag);
    return line + text;
}

void add_point(DragCurve& curve, DragMethod method, const DragHull& h, float speed, double conversion,
               const char* format, const std::function<void(const std::string&)>& print) {
    // The speed is in the speed setting's unit and is turned into m/s or ft/s here; for example 10
    // knots with a conversion of 0.514773 runs the method at 5.14773.
    const DragResult r = run_drag_method(method, h, double(speed) * conversion, DragMode::curve);
    // A speed without a value adds no point, so a curve can have fewer points than there are
    // speeds.
    if (!r.has_value) return;  // a drag of zero or less is no value already
    curve.points.push_back({speed, float(r.drag), within_speed_range(method, r.parameters)});
    // A default-constructed print function prints nothing; the point is stored either way.
    if (print) print(point_line(format, speed, r.drag));
}

}  // namespace

std::vector<float> curve_speeds(float top_speed) {
    std::vector<float> speeds;
    // For a top speed of 20 the step is 1, giving 1, 2, ... 20.
    const float step = 0.05f * top_speed;
    // A zero, negative or NaN top speed gives no speeds.
    if (!(step > 0.0f)) return speeds;
    for (int k = 1; k <= 40; ++k) {
        const float s = step * float(k);
        // The half-step margin keeps the twentieth speed despite float rounding and stops at the
        // twenty-first; with a step of 0.05 top, no more than twenty speeds pass this test.
        if (!(s < top_speed + 0.5f * step)) break;
        speeds.push_back(s);
    }
    return speeds;
}

DragCurvePass drag_curve_pass(const DragHull& h, float top_speed, double conversion, DragMethod first,
                              std::optional<DragMethod> second, const std::function<void(const std::string&)>& print) {
    DragCurvePass pass;
    for (float s : curve_speeds(top_speed)) {
        add_point(pass.first, first, h, s, conversion, "At%5.1f, first drag value ", print);
        if (second) add_point(pass.second, *second, h, s, conversion, "At%5.1f, second drag value", print);
    }
    return pass;
}

std::optional<std::vector<float>> range_values(int mode, float start, float end, float increment) {
    // Mode 0 is one pass at the existing state, and the value only labels it.
    if (mode == 0) return std::vector<float>{start};
    // NaN and infinite increments are refused here too, since NaN compares unequal to zero.
    if (!(increment != 0.0f) || !std::isfinite(increment)) return std::nullopt;
    if (start > end) std::swap(start, end);
    increment = std::fabs(increment);
    // An increment too small to count down the range in MAX_RANGE_CURVES steps would take for ever.
    if ((double(end) - double(start)) / double(increment) > double(MAX_RANGE_CURVES - 1)) return std::nullopt;
    std::vector<float> values;
    // Counts down from the end, and the half-increment margin keeps the start despite rounding:
    // 20, 19.75, ... 10.
    for (float r = end; r >= start - 0.5f * increment; r -= increment) values.push_back(r);
    return values;
}
