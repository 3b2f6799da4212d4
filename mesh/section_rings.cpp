// The girth points of the section curves: the drawings' curves walked line by line from the sheer,
// at the sections or at the scratch slot filled with the lines interpolated to a station.
#include "mesh/section_rings.h"

#include <algorithm>
#include <array>

#include "core/hull.h"
#include "geometry/lines_at_position.h"
#include "geometry/section_curve.h"
#include "geometry/stem.h"
#include "mesh/scratch_column.h"

namespace {

constexpr int QUANTITIES = 4;
LineArray* const line_arrays[QUANTITIES] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

// Where the curve point (y, z) stands on the hull, s along the curve from line j (0) up to line
// `upper` (1): at a section, ahead of the stem, or between the lines' own stations.
struct Placement {
    virtual ~Placement() = default;
    virtual MeshPoint at(int upper, int j, QuickReal s, QuickReal y, QuickReal z) const = 0;
};

struct AtSection : Placement {
    QuickReal x;
    explicit AtSection(QuickReal x_) : x(x_) {}
    MeshPoint at(int, int, QuickReal, QuickReal y, QuickReal z) const override { return {x, y, z}; }
};

// Section 0 holds how far ahead of it each line ends; the points stand at the stem half-breadth.
struct AtStem : Placement {
    MeshPoint at(int, int, QuickReal, QuickReal ahead, QuickReal z) const override {
        return {quick_sub(hull.section_x[0], ahead), stem_half_breadth(), z};
    }
};

// Each line at its own station; the curve between two lines runs straight from one to the other in x.
struct AtLineStations : Placement {
    std::array<float, MAX_LINES> x{};
    MeshPoint at(int upper, int j, QuickReal s, QuickReal y, QuickReal z) const override {
        const float xj = x[std::size_t(j)], xu = x[std::size_t(upper)];
        return {quick_add(xj, quick_mul(s, quick_sub(xu, xj))), y, z};
    }
};

HalfRing half_ring(int slot, int steps, const Placement& place) {
    HalfRing ring(std::size_t(half_ring_size(steps)));
    // The sheer line heads every walk down a section, as the section curves take it.
    ring[0] = place.at(0, 0, 0.0f, hull.y_offset[0][slot], hull.z_offset[0][slot]);
    int upper = 0;
    TangentCarry carry;
    for (int j = 1; j < hull.line_count; ++j) {
        if (!line_exists_at(j, slot)) continue;
        const SectionCurve c = section_curve(slot, j, carry);
        carry = carry_tangent(c, carry);
        const int run = (j - upper) * steps;
        for (int t = 1; t <= run; ++t) {
            const QuickReal s = quick_sub(1.0f, quick_div(float(t), float(run)));
            ring[std::size_t(upper * steps + t)] =
                place.at(upper, j, s, curve_y(c, hull.y_offset[j][slot], s), curve_z(c, hull.z_offset[j][slot], s));
        }
        upper = j;
    }
    std::fill(ring.begin() + upper * steps + 1, ring.end(), ring[std::size_t(upper * steps)]);
    return ring;
}

// One line's four values at its stations.
struct LineValues {
    bool present = false;
    std::array<std::array<float, SECTION_SLOTS>, QUANTITIES> at{};
};

// The line along the hull at the positions; a line the spline cannot be fitted to runs straight
// from section k to section k + 1.
LineValues line_values(int j, int k, const std::vector<float>& x) {
    LineValues v;
    v.present = hull.first_section[j] <= k && k + 1 <= hull.last_section[j];
    if (!v.present) return v;
    const int last = int(x.size()) - 1;
    auto& a = v.at;
    if (interpolate_line_at(j, x.data(), a[0].data(), a[1].data(), a[2].data(), a[3].data(), 0, last) == 1) return v;
    const float span = hull.section_x[k + 1] - hull.section_x[k];
    for (int q = 0; q < QUANTITIES; ++q)
        for (int i = 0; i <= last; ++i) {
            const float f = span != 0.0f ? (x[std::size_t(i)] - hull.section_x[k]) / span : 0.0f;
            const float* row = (*line_arrays[q])[j];
            a[std::size_t(q)][std::size_t(i)] = row[k] + f * (row[k + 1] - row[k]);
        }
    return v;
}

// A line from section 0 that the spline cannot be fitted to runs straight from its stem end to
// section 1.
LineValues straight_from_stem(int j, const std::vector<float>& x) {
    LineValues v;
    v.present = true;
    const float x_end = line_forward_end(j), span = hull.section_x[1] - x_end;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float f = span != 0.0f ? (x[i] - x_end) / span : 1.0f;
        v.at[0][i] = stem_half_breadth() + f * (hull.y_offset[j][1] - stem_half_breadth());
        v.at[1][i] = hull.z_offset[j][0] + f * (hull.z_offset[j][1] - hull.z_offset[j][0]);
        v.at[2][i] = hull.y_control[j][1];
        v.at[3][i] = hull.z_control[j][1];
    }
    return v;
}

}  // namespace

