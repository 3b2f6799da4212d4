// The Kilgore search over every low-chain point and every high-chain point.
#include "plates/kilgore_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/quick_real.h"

Normal plane_normal(float ux, float uy, float uz, float sx, float sy, float sz) {
    const float wx = uy * sz - uz * sy, wy = uz * sx - ux * sz, wz = ux * sy - uy * sx;
    const QuickReal sum = quick_add(quick_add(quick_mul(wx, wx), quick_mul(wy, wy)), quick_mul(wz, wz));
    const QuickReal length = quick_sqrt(sum);
    if (!(length > 0.0f)) return {0.0f, 0.0f, 0.0f};
    return {quick_div(wx, length), quick_div(wy, length), quick_div(wz, length)};
}

namespace {

// The normal is worked out with 16 significant bits and a few truncations on the way: a leaning
// below this part of the low tangent's length is not resolved, and the tangent is taken to lie in
// the plane (a ruling's condition met exactly, as along a straight end section or a flat plate).
constexpr float LEAN_RESOLUTION = 1.0f / 4096.0f;

// Which way the low point's tangent leans out of the plane of the chord and the high tangent;
// `none` where the chord runs along the high tangent and there is no plane.
enum class Side { none, in_plane, plus, minus };

struct Lean {
    float f = 0.0f;
    Side side = Side::none;
};

bool signed_side(Side s) { return s == Side::plus || s == Side::minus; }
bool opposite(Side a, Side b) { return signed_side(a) && signed_side(b) && a != b; }

Lean lean(const PlateChain& high, int k, const PlateChain& low, int j, float resolution) {
    const Normal n = plane_normal(high.x[k] - low.x[j], high.y[k] - low.y[j], high.z[k] - low.z[j], high.tx[k],
                                  high.ty[k], high.tz[k]);
    if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f) return {};
    const float f = low.tx[j] * n.x + low.ty[j] * n.y + low.tz[j] * n.z;
    if (std::fabs(f) <= resolution) return {f, Side::in_plane};
    return {f, f > 0.0f ? Side::plus : Side::minus};
}

float distance2(const PlateChain& high, int k, const PlateChain& low, int j) {
    const float dx = high.x[k] - low.x[j], dy = high.y[k] - low.y[j], dz = high.z[k] - low.z[j];
    return dx * dx + dy * dy + dz * dz;
}

// A point of the high chain: s of the way from entry k + 1 back to entry k.
struct HighPoint {
    int k;
    float s;
    float at() const { return float(k + 1) - s; }
};
HighPoint entry(int k) { return {k - 1, 0.0f}; }

// The high point of entries [last, first] (first >= last) nearest the low point: where its tangent
// lies in the plane over a run of high points, any of them makes a ruling, and the nearest keeps
// the rulings in order along the plate.
int nearest_in_run(const PlateChain& high, int first, int last, const PlateChain& low, int j) {
    int best = first;
    for (int k = first - 1; k >= last; --k)
        if (distance2(high, k, low, j) < distance2(high, best, low, j)) best = k;
    return best;
}

