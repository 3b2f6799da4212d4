// Lines at given positions: the line's non-ignored sections, its stem end as the line trace takes
// it, a spline for each of the four values, and the rounding into the stem.
#include "geometry/lines_at_position.h"

#include <algorithm>

#include "core/hull.h"
#include "geometry/quick_real.h"
#include "geometry/spline.h"
#include "geometry/stem.h"

namespace {

constexpr int QUANTITIES = 4;

struct LinePoints {
    float x[SECTION_SLOTS];
    float value[QUANTITIES][SECTION_SLOTS];
    int count = 0;
    bool from_stem = false;  // the first point is the line's forward end at section 0
};

const float* row(int quantity, int line) {
    switch (quantity) {
    case 0: return hull.y_offset[line];
    case 1: return hull.z_offset[line];
    case 2: return hull.y_control[line];
    default: return hull.z_control[line];
    }
}

// The same first point as the line trace fits, so that a section inserted from these values leaves
// the traced line where it was; section 0 also takes the straight-in controls of the stem.
void collect(int line, StemTangent stem, LinePoints& p) {
    const int first = hull.first_section[line], last = hull.last_section[line];
    const QuickReal r = hull.stem_radius[line];
    for (int k = std::max(first, 0); k <= last && k < hull.section_count; ++k) {
        if (k < IGNORE_FLAGS && hull.ignore_section[k]) continue;
        if (quick_sign(quick_sub(hull.section_x[k], hull.section_x[0])) < 0) continue;
        float* v[QUANTITIES];
        for (int q = 0; q < QUANTITIES; ++q) v[q] = &p.value[q][p.count];
        p.x[p.count] = hull.section_x[k];
        for (int q = 0; q < QUANTITIES; ++q) *v[q] = row(q, line)[k];
        if (k == first) {
            const StemPoint s = stem_first_point(k, hull.y_offset[line], hull.z_offset[line],
                                                 hull.y_offset[line][0], r, stem, hull.stem_standoff[line]);
            p.x[p.count] = s.x, *v[0] = s.y, *v[1] = s.z;
            if (k == 0) {
                *v[2] = 0.0f;
                *v[3] = hull.z_control[line][1];
                p.from_stem = true;
            }
        }
        ++p.count;
    }
}

// Positions within the rounding of the stem leave the spline, which runs to the corner of the two
// tangents, for the stem circle. A line turning inwards rounds the other way.
void round_into_stem(int line, StemTangent stem, const LinePoints& p, const float* positions,
                     float* y_out, int first, int last) {
    const QuickReal r = hull.stem_radius[line];
    if (!p.from_stem || quick_is_zero(r)) return;
    const QuickReal c = quick_mul(r, quick_sub(1.0f, stem.cos));
    const bool inward =
        quick_sign(quick_sub(hull.y_offset[line][1], stem_half_breadth())) < 0;
    for (int i = first; i <= last; ++i) {
        const QuickReal d = quick_sub(positions[i], p.x[0]);
        if (quick_sign(d) < 0 || quick_sign(quick_sub(d, c)) >= 0) continue;
        const QuickReal t =
            quick_is_zero(stem.sin) ? 0.0f : quick_div(quick_add(quick_mul(stem.cos, d), c), stem.sin);
        const QuickReal rest = quick_sub(r, d);
        QuickReal a = quick_sqrt(quick_sub(quick_mul(r, r), quick_mul(rest, rest)));
        if (inward) a = quick_neg(a);
        y_out[i] = quick_sub(y_out[i], quick_sub(t, a));
    }
}

}  // namespace

int interpolate_line_at(int line, const float* positions, float* y_out, float* z_out, float* yc_out,
                        float* zc_out, int first, int last) {
    if (line < 0 || line >= MAX_LINE_ROWS || line >= hull.array_rows) return 0;
    if (first < 0 || last >= SECTION_SLOTS || first > last) return 0;
    const StemTangent stem = stem_tangent(line);
    LinePoints p;
    collect(line, stem, p);
    if (p.count < 2) return 0;
    // All four are computed before any is written, so that a failure leaves the rows as they were
    // (they may be the line's own rows).
    float result[QUANTITIES][SECTION_SLOTS];
    const int n = last - first + 1;
    for (int q = 0; q < QUANTITIES; ++q) {
        const float* source = row(q, line);
        if (!spline_values(p.x, p.value[q], p.count, positions + first, result[q] + first, n,
                           source[START_CONDITION_SLOT], source[END_CONDITION_SLOT]))
            return 0;
    }
    round_into_stem(line, stem, p, positions, result[0], first, last);
    float* out[QUANTITIES] = {y_out, z_out, yc_out, zc_out};
    for (int q = 0; q < QUANTITIES; ++q)
        for (int i = first; i <= last; ++i) out[q][i] = result[q][i];
    return 1;
}
