// The view transform over arrays of points, eight at a time, where the processor has AVX2.
#pragma once

// What the transform reads that stays the same over a batch; each point brings its own pair and
// the translation along the view (the section's or the line point's x).
struct TransformInputs {
    bool perspective = false;
    float translation_x = 0, translation_y = 0;
    float rotation[9] = {};
    float sin_elevation = 0, cos_elevation = 0, eye_y = 0, eye_z = 0;
    float scale_x = 0, scale_y = 0, offset_x = 0, offset_y = 0;
};

// (du, dv)[k] = the device pair of (u, v)[k] with translation t[k] along the view, bit for bit as
// world_to_device works it; call only when quick_lanes_available().
void world_to_device_lanes(const TransformInputs& in, const float* u, const float* v, const float* t, float* du,
                           float* dv, int count);
