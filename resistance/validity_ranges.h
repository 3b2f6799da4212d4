// The ranges of hull and flow parameters each drag method's data were fitted to.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "resistance/drag_result.h"

enum class DragMethod { gerritsma, oortmerssen, holtrop_mennen, savitsky, savitsky_brown };

struct ParameterRange {
    const char* name;
    double low, high;
    bool speed_dependent;  // decides whether a curve point lies in the method's speed range
};

std::span<const ParameterRange> method_ranges(DragMethod method);

// One line per parameter outside its range, "L/B 2.80 outside 3.9 - 14.9 for this method", or
// the one line "All parameters within the method's range".
std::vector<std::string> validity_lines(DragMethod method, const std::vector<RangeValue>& values);
// False when a speed-dependent parameter lies outside its range (the point is drawn dotted).
bool within_speed_range(DragMethod method, const std::vector<RangeValue>& values);
