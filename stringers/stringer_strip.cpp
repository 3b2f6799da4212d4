// Building a stringer's strip in the spare rows.
#include "stringers/stringer_strip.h"

#include <cmath>

#include "core/hull.h"
#include "stringers/stringer_store.h"

StripRefusal strip_refusal(int a, int n) {
    drop_released_stringers();
    if (a < 1 || a >= STRINGER_PAIRS || stringers.pairs[a].count <= 0) return StripRefusal::no_stringers;
    if (n < 0 || n >= stringers.pairs[a].count) return StripRefusal::no_such_stringer;
    if (!(stringers.pairs[a].width > 0.0f)) return StripRefusal::no_width;
    return StripRefusal::none;
}

namespace {

// The stringer's y, z and angle at section i, interpolated along x where it skipped it.
struct StripPoint {
    float y, z, angle;
};

StripPoint point_at(const StringerRecord& r, int i) {
    if (r.placed[std::size_t(i)]) return {r.y[std::size_t(i)], r.z[std::size_t(i)], r.angle[std::size_t(i)]};
    int lo = i, hi = i;
    while (lo > r.first_section && !r.placed[std::size_t(lo)]) --lo;
    while (hi < r.last_section && !r.placed[std::size_t(hi)]) ++hi;
    const double x0 = hull.section_x[lo], x1 = hull.section_x[hi];
    const double f = x1 != x0 ? (double(hull.section_x[i]) - x0) / (x1 - x0) : 0.0;
    auto mix = [&](const std::array<float, SECTION_SLOTS>& v) {
        return float(double(v[std::size_t(lo)]) + f * (double(v[std::size_t(hi)]) - double(v[std::size_t(lo)])));
    };
    return {mix(r.y), mix(r.z), mix(r.angle)};
}

void clear_row(int row, int first, int last) {
    hull.first_section[row] = int16_t(first);
    hull.last_section[row] = int16_t(last);
    hull.stem_radius[row] = 0.0f;
    for (int slot : {START_CONDITION_SLOT, END_CONDITION_SLOT}) {
        hull.y_offset[row][slot] = hull.z_offset[row][slot] = 0.0f;
        hull.y_control[row][slot] = 0.0f;
        hull.z_control[row][slot] = 1.0f;
    }
}

}  // namespace

StripRows::StripRows(int a, int n) : row_(hull.total_line_count + 1) {
    const StringerPair& p = stringers.pairs[a];
    const StringerRecord& r = stringers[p.first + n];
    const int first = r.first_section, last = r.last_section;
    const int edge = row_, line = row_ + 1;
    clear_row(edge, first, last);
    clear_row(line, first, last);
    const double w = p.width;
    for (int i = first; i <= last; ++i) {
        const StripPoint s = point_at(r, i);
        hull.y_offset[line][i] = s.y;
        hull.z_offset[line][i] = s.z;
        hull.y_offset[edge][i] = float(double(s.y) + w * std::cos(double(s.angle)));
        hull.z_offset[edge][i] = float(double(s.z) - w * std::sin(double(s.angle)));
        for (int row : {edge, line}) {
            hull.y_control[row][i] = 0.0f;
            hull.z_control[row][i] = 1.0f;
        }
    }
    ends_.emplace(r, first, last, std::initializer_list<float*>{hull.y_offset[line], hull.y_offset[edge]});
}
