// A row of regression coefficients tabulated against a Froude number, read between its points by
// the program's spline.
#pragma once

#include <span>

// The row's value at x, the spline through the points (xs, row) with the two end curvature ratios.
double interpolate_row(std::span<const float> xs, std::span<const float> row, double x, float start_ratio,
                       float end_ratio);