// Where the rulings of low point j meet the high chain, from its end to its start. A ruling meets
// it where the leaning changes sign: between the two high points where it does, or, where the
// tangent lies in the plane over a run of points between the two signs, at the run's point nearest
// the low point. A run left on the side it was entered from, or at an end of the chain, is no
// change of sign. A low point whose tangent lies in the plane of every chord (a flat plate about
// it) has one ruling, to the nearest point of the line itself.
std::vector<HighPoint> meeting_points(const std::vector<Lean>& row, const PlateChain& high, int high_start,
                                      const PlateChain& low, int j) {
    std::vector<HighPoint> at;
    const int nh = int(row.size());
    bool leaning = false, in_plane = false;
    for (const Lean& l : row) leaning |= signed_side(l.side), in_plane |= l.side == Side::in_plane;
    if (!leaning) {
        if (in_plane && nh > high_start) at.push_back(entry(nearest_in_run(high, nh - 1, high_start, low, j)));
        return at;
    }
    // The last high point that leaned, with no point without a plane since.
    int last_signed = -1;
    for (int k = nh - 1; k >= 0; --k) {
        const Lean& here = row[std::size_t(k)];
        if (here.side == Side::none) last_signed = -1;
        if (!signed_side(here.side)) continue;
        if (last_signed >= 0 && opposite(row[std::size_t(last_signed)].side, here.side)) {
            const Lean& before = row[std::size_t(last_signed)];
            if (last_signed == k + 1)
                at.push_back({k, before.f == here.f ? 0.5f : before.f / (before.f - here.f)});
            else
                at.push_back(entry(nearest_in_run(high, last_signed - 1, k + 1, low, j)));
        }
        last_signed = k;
    }
    return at;
}

RulingLine ruling(const PlateChain& high, HighPoint p, const PlateChain& low, int j) {
    const int a = p.k + 1, b = p.s == 0.0f ? a : p.k;
    RulingLine r{high.x[a] + p.s * (high.x[b] - high.x[a]),
                 high.y[a] + p.s * (high.y[b] - high.y[a]),
                 high.z[a] + p.s * (high.z[b] - high.z[a]),
                 low.x[j],
                 low.y[j],
                 low.z[j]};
    r.high_at = p.at(), r.low_at = float(j);
    return r;
}

// Closing a plate with an end section where no ruling was found from that end: the section's
// straight piece between the two lines takes the place of the rulings that would have covered it.
void close_ends(KilgoreResult& r, RulingLine* out, const PlateChain& high, int high_start, const PlateChain& low,
                int own_low) {
    bool from_far_end = false, from_start = false;
    for (int i = 1; i < r.count; ++i) {
        from_far_end |= out[i].low_at >= float(own_low - 1);
        from_start |= out[i].high_at <= float(high_start);
    }
    if (!from_far_end && r.count < MAX_RULINGS) {
        std::copy_backward(out + 1, out + r.count, out + r.count + 1);
        out[1] = ruling(high, entry(high.length - 1), low, own_low - 1);
        ++r.count;  // no ruling came from the stern point either: the stern ruling stays none
    }
    if (!from_start && r.count < MAX_RULINGS) out[r.count++] = ruling(high, entry(high_start), low, 0);
}

}  // namespace

KilgoreResult kilgore_search(const PlateChain& high, const PlateChain& low, int own_low, int high_start,
                             RulingLine* out, const std::function<void(int)>& progress) {
    KilgoreResult r;
    const int nh = high.length, nb = low.length;
    if (nh < 1 || nb < 1) return r;
    out[r.count++] = ruling(high, entry(nh - 1), low, nb - 1);
    std::vector<Lean> row(static_cast<std::size_t>(nh));
    for (int j = nb - 1; j >= 0 && !r.limit_exceeded; --j) {
        if (progress) progress(j);
        const float resolution =
            LEAN_RESOLUTION * std::sqrt(low.tx[j] * low.tx[j] + low.ty[j] * low.ty[j] + low.tz[j] * low.tz[j]);
        for (int k = 0; k < nh; ++k) row[std::size_t(k)] = lean(high, k, low, j, resolution);
        for (HighPoint at : meeting_points(row, high, high_start, low, j)) {
            if (r.count >= MAX_RULINGS) {
                r.limit_exceeded = true;
                break;
            }
            if (r.stern_ruling < 0 && j == own_low - 1) r.stern_ruling = r.count;
            out[r.count++] = ruling(high, at, low, j);
            if (j == nh - 1) break;
        }
    }
    if (!r.limit_exceeded) close_ends(r, out, high, high_start, low, own_low);
    if (r.count < MAX_RULINGS) out[r.count++] = ruling(high, entry(0), low, 0);
    return r;
}
