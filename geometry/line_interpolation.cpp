// Line interpolation: the sections fitted, the positions between them, the spline through them.
#include "geometry/line_interpolation.h"

#include <bit>
#include <vector>

#include "core/hull.h"
#include "geometry/float_memo.h"
#include "geometry/spline.h"
#include "views/view_options.h"

namespace {

struct Knots {
    float x[SECTION_SLOTS], y[SECTION_SLOTS], z[SECTION_SLOTS];
    int section[SECTION_SLOTS];
    int count = 0;
};

bool section_taken(int k, bool all_sections) {
    if (all_sections) return true;
    return k < int(view_options.section_selected.size()) && view_options.section_selected[k] != 0;
}

// The sections the spline passes through. A section left out of the view (for plate development:
// an ignored section) is left out of the fit as well, and the points run on across it.
Knots collect_knots(const InterpolationRequest& r, bool& stem_treated) {
    Knots k;
    const bool stem_end = r.first == hull.first_section[r.line];
    const QuickReal x0 = r.first == 0 ? quick_sub(hull.section_x[0], r.rake) : hull.section_x[0];
    stem_treated = false;
    for (int s = r.first; s <= r.last; ++s) {
        if (!section_taken(s, r.all_sections)) continue;
        if (quick_sign(quick_sub(hull.section_x[s], x0)) < 0) continue;
        float x = hull.section_x[s], y = r.y_row[s], z = r.z_row[s];
        if (s == r.first && stem_end) {
            const StemPoint p = stem_first_point(s, r.y_row, r.z_row, r.rake, r.radius, r.stem, r.stem_standoff);
            x = p.x, y = p.y, z = p.z;
            stem_treated = true;
        }
        k.x[k.count] = x, k.y[k.count] = y, k.z[k.count] = z;
        k.section[k.count++] = s;
    }
    return k;
}

// Lines interpolated without tangents, kept with everything they were worked from: the plan, the
// profile and the body plan trace each line alike, and every redraw of an unchanged design again.
// Room for the lines of the largest design in each of the three views' requests, and to spare.
FloatMemo line_memo(512);

float as_float(int i) { return std::bit_cast<float>(i); }

// The knots and everything else the points depend on, laid end to end.
const std::vector<float>& memo_inputs(const InterpolationRequest& r, const Knots& k, bool stem_treated, int capacity) {
    static std::vector<float> in;
    in.assign({as_float(k.count), as_float(r.points_between), as_float(r.use_spline), as_float(stem_treated),
               as_float(capacity), r.y_row[START_CONDITION_SLOT], r.y_row[END_CONDITION_SLOT],
               r.z_row[START_CONDITION_SLOT], r.z_row[END_CONDITION_SLOT]});
    in.insert(in.end(), k.x, k.x + k.count);
    in.insert(in.end(), k.y, k.y + k.count);
    in.insert(in.end(), k.z, k.z + k.count);
    for (int i = 0; i < k.count; ++i) in.push_back(as_float(k.section[i]));
    return in;
}

// The kept points: count, first and last section used, then the positions, half-breadths and
// heights.
bool recall_line(const std::vector<float>& in, float* out_x, float* out_y, float* out_z, InterpolatedLine& result) {
    const std::vector<float>* kept = line_memo.recall(in);
    if (!kept) return false;
    const int n = std::bit_cast<int>((*kept)[0]);
    result.used_first = std::bit_cast<int>((*kept)[1]), result.used_last = std::bit_cast<int>((*kept)[2]);
    const float* points = kept->data() + 3;
    std::copy(points, points + n, out_x), std::copy(points + n, points + 2 * n, out_y);
    std::copy(points + 2 * n, points + 3 * n, out_z);
    result.count = n;
    return true;
}

void keep_line(const std::vector<float>& in, const float* out_x, const float* out_y, const float* out_z,
               const InterpolatedLine& result) {
    static std::vector<float> values;
    const int n = result.count;
    values.assign({as_float(n), as_float(result.used_first), as_float(result.used_last)});
    values.insert(values.end(), out_x, out_x + n);
    values.insert(values.end(), out_y, out_y + n);
    values.insert(values.end(), out_z, out_z + n);
    line_memo.keep(in, values.data(), values.size());
}

}  // namespace

InterpolatedLine interpolate_line(const InterpolationRequest& r, float* out_x, float* out_y,
                                  float* out_z, int capacity, float* tangent_x, float* tangent_y,
                                  float* tangent_z) {
    InterpolatedLine result;
    bool stem_treated = false;
    const Knots k = collect_knots(r, stem_treated);
    if (k.count < 2) return result;
    result.stem_treated = stem_treated;
    result.second_section = k.section[1];
    const bool memo = !tangent_x && !tangent_y && !tangent_z;
    const std::vector<float>* in = memo ? &memo_inputs(r, k, stem_treated, capacity) : nullptr;
    // A spline kept or not asks for its work space all the same.
    if (in && recall_line(*in, out_x, out_y, out_z, result))
        return !r.use_spline || spline_work_space_available() ? result : InterpolatedLine{};
    const int p = r.points_between;
    const QuickReal divisions = float(p + 1);
    int n = 0;
    for (int i = 1; i < k.count; ++i) {
        const QuickReal step = quick_div(quick_sub(k.x[i], k.x[i - 1]), divisions);
        if (quick_sign(step) <= 0) continue;
        if (n + p + 2 > capacity) break;
        for (int j = 0; j <= p; ++j) {
            out_x[n] = quick_add(k.x[i - 1], quick_mul(float(j), step));
            if (!r.use_spline) out_y[n] = k.y[i - 1], out_z[n] = k.z[i - 1];
            ++n;
        }
        if (result.used_first < 0) result.used_first = k.section[i - 1];
        result.used_last = k.section[i];
        if (!r.use_spline) out_y[n] = k.y[i], out_z[n] = k.z[i];
        out_x[n] = k.x[i];  // the last position reached, kept when no interval follows
    }
    if (result.used_last < 0) return InterpolatedLine{};
    ++n;
    if (r.use_spline) {
        const float* y_row = r.y_row;
        const float* z_row = r.z_row;
        const bool slopes = tangent_y && tangent_z;
        int ok;
        if (slopes) {
            ok = spline_values_slopes(k.x, k.y, k.count, out_x, out_y, n, y_row[START_CONDITION_SLOT],
                                      y_row[END_CONDITION_SLOT], tangent_y) &&
                 spline_values_slopes(k.x, k.z, k.count, out_x, out_z, n, z_row[START_CONDITION_SLOT],
                                      z_row[END_CONDITION_SLOT], tangent_z);
            for (int i = 0; ok && tangent_x && i < n; ++i) tangent_x[i] = 1.0f;
        } else {
            ok = spline_values(k.x, k.y, k.count, out_x, out_y, n, y_row[START_CONDITION_SLOT],
                               y_row[END_CONDITION_SLOT]) &&
                 spline_values(k.x, k.z, k.count, out_x, out_z, n, z_row[START_CONDITION_SLOT],
                               z_row[END_CONDITION_SLOT]);
        }
        if (!ok) return InterpolatedLine{};
    }
    result.count = n;
    if (in) keep_line(*in, out_x, out_y, out_z, result);
    return result;
}
