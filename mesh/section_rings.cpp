// The girth points of the section curves: the drawings' curves walked line by line from the sheer,
// at the sections or at the scratch slot filled with the lines interpolated to a station.
#include "mesh/section_rings.h"

#include <algorithm>
#include <array>

#include "core/hull.h"
#include "geometry/lines_at_position.h"
#include "geometry/section_curve.h"
#include "geometry/stem.h"

namespace {

constexpr int QUANTITIES = 4;
LineArray* const line_arrays[QUANTITIES] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

// Where a curve point (y, z) of the slot stands on the hull.
using Placement = MeshPoint (*)(int slot, QuickReal y, QuickReal z);

MeshPoint at_section(int slot, QuickReal y, QuickReal z) { return {hull.section_x[slot], y, z}; }

// Section 0 holds how far ahead of it each line ends.
MeshPoint at_stem(int, QuickReal ahead, QuickReal z) {
    return {quick_sub(hull.section_x[0], ahead), stem_half_breadth(), z};
}

HalfRing half_ring(int slot, int steps, Placement place) {
    HalfRing ring(std::size_t(half_ring_size(steps)));
    // The sheer line heads every walk down a section, as the section curves take it.
    ring[0] = place(slot, hull.y_offset[0][slot], hull.z_offset[0][slot]);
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
                place(slot, curve_y(c, hull.y_offset[j][slot], s), curve_z(c, hull.z_offset[j][slot], s));
        }
        upper = j;
    }
    std::fill(ring.begin() + upper * steps + 1, ring.end(), ring[std::size_t(upper * steps)]);
    return ring;
}

// Keeps the scratch slot's column of the hull as it was while stations pass through it.
class ScratchColumn {
public:
    ScratchColumn() : x_(hull.section_x[SCRATCH_SLOT]) {
        for (int q = 0; q < QUANTITIES; ++q)
            for (int r = 0; r < rows(); ++r) saved_[std::size_t(q)][std::size_t(r)] = (*line_arrays[q])[r][SCRATCH_SLOT];
    }
    ~ScratchColumn() {
        for (int q = 0; q < QUANTITIES; ++q)
            for (int r = 0; r < rows(); ++r) (*line_arrays[q])[r][SCRATCH_SLOT] = saved_[std::size_t(q)][std::size_t(r)];
        hull.section_x[SCRATCH_SLOT] = x_;
    }
    ScratchColumn(const ScratchColumn&) = delete;
    ScratchColumn& operator=(const ScratchColumn&) = delete;

private:
    static int rows() { return std::min<int>(hull.array_rows, MAX_LINE_ROWS); }
    float x_;
    std::array<std::array<float, MAX_LINE_ROWS>, QUANTITIES> saved_{};
};

// One line's four values at the stations of an interval.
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

}  // namespace

int half_ring_size(int steps) { return std::max(0, hull.line_count - 1) * steps + 1; }

HalfRing section_half_ring(int section, int steps) { return half_ring(section, steps, at_section); }

HalfRing stem_half_ring(int steps) { return half_ring(0, steps, at_stem); }

std::vector<HalfRing> half_rings_between(int k, int count, int steps) {
    std::vector<HalfRing> rings;
    count = std::min(count, SECTION_SLOTS);
    if (count <= 0 || k < 0 || k + 1 >= hull.section_count) return rings;
    std::vector<float> x(static_cast<std::size_t>(count));
    const float x0 = hull.section_x[k], x1 = hull.section_x[k + 1];
    for (int i = 0; i < count; ++i) x[std::size_t(i)] = x0 + (x1 - x0) * float(i + 1) / float(count + 1);
    std::vector<LineValues> lines;
    for (int j = 0; j < hull.line_count; ++j) lines.push_back(line_values(j, k, x));

    ScratchColumn keep;
    for (int i = 0; i < count; ++i) {
        hull.section_x[SCRATCH_SLOT] = x[std::size_t(i)];
        for (int j = 0; j < hull.line_count; ++j) {
            if (!lines[std::size_t(j)].present) continue;
            for (int q = 0; q < QUANTITIES; ++q)
                (*line_arrays[q])[j][SCRATCH_SLOT] = lines[std::size_t(j)].at[std::size_t(q)][std::size_t(i)];
        }
        rings.push_back(half_ring(SCRATCH_SLOT, steps, at_section));
    }
    return rings;
}
