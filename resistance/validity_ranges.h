// The ranges of hull and flow parameters each drag method's data were fitted to.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "resistance/drag_result.h"

enum class DragMethod { gerritsma, oortmerssen, holtrop_mennen, savitsky, savitsky_brown };

struct ParameterRange {
    const char* name;
    double low, high;      // high is NO_UPPER for a range open above
    bool speed_dependent;  // decides whether a curve point lies in the method's speed range
    const char* meaning = nullptr;  // what lying below the range means, said in place of the range
};

inline constexpr double NO_UPPER = 1.0e30;

std::span<const ParameterRange> method_ranges(DragMethod method);

// One line per range a parameter lies outside, "L/B 2.80 outside 3.9 - 14.9 for this method" (or,
// for a range with a meaning, "Fn beam 0.56 below 1: the hull does not plane"), or the one line
// "All parameters within the method's range".
std::vector<std::string> validity_lines(DragMethod method, const std::vector<RangeValue>& values);
// The lines of validity_lines for the parameters outside, none when all lie within.
std::vector<std::string> outside_lines(DragMethod method, const std::vector<RangeValue>& values);
// False when a speed-dependent parameter lies outside its range (the curve point is marked).
bool within_speed_range(DragMethod method, const std::vector<RangeValue>& values);
