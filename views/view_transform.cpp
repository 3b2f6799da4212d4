// The view transform: scales, the cached rotation and the perspective division.
#include "views/view_transform.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "geometry/degrees.h"
#include "geometry/quick_real.h"
#include "views/device_point_memo.h"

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

// Row i of the rotation applied to (p, q, r), summed as first + (second + third), with the third
// product already worked out.
QuickReal rotate_row(int i, QuickReal p, QuickReal q, QuickReal third) {
    const float* m = &vs.rotation[3 * i];
    return quick_add(quick_mul(m[0], p), quick_add(quick_mul(m[1], q), third));
}

uint32_t key(float v) { return std::bit_cast<uint32_t>(v); }

// quick_add(a, t), short-cut for a translation of zero: beside a zero, an operand whose exponent
// field is above 15 comes back with its low bits cut, as the quick sum of operands 15 binary
// places apart does. Smaller operands take the sum itself.
QuickReal translate(QuickReal a, QuickReal t) {
    constexpr uint32_t MAGNITUDE = 0x7FFFFFFFu, EXPONENT = 0x7F800000u;
    if ((key(t) & MAGNITUDE) == 0 && (key(a) & EXPONENT) > (15u << 23))
        return std::bit_cast<float>(key(a) & 0xFFFFFF00u);
    return quick_add(a, t);
}

// The terms of the perspective that stay the same from point to point: the rotation's third
// column times the translation along it (one value per section drawn, or per point of a line),
// and the numerator of the perspective factor (one per view). Each is worked out again when any
// input it was worked from changes, compared bit for bit.
struct ConstantTerms {
    bool known = false;
    std::array<uint32_t, 4> third_key{}, numerator_key{};
    std::array<QuickReal, 3> third{};
    QuickReal numerator = 0.0f;

    void refresh() {
        const std::array<uint32_t, 4> t{key(vs.rotation[2]), key(vs.rotation[5]), key(vs.rotation[8]),
                                        key(vs.translation[2])};
        if (!known || t != third_key) {
            third_key = t;
            for (int i = 0; i < 3; ++i) third[i] = quick_mul(vs.rotation[3 * i + 2], vs.translation[2]);
        }
        const std::array<uint32_t, 4> n{key(vs.sin_elevation), key(vs.eye_y), key(vs.cos_elevation),
                                        key(vs.eye_z)};
        if (!known || n != numerator_key) {
            numerator_key = n;
            numerator = quick_add(quick_mul(vs.sin_elevation, vs.eye_y), quick_mul(vs.cos_elevation, vs.eye_z));
        }
        known = true;
    }
};

ConstantTerms constant_terms;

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
    // Angles equal bit for bit have a quick difference of zero: the common case, tested first
    // because it is asked for every point of a line.
    if (key(pitch) == key(vs.cached_angles[0]) && key(azimuth) == key(vs.cached_angles[1]) &&
        key(roll) == key(vs.cached_angles[2]))
        return;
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
    if (DevicePoint ahead; recall_device_point(u, v, ahead)) return ahead;
    if (vs.perspective_on) {
        constant_terms.refresh();
        const ConstantTerms& c = constant_terms;
        const QuickReal p = translate(u, vs.translation[0]);
        const QuickReal q = translate(v, vs.translation[1]);
        const QuickReal x = rotate_row(0, p, q, c.third[0]);
        const QuickReal y = rotate_row(1, p, q, c.third[1]);
        const QuickReal z = rotate_row(2, p, q, c.third[2]);
        const QuickReal depth = quick_add(quick_mul(vs.sin_elevation, quick_sub(vs.eye_y, y)),
                                          quick_mul(vs.cos_elevation, quick_sub(vs.eye_z, z)));
        if (depth == 0.0f) {
            u = x;
            v = y;
        } else {
            u = quick_mul(quick_div(c.numerator, depth), x);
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
