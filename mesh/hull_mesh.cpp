// The hull mesh: half rings at the stations from the stem to the stern, cut back at the transom
// as the shaded surface is, joined into whole rings round both halves, strips between
// neighbouring rings and the two ends closed across.
#include "mesh/hull_mesh.h"

#include <algorithm>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "mesh/section_rings.h"

namespace {

// Traces the transom outline for the mesh's girth points, and again for the program's after.
class OutlineForDensity {
public:
    explicit OutlineForDensity(int girth_points) : saved_(settings.points_between_lines) {
        ok_ = trace(int16_t(girth_points));
    }
    ~OutlineForDensity() { trace(saved_); }
    OutlineForDensity(const OutlineForDensity&) = delete;
    OutlineForDensity& operator=(const OutlineForDensity&) = delete;
    bool ok() const { return ok_; }

private:
    static bool trace(int16_t points_between_lines) {
        settings.points_between_lines = points_between_lines;
        if (!allocate_hull_arrays(std::max<int>(hull.total_line_count, hull.line_count))) return false;
        update_transom();
        return true;
    }
    int16_t saved_;
    bool ok_ = false;
};

// Girth points aft of the transom move onto the outline point of their girth index, so that every
// run along the hull ends on the transom outline.
void cut_at_transom(HalfRing& ring) {
    if (!hull.transom_active || transom_outline_count <= 0 || !hull.transom_curve_x) return;
    for (std::size_t g = 0; g < ring.size(); ++g) {
        const int o = std::min(int(g), transom_outline_count - 1);
        if (ring[g].x > hull.transom_curve_x[o])
            ring[g] = {hull.transom_curve_x[o], hull.transom_curve_y[o], hull.transom_curve_z[o]};
    }
}

// The stations from the bow to the stern over the sheer's sections: through the stem when the
// sheer starts at section 0, else from its first section.
std::vector<HalfRing> stations(int steps, int between) {
    std::vector<HalfRing> rings;
    const int first = hull.first_section[0], last = std::min<int>(hull.last_section[0], hull.section_count - 1);
    if (first < 0 || first >= last) return rings;
    if (first == 0) {
        rings.push_back(stem_half_ring(steps));
        for (HalfRing& r : half_rings_behind_stem(between, steps)) rings.push_back(std::move(r));
    }
    for (int k = std::max(first, 1); k <= last; ++k) {
        rings.push_back(section_half_ring(k, steps));
        if (k == last) break;
        for (HalfRing& r : half_rings_between(k, between, steps)) rings.push_back(std::move(r));
    }
    for (HalfRing& r : rings) cut_at_transom(r);
    return rings;
}

// A whole ring, facing aft: down the starboard half, across the keel on the centre plane, up the
// port half and across the deck.
std::vector<int> whole_ring(const HalfRing& half, MeshBuilder& b) {
    std::vector<int> ring;
    ring.reserve(2 * half.size() + 2);
    for (const MeshPoint& p : half) ring.push_back(b.vertex(p));
    ring.push_back(b.vertex({half.back().x, 0.0f, half.back().z}));
    for (auto p = half.rbegin(); p != half.rend(); ++p) ring.push_back(b.vertex({p->x, -p->y, p->z}));
    ring.push_back(b.vertex({half.front().x, 0.0f, half.front().z}));
    return ring;
}

// The strip from a ring to the next one aft, facing out.
void strip(const std::vector<int>& fore, const std::vector<int>& aft, MeshBuilder& b) {
    const std::size_t n = fore.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        b.quad(fore[i], fore[next], aft[next], aft[i]);
    }
}

// An end closed across from each starboard point to its port mirror; facing aft, or forward when
// `forward`.
void close_end(const std::vector<int>& ring, bool forward, MeshBuilder& b) {
    const std::size_t half = (ring.size() - 2) / 2, keel = half, deck = ring.size() - 1;
    auto port = [&](std::size_t g) { return ring[ring.size() - 2 - g]; };
    auto face = [&](int a, int c, int d, int e) { forward ? b.quad(e, d, c, a) : b.quad(a, c, d, e); };
    auto face3 = [&](int a, int c, int d) { forward ? b.triangle(d, c, a) : b.triangle(a, c, d); };
    face3(port(0), ring[deck], ring[0]);
    for (std::size_t g = 0; g + 1 < half; ++g) face(ring[g], ring[g + 1], port(g + 1), port(g));
    face3(ring[half - 1], ring[keel], port(half - 1));
}

}  // namespace

MeshDensity drawing_density() {
    return {std::clamp<int>(settings.points_between_lines, 0, MAX_MESH_GIRTH_POINTS),
            std::clamp<int>(settings.points_between_sections, 0, MAX_MESH_POINTS_BETWEEN_SECTIONS)};
}

TriangleMesh build_hull_mesh(const MeshDensity& density) {
    if (hull.line_count < 2 || hull.section_count < 2) return {};
    const int girth = std::clamp(density.girth_points, 0, MAX_MESH_GIRTH_POINTS);
    const int between = std::clamp(density.points_between_sections, 0, MAX_MESH_POINTS_BETWEEN_SECTIONS);
    const OutlineForDensity outline(girth);
    if (!outline.ok()) return {};
    const std::vector<HalfRing> halves = stations(girth + 1, between);
    if (halves.size() < 2) return {};

    MeshBuilder b;
    const std::size_t ring_points = 2 * halves.front().size() + 2;
    b.reserve(halves.size() * ring_points, 2 * (halves.size() + 1) * ring_points);
    std::vector<std::vector<int>> rings;
    rings.reserve(halves.size());
    for (const HalfRing& h : halves) rings.push_back(whole_ring(h, b));
    for (std::size_t i = 0; i + 1 < rings.size(); ++i) strip(rings[i], rings[i + 1], b);
    close_end(rings.front(), true, b);
    close_end(rings.back(), false, b);
    return b.take();
}