int half_ring_size(int steps) { return std::max(0, hull.line_count - 1) * steps + 1; }

HalfRing section_half_ring(int section, int steps) {
    return half_ring(section, steps, AtSection(hull.section_x[section]));
}

HalfRing stem_half_ring(int steps) { return half_ring(0, steps, AtStem()); }

std::vector<HalfRing> half_rings_between(int k, int count, int steps) {
    std::vector<HalfRing> rings;
    count = std::min(count, SECTION_SLOTS);
    if (count <= 0 || hull.line_count < 1 || k < 0 || k + 1 >= hull.section_count) return rings;
    std::vector<float> x(static_cast<std::size_t>(count));
    const float x0 = hull.section_x[k], x1 = hull.section_x[k + 1];
    for (int i = 0; i < count; ++i) x[std::size_t(i)] = x0 + (x1 - x0) * float(i + 1) / float(count + 1);
    std::vector<LineValues> lines;
    for (int j = 0; j < hull.line_count; ++j) lines.push_back(line_values(j, k, x));
    // Every walk down a section starts at the sheer: without it the sections are joined straight.
    if (!lines[0].present) return rings;

    ScratchColumn keep;
    for (int i = 0; i < count; ++i) {
        hull.section_x[SCRATCH_SLOT] = x[std::size_t(i)];
        for (int j = 0; j < hull.line_count; ++j) {
            if (!lines[std::size_t(j)].present) continue;
            for (int q = 0; q < QUANTITIES; ++q)
                (*line_arrays[q])[j][SCRATCH_SLOT] = lines[std::size_t(j)].at[std::size_t(q)][std::size_t(i)];
        }
        rings.push_back(half_ring(SCRATCH_SLOT, steps, AtSection(x[std::size_t(i)])));
    }
    return rings;
}

std::vector<HalfRing> half_rings_behind_stem(int count, int steps) {
    std::vector<HalfRing> rings;
    count = std::min(count, SECTION_SLOTS);
    if (count <= 0 || hull.line_count < 1 || hull.line_count > MAX_LINES || hull.section_count < 2) return rings;
    // Each line from section 0 has its own stations, evenly from its stem end to section 1.
    std::vector<std::vector<float>> x(std::size_t(hull.line_count));
    std::vector<LineValues> lines(std::size_t(hull.line_count));
    for (int j = 0; j < hull.line_count; ++j) {
        if (hull.first_section[j] != 0 || hull.last_section[j] < 1) continue;
        const float x_end = line_forward_end(j), x1 = hull.section_x[1];
        auto& at = x[std::size_t(j)];
        for (int i = 0; i < count; ++i) at.push_back(x_end + (x1 - x_end) * float(i + 1) / float(count + 1));
        LineValues& v = lines[std::size_t(j)];
        v.present = interpolate_line_at(j, at.data(), v.at[0].data(), v.at[1].data(), v.at[2].data(),
                                        v.at[3].data(), 0, count - 1) == 1;
        if (!v.present) v = straight_from_stem(j, at);
    }
    if (!lines[0].present) return rings;  // without the sheer the stem is joined straight to section 1

    ScratchColumn keep;
    // Section 0's position: every line from section 0 is present there and no other.
    hull.section_x[SCRATCH_SLOT] = hull.section_x[0];
    for (int i = 0; i < count; ++i) {
        AtLineStations place;
        for (int j = 0; j < hull.line_count; ++j) {
            const LineValues& v = lines[std::size_t(j)];
            if (!v.present) continue;
            place.x[std::size_t(j)] = x[std::size_t(j)][std::size_t(i)];
            for (int q = 0; q < QUANTITIES; ++q) (*line_arrays[q])[j][SCRATCH_SLOT] = v.at[std::size_t(q)][std::size_t(i)];
        }
        rings.push_back(half_ring(SCRATCH_SLOT, steps, place));
    }
    return rings;
}
