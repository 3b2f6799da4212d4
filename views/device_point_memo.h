// Device points worked out ahead, eight at a time, for the points a drawing is about to hand on.
// The transform takes a point from here only when its pair, its translation and every other
// input of the transform are the ones the point was worked out with, so the memo never changes
// what is drawn: it is a cache of a pure function.
#pragma once

#include "views/view_transform.h"

// The world points (x, y, z) a drawing is about to pass to project_point with `code`, in that
// order. Only the screen codes (END to PERSPECTIVE) are worked out, and only on processors with
// AVX2; otherwise the transform works each point as it comes.
void prefetch_device_points(const float* x, const float* y, const float* z, int count, int code);

// The device point of (u, v) under the current view, if it was worked out ahead.
bool recall_device_point(float u, float v, DevicePoint& out);
