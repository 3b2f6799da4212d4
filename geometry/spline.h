// The cubic spline along the lines: curvature-ratio end conditions, single-precision tables.
#pragma once

// Input points and query positions a spline takes at most.
constexpr int SPLINE_MAX_POINTS = 496;

// Each fits a spline through (x[i], y[i]), i < n, with x increasing, and evaluates it at the
// ascending positions xq[0..nq-1]. The second derivative at the first point is start_ratio times
// that at the next point, and likewise at the last point with end_ratio (0, 0: natural ends).
// They return the number of input points used, or 0 when nothing could be fitted (fewer than two
// usable points, more than SPLINE_MAX_POINTS, no work space); then nothing is written.

// Work space from the registry.
int spline_values(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
                  float start_ratio, float end_ratio);
// Also slope[q] = dy/dx at each query; work space from the registry.
int spline_values_slopes(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
                         float start_ratio, float end_ratio, float* slope);
// Whether the registry has the work space a spline asks for now; when it has not, says so as a
// spline would. A result kept from earlier asks this first, so that it fails as a spline would.
bool spline_work_space_available();
// With the caller's coefficient arrays (at least n entries each): interval i of the points used
// is y = y_i + b[i]*dx + c[i]*dx^2 + d[i]*dx^3. nq may be 0 (yq, slope unused) for the
// coefficients alone; slope may be null.
int spline_fit(const float* x, const float* y, int n, const float* xq, float* yq, int nq,
               float start_ratio, float end_ratio, float* b, float* c, float* d, float* slope);
