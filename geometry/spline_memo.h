// The splines a drawing fitted last, kept with everything they were fitted from: each line is
// splined the same way in the plan, the profile and the body plan, and again on every redraw of
// an unchanged design, so a spline asked for with the same points, positions and end conditions
// (compared bit for bit) takes its values from here.
#pragma once

// The values of the spline through (x, y) at xq, if kept; copies them to yq and gives the count
// of points used, else 0.
int recall_spline(const float* x, const float* y, int n, const float* xq, float* yq, int nq, float start_ratio,
                  float end_ratio);
// Keeps a spline just worked out (used > 0).
void keep_spline(const float* x, const float* y, int n, const float* xq, const float* yq, int nq, float start_ratio,
                 float end_ratio, int used);
// Empties the memo (a drawing that wants to be timed from nothing).
void forget_splines();
