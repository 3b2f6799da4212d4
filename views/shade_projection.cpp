// Rotating, clipping and projecting the shaded surfaces' vertices, in quick reals as the line
// drawing does, so that "Both modes" lines fall on the shaded faces' edges.
#include "views/shade_projection.h"

#include "devices/raster.h"
#include "views/view_transform.h"

namespace {

QuickReal rotate_row(int i, QuickReal p, QuickReal q, QuickReal r) {
    const float* m = &view_settings.rotation[3 * i];
    return quick_add(quick_mul(m[0], p), quick_add(quick_mul(m[1], q), quick_mul(m[2], r)));
}

// How far in front of the eye a clipped vertex is put, as a part of the eye's distance.
constexpr float NEAR_FRACTION = 0.001f;

}  // namespace

void rotate_point(QuickReal& x, QuickReal& y, QuickReal& z) {
    const QuickReal p = y, q = z, r = quick_neg(x);
    x = rotate_row(0, p, q, r);
    y = rotate_row(1, p, q, r);
    z = rotate_row(2, p, q, r);
}

ShadePoint rotated(ShadePoint p) {
    rotate_point(p.x, p.y, p.z);
    return p;
}

float eye_distance2(const ShadePoint& p) {
    const float dy = p.y - view_settings.eye_y, dz = p.z - view_settings.eye_z;
    return p.x * p.x + dy * dy + dz * dz;
}

float eye_depth(const ShadePoint& p) {
    const ViewSettings& vs = view_settings;
    return vs.sin_elevation * (vs.eye_y - p.y) + vs.cos_elevation * (vs.eye_z - p.z);
}

float near_depth() {
    const ViewSettings& vs = view_settings;
    return NEAR_FRACTION * (vs.sin_elevation * vs.eye_y + vs.cos_elevation * vs.eye_z);
}

bool clip_to_eye_plane(ShadePoint& p, const ShadePoint& q) {
    const float near = near_depth();
    const float dp = eye_depth(p), dq = eye_depth(q);
    if (dp > near || dq <= near) return false;
    const float t = (near - dp) / (dq - dp);
    p = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
    return true;
}

DevicePixel project_to_device(const ShadePoint& p) {
    const ViewSettings& vs = view_settings;
    const QuickReal depth = quick_add(quick_mul(vs.sin_elevation, quick_sub(vs.eye_y, p.y)),
                                      quick_mul(vs.cos_elevation, quick_sub(vs.eye_z, p.z)));
    QuickReal u = p.x, v = p.y;
    if (depth != 0.0f) {
        const QuickReal k = quick_div(
            quick_add(quick_mul(vs.sin_elevation, vs.eye_y), quick_mul(vs.cos_elevation, vs.eye_z)), depth);
        u = quick_mul(k, p.x);
        v = quick_div(quick_sub(quick_mul(vs.eye_z, p.y), quick_mul(vs.eye_y, p.z)), depth);
    }
    u = quick_add(quick_mul(u, vs.scale_x), vs.offset_x);
    v = quick_add(quick_mul(v, vs.scale_y), vs.offset_y);
    return {device_column(u), device_row(v)};
}
