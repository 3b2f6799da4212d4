// The view transform: scales, the cached rotation and the perspective division.
#include "views/view_transform.h"

#include <cmath>

#include "geometry/degrees.h"
#include "geometry/quick_real.h"

ViewSettings view_settings;

namespace {

constexpr float FIRST_VIEW_AZIMUTH = 30.0f;  // degrees: the bow quarter

ViewSettings& vs = view_settings;

void recompute_scales() {
    float range_x = vs.window_x_max - vs.window_x_min;
    float range_y = vs.window_y_max - vs.window_y_min;
    if (range_x == 0.0f) range_x = 0.01f;
    if (range_y == 0.0f) range_y = 0.01f;
    vs.scale_x = vs.area_width / range_x;
    vs.scale_y = vs.area_height / range_y;
    if (vs.hard_copy) {
        vs.scale_x *= vs.stretch_x;
        vs.scale_y *= vs.stretch_y;
    }
    vs.offset_x = -vs.window_x_min * vs.scale_x;
    vs.offset_y = -vs.window_y_min * vs.scale_y;
}

// Row i of the rotation applied to (p, q, r), summed as first + (second + third).
QuickReal rotate_row(int i, QuickReal p, QuickReal q, QuickReal r) {
    const float* m = &vs.rotation[3 * i];
    return quick_add(quick_mul(m[0], p), quick_add(quick_mul(m[1], q), quick_mul(m[2], r)));
}

}  // namespace

void reset_view_settings() { vs = ViewSettings{}; }

void set_device_extent(float width, float height) {
    vs.area_width = width;
    vs.area_height = height;
    recompute_scales();
}

void set_horizontal_range(float min, float max) {
    vs.window_x_min = min;
    vs.window_x_max = max;
    recompute_scales();
}

void set_vertical_range(float min, float max) {
    vs.window_y_min = min;
    vs.window_y_max = max;
    recompute_scales();
}

void set_window(float x_min, float x_max, float y_min, float y_max) {
    vs.window_x_min = x_min;
    vs.window_x_max = x_max;
    vs.window_y_min = y_min;
    vs.window_y_max = y_max;
    vs.saved_window = {x_min, x_max, y_min, y_max};
}

void set_perspective(bool on) { vs.perspective_on = on; }

void set_rotation(float t0, float t1, float t2, float pitch, float azimuth, float roll) {
    vs.translation = {t0, t1, t2};
    vs.perspective_on = true;
    if (quick_is_zero(quick_sub(pitch, vs.cached_angles[0])) &&
        quick_is_zero(quick_sub(azimuth, vs.cached_angles[1])) &&
        quick_is_zero(quick_sub(roll, vs.cached_angles[2])))
        return;
    vs.cached_angles = {pitch, azimuth, roll};
    const float sa = float(degree_sine(pitch)), ca = float(degree_cosine(pitch));
    const float sb = float(degree_sine(azimuth)), cb = float(degree_cosine(azimuth));
    const float sg = float(degree_sine(roll)), cg = float(degree_cosine(roll));
    auto mul = [](float a, float b) { return quick_mul(a, b); };
    vs.rotation = {
        mul(cb, cg),
        quick_neg(quick_add(mul(sa, sb), mul(mul(ca, cb), sg))),
        quick_sub(mul(mul(sa, cb), sg), mul(ca, sb)),
        sg,  // used only as an operand, whose low bits the quick routines ignore
        mul(ca, cg),
        quick_neg(mul(sa, cg)),
        mul(sb, cg),
        quick_sub(mul(sa, cb), mul(mul(ca, sb), sg)),
        quick_add(mul(ca, cb), mul(mul(sa, sb), sg)),
    };
}

DevicePoint world_to_device(float u, float v) {
    if (vs.perspective_on) {
        const QuickReal p = quick_add(u, vs.translation[0]);
        const QuickReal q = quick_add(v, vs.translation[1]);
        const QuickReal r = vs.translation[2];
        const QuickReal x = rotate_row(0, p, q, r);
        const QuickReal y = rotate_row(1, p, q, r);
        const QuickReal z = rotate_row(2, p, q, r);
        const QuickReal depth = quick_add(quick_mul(vs.sin_elevation, quick_sub(vs.eye_y, y)),
                                          quick_mul(vs.cos_elevation, quick_sub(vs.eye_z, z)));
        if (depth == 0.0f) {
            u = x;
            v = y;
        } else {
            const QuickReal k = quick_div(
                quick_add(quick_mul(vs.sin_elevation, vs.eye_y), quick_mul(vs.cos_elevation, vs.eye_z)),
                depth);
            u = quick_mul(k, x);
            v = quick_div(quick_sub(quick_mul(vs.eye_z, y), quick_mul(vs.eye_y, z)), depth);
        }
    }
    return {quick_add(quick_mul(u, vs.scale_x), vs.offset_x), quick_add(quick_mul(v, vs.scale_y), vs.offset_y)};
}

void update_elevation() {
    if (vs.eye_z == 0.0f && vs.eye_y == 0.0f)
        vs.elevation = 90.0f;
    else
        vs.elevation = float(std::atan2(double(vs.eye_y), double(vs.eye_z)) / DEGREES_TO_RADIANS);
}

void refresh_elevation_trig() {
    vs.sin_elevation = float(degree_sine(vs.elevation));
    vs.cos_elevation = float(degree_cosine(vs.elevation));
}

void place_eye_for_length(float length) {
    if (vs.eye_set_by_user || !(length > 0.0f)) return;
    vs.azimuth = FIRST_VIEW_AZIMUTH;
    vs.eye_y = 0.25f * length;
    vs.eye_z = 3.0f * length;
    update_elevation();
}
