// Slabs between the corners and the side crossings, and the covered length across each.
#include "plates/flat_cover.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Side {
    double u0, v0, u1, v1;
};

// Each triangle gives three sides with their ends ordered so that u0 <= u1; sorting by u0 lets
// slab_edges stop pairing a side once later sides start beyond its end.
std::vector<Side> sides_of(const std::vector<FlatTriangle>& triangles) {
    std::vector<Side> sides;
    for (const FlatTriangle& t : triangles)
        for (int a = 0; a < 3; ++a) {
            const int b = (a + 1) % 3;
            Side s{t.u[a], t.v[a], t.u[b], t.v[b]};
            if (s.u0 > s.u1) std::swap(s.u0, s.u1), std::swap(s.v0, s.v1);
            sides.push_back(s);
        }
    std::sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.u0 < b.u0; });
    return sides;
}

// Where two sides cross strictly inside both, the u of the crossing is a slab edge.
void add_crossing(const Side& a, const Side& b, std::vector<double>& cuts) {
    const double du = a.u1 - a.u0, dv = a.v1 - a.v0, eu = b.u1 - b.u0, ev = b.v1 - b.v0;
    // d is the 2D cross product of the two directions; zero means the sides are parallel or
    // collinear, and they are given no crossing.
    const double d = du * ev - dv * eu;
    if (d == 0.0) return;
    const double wu = b.u0 - a.u0, wv = b.v0 - a.v0;
    // s and t are the fractions along a and b at which the two lines meet; the strict bounds leave
    // out meetings at side ends, which are corners already among the cuts.
    const double s = (wu * ev - wv * eu) / d, t = (wu * dv - wv * du) / d;
    if (s > 0.0 && s < 1.0 && t > 0.0 && t < 1.0) cuts.push_back(a.u0 + s * du);
}

std::vector<double> slab_edges(const std::vector<FlatTriangle>& triangles) {
    std::vector<double> cuts;
    // Every corner's u is a slab edge.
    for (const FlatTriangle& t : triangles) cuts.insert(cuts.end(), t.u, t.u + 3);
    const std::vector<Side> sides = sides_of(triangles);
    for (std::size_t i = 0; i < sides.size(); ++i)
        for (std::size_t m = i + 1; m < sides.size() && sides[m].u0 <= sides[i].u1; ++m)
            add_crossing(sides[i], sides[m], cuts);
    std::sort(cuts.begin(), cuts.end());
    // Only exactly equal cuts merge; nearly equal ones leave a very thin slab.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

// The stretch of v that the triangle covers along the vertical line at u, if any.
bool stretch_at(const FlatTriangle& t, double u, std::pair<double, double>& out) {
    double lo = 0.0, hi = 0.0;
    bool found = false;
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const double u0 = t.u[a], u1 = t.u[b];
        // Sides that do not reach u, and vertical sides, are skipped; each remaining side gives
        // the v at which it meets the line.
        if ((u < std::min(u0, u1)) || (u > std::max(u0, u1)) || u0 == u1) continue;
        const double v = t.v[a] + (t.v[b] - t.v[a]) * (u - u0) / (u1 - u0);
        lo = found ? std::min(lo, v) : v;
        hi = found ? std::max(hi, v) : v;
        found = true;
    }
    out = {lo, hi};
    // A stretch of zero length (a flat triangle, or u touching only a corner) is not reported.
    return found && hi > lo;
}

// Sorted by lo, each stretch adds only its part beyond the furthest end so far; e.g. (0,2), (1,3),
// (4,5) add 2, then 1, then 1, giving 4.
double covered_length(std::vector<std::pair<double, double>>& stretches) {
    std::sort(stretches.begin(), stretches.end());
    double length = 0.0, end = -HUGE_VAL;
    for (const auto& [lo, hi] : stretches) {
        if (hi <= end) continue;
        length += hi - std::max(lo, end);
        end = hi;
    }
    return length;
}

}  // namespace

double covered_area(const std::vector<FlatTriangle>& triangles) {
    const std::vector<double> edges = slab_edges(triangles);
    std::vector<std::pair<double, double>> stretches;
    double area = 0.0;
    for (std::size_t i = 1; i < edges.size(); ++i) {
        // Between neighbouring edges no corner or crossing lies, so the covered length is linear
        // in u; e.g. edges 0, 1 and 3 give slabs of width 1 and 2 sampled at 0.5 and 2.
        const double u = 0.5 * (edges[i - 1] + edges[i]);
        stretches.clear();
        std::pair<double, double> s;
        for (const FlatTriangle& t : triangles)
            if (stretch_at(t, u, s)) stretches.push_back(s);
        area += covered_length(stretches) * (edges[i] - edges[i - 1]);
    }
    return area;
}
