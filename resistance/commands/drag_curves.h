// The points of a drag curve set: twenty speeds for one or two methods, for each range value.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resistance/drag_hull.h"
#include "resistance/validity_ranges.h"

struct DragCurvePoint {
    float speed = 0.0f, drag = 0.0f;
    bool in_range = true;  // inside the method's speed range; marked otherwise
};

struct DragCurve {
    std::vector<DragCurvePoint> points;
};

// The two methods' curves at one range value (the second empty without a second method).
struct DragCurvePass {
    float range_value = 0.0f;
    DragCurve first, second;
};

// The speeds 0.05 top, 0.10 top, ... up to the top speed (twenty), in the speed setting's unit.
std::vector<float> curve_speeds(float top_speed);

// The curves of one pass on the prepared record; each point kept has a drag above zero. `print`
// receives "At%5.1f, first drag value%15.3f\n" and the second method's lines.
DragCurvePass drag_curve_pass(const DragHull& h, float top_speed, double conversion, DragMethod first,
                              std::optional<DragMethod> second, const std::function<void(const std::string&)>& print);

inline constexpr int MAX_RANGE_CURVES = 50;

// The range values from the end down to the start (the bounds swapped when given the other way,
// the increment taken as its size); the existing state is one pass. Nothing, in a range mode, for
// increment 0 or an increment that would give more than MAX_RANGE_CURVES values.
std::optional<std::vector<float>> range_values(int mode, float start, float end, float increment);
