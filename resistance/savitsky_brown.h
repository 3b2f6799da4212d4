// Savitsky & Brown's pre-planing regression (Froude number on volume between 1 and 2).
#pragma once

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"

inline constexpr const char* SAVITSKY_BROWN_NAME = "Savitsky & Brown";
inline constexpr const char* PRE_PLANING_RANGE_MESSAGE = "Froude number for pre-planing mode must in range 1 to 2.\n";
inline constexpr const char* SIZE_CORRECTION_MESSAGE =
    "The hull condition extends beyond the Savitsky & Brown\nscheme's range of application.\n";

// The fourteen coefficients c0 .. c13 at a Froude number on volume.
struct PreplaningCoefficients {
    double c[14];
};
PreplaningCoefficients savitsky_brown_coefficients(double fn_volume);

// The hull terms: X = V^(1/3)/L, Z = V/B^3, U = sqrt(2 |iE|), W the transom area ratio.
struct PreplaningHull {
    double x = 0.0, z = 0.0, u = 0.0, w = 0.0;
};
PreplaningHull preplaning_hull(const DragHull& h, DragResult& result);
// Resistance over displacement before the size correction.
double preplaning_resistance_ratio(const PreplaningCoefficients& k, const PreplaningHull& p);

DragResult savitsky_brown_drag(const DragHull& h, double v, DragMode mode);
