// Smoothing a row of values along the hull: curvature by difference quotients, the values relaxed
// onto a spline through the sections kept, and a fraction of the relaxed values taken in.
#pragma once

#include <span>
#include <vector>

#include "editing/line_quantities.h"

// Flags per section (ignored, or listed for smoothing): nonzero means set.
using SectionFlags = std::span<const int16_t>;

struct CurvaturePoint {
    int section;
    float value;
};
// The curvature at every inner section of the range whose neighbours and itself are not ignored,
// (slope right - slope left) / ((x[i+1] - x[i-1]) / 2), between sections with increasing positions.
std::vector<CurvaturePoint> curvatures(const QuantityRow& x, const QuantityRow& v, SectionRange r, SectionFlags ignored);

// The spline through the sections of the range neither listed nor ignored (end conditions from the
// row's slots 62 and 63), evaluated at every section of the range into relaxed; false when fewer
// than two points remain.
bool relax_values(const QuantityRow& x, const QuantityRow& v, SectionRange r, SectionFlags listed, SectionFlags ignored,
                  QuantityRow& relaxed);

// Every section of the range that is not ignored (and not the skipped one, -1 for none) becomes
// fraction * relaxed + (1 - fraction) * value.
void blend_relaxed(QuantityRow& v, const QuantityRow& relaxed, float fraction, SectionRange r, SectionFlags ignored,
                   int skipped);
