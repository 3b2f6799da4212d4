// The strip between two lines from the section rings: each station's curve of the pair's lower
// line taken at even steps along its length, neighbouring stations joined in triangles.
#include "strip_area.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/hull.h"
#include "mesh/section_rings.h"

namespace {

bool spans(int line, int k) {
    return hull.first_section[line] <= k && k + 1 <= hull.last_section[line] && (k > 0 || hull.first_section[line] == 0);
}

// The line that line `pair`'s curve runs up to between sections k and k + 1 (ahead of section 1,
// k = 0, only lines from the stem section are there), or -1 where the pair's line is missing.
int upper_between(int pair, int k) {
    if (!spans(pair, k)) return -1;
    int u = pair - 1;
    while (u > 0 && !spans(u, k)) --u;
    return u;
}

// The rings from section k to section k + 1: the stem's ring and those behind it for k = 0.
std::vector<HalfRing> interval_rings(int k, int steps, int between) {
    std::vector<HalfRing> rings;
    rings.push_back(k == 0 ? stem_half_ring(steps) : section_half_ring(k, steps));
    for (HalfRing& r : k == 0 ? half_rings_behind_stem(between, steps) : half_rings_between(k, between, steps))
        rings.push_back(std::move(r));
    rings.push_back(section_half_ring(k + 1, steps));
    return rings;
}

double distance(MeshPoint a, MeshPoint b) { return std::hypot(double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z); }

// The path of girth points from line `upper` down to line `pair` (through any line between them
// that begins or ends at this section, as the hull's edge there), at steps + 1 points evenly along
// its length. Neighbouring stations are joined by length along the curve, not by the curve's own
// parameter, which jumps where a curve's controls reach a straight curve's values.
std::vector<MeshPoint> pair_curve(const HalfRing& ring, int upper, int pair, int steps) {
    const std::size_t first = std::size_t(upper * steps), last = std::size_t(pair * steps);
    std::vector<double> along{0.0};
    for (std::size_t g = first + 1; g <= last; ++g) along.push_back(along.back() + distance(ring[g - 1], ring[g]));
    std::vector<MeshPoint> c;
    std::size_t g = first;
    for (int i = 0; i <= steps; ++i) {
        const double at = along.back() * i / steps;
        while (g + 1 < last && along[g + 1 - first] < at) ++g;
        const double span = along[g + 1 - first] - along[g - first];
        const float f = span > 0 ? float((at - along[g - first]) / span) : 0.0f;
        const MeshPoint a = ring[g], b = ring[g + 1];
        c.push_back({a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)});
    }
    return c;
}

double triangle_area(MeshPoint a, MeshPoint b, MeshPoint c) {
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    return 0.5 * std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

double run_area(const std::vector<HalfRing>& rings, int upper, int pair, int steps) {
    double area = 0.0;
    for (std::size_t n = 1; n < rings.size(); ++n) {
        const std::vector<MeshPoint> a = pair_curve(rings[n - 1], upper, pair, steps);
        const std::vector<MeshPoint> b = pair_curve(rings[n], upper, pair, steps);
        for (std::size_t i = 1; i < a.size(); ++i)
            area += triangle_area(a[i - 1], a[i], b[i]) + triangle_area(a[i - 1], b[i], b[i - 1]);
    }
    return area;
}

}  // namespace

double strip_area_3d(int pair, int steps, int between) {
    if (pair < 1 || pair >= hull.line_count || steps < 1) return 0.0;
    double area = 0.0;
    const int last = std::min<int>(hull.last_section[pair], hull.section_count - 1);
    for (int k = hull.first_section[pair]; k < last; ++k) {
        const int upper = upper_between(pair, k);
        if (upper >= 0) area += run_area(interval_rings(k, steps, between), upper, pair, steps);
    }
    return area;
}
