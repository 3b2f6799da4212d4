// The contour grid's points around a section, eight at a time, where the processor has AVX2.
#pragma once

// What every point of one section's row shares.
struct GridRowInputs {
    bool stem_row = false;  // section 0: the point stands y forward of x, at the stem half-breadth
    float x = 0, stem_half_breadth = 0;
    float cos_heel = 0, side_sin_heel = 0, tan_pitch = 0, waterline_offset = 0;
};

// One point of the curve of each segment: the line's offsets, the curve's coefficients and the
// parameter t, per point.
struct GridCurvePoints {
    const float *y_line, *ay1, *ay2, *z_line, *az1, *az2, *t;
};

// The points y = y_line + t (ay1 + t ay2), z = z_line - t (az1 + t az2) placed on the row and
// their levels, bit for bit as the scalar working gives them; call only when
// quick_lanes_available().
void grid_points_lanes(const GridRowInputs& row, const GridCurvePoints& in, float* x, float* y, float* z, float* level,
                       int count);
