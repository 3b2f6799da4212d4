// The view transform in lanes of eight. Built for AVX2: plain loops and pointers only, so that no
// shared template or inline function is compiled here for a processor others lack.
#include "geometry/quick_lanes.h"
#include "views/device_point_lanes.h"

namespace {

using namespace quick_lanes;

// Beside a zero translation a coordinate whose exponent field is above 15 comes back with its low
// bits cut, as the quick sum of operands 16 binary places apart does; smaller ones take the sum.
QUICK_LANE U translate(U a, U t, bool t_is_zero) {
    if (t_is_zero && every_lane(exponent(a) > 15)) return a & 0xFFFFFF00u;
    return add(a, t);
}

// What stays the same over a batch: the rotation, the eye and the perspective's numerator, and the
// rotation's third column times the translation when every point has the same one (a section).
struct Constants {
    U m[9], sin_e, cos_e, eye_y, eye_z, numerator, tx, ty;
    bool tx_zero, ty_zero, one_translation;
    U third[3];

    Constants(const TransformInputs& in, const float* t, int count) {
        for (int i = 0; i < 9; ++i) m[i] = bits(in.rotation[i]);
        sin_e = bits(in.sin_elevation), cos_e = bits(in.cos_elevation);
        eye_y = bits(in.eye_y), eye_z = bits(in.eye_z);
        numerator = add(mul(sin_e, eye_y), mul(cos_e, eye_z));
        tx = bits(in.translation_x), ty = bits(in.translation_y);
        tx_zero = (in.translation_x == 0.0f), ty_zero = (in.translation_y == 0.0f);
        one_translation = true;
        for (int k = 1; k < count && one_translation; ++k) one_translation = __builtin_memcmp(&t[k], &t[0], 4) == 0;
        if (one_translation && count > 0)
            for (int i = 0; i < 3; ++i) third[i] = mul(m[3 * i + 2], bits(t[0]));
    }
};

// The perspective of eight points; the pairs come back where the depth is not zero, else (x, y).
QUICK_LANE void perspective(const Constants& c, U& u, U& v, U t) {
    const U p = translate(u, c.tx, c.tx_zero), q = translate(v, c.ty, c.ty_zero);
    U x, y, z;
    if (c.one_translation) {
        x = add(mul(c.m[0], p), add(mul(c.m[1], q), c.third[0]));
        y = add(mul(c.m[3], p), add(mul(c.m[4], q), c.third[1]));
        z = add(mul(c.m[6], p), add(mul(c.m[7], q), c.third[2]));
    } else {
        x = add(mul(c.m[0], p), add(mul(c.m[1], q), mul(c.m[2], t)));
        y = add(mul(c.m[3], p), add(mul(c.m[4], q), mul(c.m[5], t)));
        z = add(mul(c.m[6], p), add(mul(c.m[7], q), mul(c.m[8], t)));
    }
    const U depth = add(mul(c.sin_e, sub(c.eye_y, y)), mul(c.cos_e, sub(c.eye_z, z)));
    const I flat = (depth & 0x7FFFFFFFu) == 0;
    u = pick(flat, x, mul(div(c.numerator, depth), x));
    v = pick(flat, y, div(sub(mul(c.eye_z, y), mul(c.eye_y, z)), depth));
}

}  // namespace

void world_to_device_lanes(const TransformInputs& in, const float* u, const float* v, const float* t, float* du,
                           float* dv, int count) {
    const U scale_x = bits(in.scale_x), offset_x = bits(in.offset_x);
    const U scale_y = bits(in.scale_y), offset_y = bits(in.offset_y);
    if (!in.perspective) {
        for (int k = 0; k < count; k += 8) {
            const int n = count - k < 8 ? count - k : 8;
            store(du + k, add(mul(load(u + k, n), scale_x), offset_x), n);
            store(dv + k, add(mul(load(v + k, n), scale_y), offset_y), n);
        }
        return;
    }
    const Constants c(in, t, count);
    for (int k = 0; k < count; k += 8) {
        const int n = count - k < 8 ? count - k : 8;
        U pu = load(u + k, n), pv = load(v + k, n);
        perspective(c, pu, pv, load(t + k, n));
        store(du + k, add(mul(pu, scale_x), offset_x), n);
        store(dv + k, add(mul(pv, scale_y), offset_y), n);
    }
}
