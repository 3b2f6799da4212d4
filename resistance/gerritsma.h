// Gerritsma et al.: the Delft yacht-series regression of residual resistance with ITTC friction.
#pragma once

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"

inline constexpr const char* GERRITSMA_NAME = "Gerritsma et al.";
// The optimum prismatic or centre of buoyancy when its divisor is zero.
inline constexpr double NO_OPTIMUM = 99.9;

// The coefficients a0 .. a6 at a Froude number (the spline through the tabulated points).
struct GerritsmaCoefficients {
    double a[7];
};
GerritsmaCoefficients gerritsma_coefficients(double fn);

// Outside 0.125 < Fn <= 0.45 the drag is the skin friction alone (the report says why).
DragResult gerritsma_drag(const DragHull& h, double v, DragMode mode);
