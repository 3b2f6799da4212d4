// The Kilgore search over every low-chain point and every high-chain point.
#include "plates/kilgore_search.h"

#include "geometry/quick_real.h"

Normal plane_normal(float ux, float uy, float uz, float sx, float sy, float sz) {
    const float wx = uy * sz - uz * sy, wy = uz * sx - ux * sz, wz = ux * sy - uy * sx;
    const QuickReal sum = quick_add(quick_add(quick_mul(wx, wx), quick_mul(wy, wy)), quick_mul(wz, wz));
    const QuickReal length = quick_sqrt(sum);
    if (!(length > 0.0f)) return {0.0f, 0.0f, 0.0f};
    return {quick_div(wx, length), quick_div(wy, length), quick_div(wz, length)};
}

namespace {

RulingLine ruling(const PlateChain& high, int k, const PlateChain& low, int j) {
    return {high.x[k], high.y[k], high.z[k], low.x[j], low.y[j], low.z[j]};
}

// How far the tangent of low point j leans out of the plane of the chord to high point k and the
// high chain's tangent there.
float lean(const PlateChain& high, int k, const PlateChain& low, int j) {
    const Normal n = plane_normal(high.x[k] - low.x[j], high.y[k] - low.y[j], high.z[k] - low.z[j], high.tx[k],
                                  high.ty[k], high.tz[k]);
    return low.tx[j] * n.x + low.ty[j] * n.y + low.tz[j] * n.z;
}

}  // namespace

KilgoreResult kilgore_search(const PlateChain& high, const PlateChain& low, int own_low, RulingLine* out,
                             const std::function<void(int)>& progress) {
    KilgoreResult r;
    const int nh = high.length, nb = low.length;
    if (nh < 1 || nb < 1) return r;
    out[r.count++] = ruling(high, nh - 1, low, nb - 1);
    for (int j = nb - 1; j >= 0 && !r.limit_exceeded; --j) {
        if (progress) progress(j);
        float f_next = 0.0f;
        for (int k = nh - 1; k >= 0; --k) {
            const float f = lean(high, k, low, j);
            if (k < nh - 1 && f_next * f < 0.0f) {
                if (r.count >= MAX_RULINGS) {
                    r.limit_exceeded = true;
                    break;
                }
                const float s = f_next == f ? 0.5f : f_next / (f_next - f);
                RulingLine found = ruling(high, k + 1, low, j);
                found.high_x = high.x[k + 1] + s * (high.x[k] - high.x[k + 1]);
                found.high_y = high.y[k + 1] + s * (high.y[k] - high.y[k + 1]);
                found.high_z = high.z[k + 1] + s * (high.z[k] - high.z[k + 1]);
                if (r.stern_ruling < 0 && j == own_low - 1) r.stern_ruling = r.count;
                out[r.count++] = found;
                if (j == nh - 1) break;
            }
            f_next = f;
        }
    }
    if (r.count < MAX_RULINGS) out[r.count++] = ruling(high, 0, low, 0);
    return r;
}
