// Crossing rulings found from where their ends lie along the two chains.
#include "plates/ruling_crossings.h"

#include <algorithm>
#include <cmath>

namespace {

// Ends closer than this part of the plate's size are one point: rulings that meet there (a fan
// from the forefoot, say) do not cross, whatever the rounding of where along the chain it lies.
constexpr float SAME_POINT = 1.0e-4f;

// The diagonal of the box around the rulings' ends.
float plate_size(const RulingLine* r, int n) {
    float lo[3] = {r[0].high_x, r[0].high_y, r[0].high_z}, hi[3] = {lo[0], lo[1], lo[2]};
    auto take = [&](float x, float y, float z) {
        const float p[3] = {x, y, z};
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    };
    for (int i = 0; i < n; ++i) take(r[i].high_x, r[i].high_y, r[i].high_z), take(r[i].low_x, r[i].low_y, r[i].low_z);
    return std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
}

}  // namespace

RulingCrossings find_crossing_rulings(const RulingLine* r, int n) {
    RulingCrossings c;
    if (!r || n < 1) return c;
    c.crosses.assign(std::size_t(n), false);
    const float near = SAME_POINT * plate_size(r, n);
    auto apart = [&](float ax, float ay, float az, float bx, float by, float bz) {
        return std::hypot(ax - bx, ay - by, az - bz) > near;
    };
    // Rulings are found walking the low chain backwards: a later ruling lies further forward on
    // it, and must not lie further aft on the high chain.
    for (int i = 0; i < n; ++i)
        for (int m = i + 1; m < n; ++m)
            if (r[m].low_at < r[i].low_at && r[m].high_at > r[i].high_at &&
                apart(r[i].high_x, r[i].high_y, r[i].high_z, r[m].high_x, r[m].high_y, r[m].high_z) &&
                apart(r[i].low_x, r[i].low_y, r[i].low_z, r[m].low_x, r[m].low_y, r[m].low_z))
                c.crosses[std::size_t(i)] = c.crosses[std::size_t(m)] = true;
    for (int i = 0; i < n; ++i) {
        if (!c.crosses[std::size_t(i)]) continue;
        const float lo = std::min(r[i].high_x, r[i].low_x), hi = std::max(r[i].high_x, r[i].low_x);
        c.x_min = c.count == 0 ? lo : std::min(c.x_min, lo);
        c.x_max = c.count == 0 ? hi : std::max(c.x_max, hi);
        if (c.first < 0) c.first = i;
        c.last = i;
        ++c.count;
    }
    return c;
}

RulingCrossings find_crossing_rulings(int pair) {
    return find_crossing_rulings(pair_rulings(pair), pair_ruling_count(pair));
}
