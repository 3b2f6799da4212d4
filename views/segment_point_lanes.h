// The points between two lines of a section, for eight segments at a time, where the processor
// has AVX2.
#pragma once

// Where each segment's forward differences start, one array per quantity, a value per segment:
// the parabolas' values (vy, vz), first (dy, dz) and second (ddy, ddz) differences at the step,
// and the lower line's point (y_w, z_w) the curve is measured from.
struct SegmentStarts {
    const float *vy, *vz, *dy, *dz, *ddy, *ddz, *y_w, *z_w;
    const int* at;  // index of each segment's first point in the output
};

// For each segment s and step k < steps: v += d, d += dd, then the point (y_w + vy, z_w - vz) to
// out_y, out_z at at[s] + k; bit for bit as the scalar working gives it. Call only when
// quick_lanes_available().
void segment_points_lanes(const SegmentStarts& in, int segments, int steps, float* out_y, float* out_z);
