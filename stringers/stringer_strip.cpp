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

// The stringer's direction across its stem end, in the transverse plane there. The layout keeps
// the stem curve's direction (the distance ahead against z); the hull's section through the end
// turns from it with the stringer's run aft to section 1, which the carry to the stem starts from.
// A plumb stem, or an end with no run, leaves it as it is.
float across_stem_end(const StringerRecord& r) {
    if (r.last_section < 1 || !r.placed[1]) return r.angle[0];
    const double run = double(r.last_section == 1 ? r.end_x : hull.section_x[1]) - double(r.start_x);
    if (!(run > 0.0)) return r.angle[0];
    const double out = (double(r.y[1]) - double(r.y[0])) / run, down = (double(r.z[1]) - double(r.z[0])) / run;
    const double s = std::sin(double(r.angle[0])), c = std::cos(double(r.angle[0]));
    // The stem's tangent (-s, 0, c) less its part along the run (1, out, down): no x is left.
    return float(std::atan2(s * out, c + s * down));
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

StripRows::StripRows(int a, int n) : row_(hull.total_line_count + 1), kept_standoff_(hull.stem_standoff[row_]) {
    const StringerPair& p = stringers.pairs[a];
    const StringerRecord& r = stringers[p.first + n];
    const int first = r.first_section, last = r.last_section;
    const int edge = row_, line = row_ + 1;
    clear_row(edge, first, last);
    clear_row(line, first, last);
    const double w = p.width;
    for (int i = first; i <= last; ++i) {
        StripPoint s = point_at(r, i);
        if (i == 0) s.angle = across_stem_end(r);
        hull.y_offset[line][i] = s.y;
        hull.z_offset[line][i] = s.z;
        hull.y_offset[edge][i] = float(double(s.y) + w * std::cos(double(s.angle)));
        hull.z_offset[edge][i] = float(double(s.z) - w * std::sin(double(s.angle)));
        for (int row : {edge, line}) {
            hull.y_control[row][i] = 0.0f;
            hull.z_control[row][i] = 1.0f;
        }
    }
    // On the stem both rows' section-0 offsets become the distance ahead (the ends write it), and
    // their points the stem half-breadth: the edge keeps its width across as its standoff.
    if (first == 0) hull.stem_standoff[edge] = hull.y_offset[edge][0] - hull.y_offset[line][0];
    ends_.emplace(r, first, last, std::initializer_list<float*>{hull.y_offset[line], hull.y_offset[edge]});
}

StripRows::~StripRows() { hull.stem_standoff[row_] = kept_standoff_; }
