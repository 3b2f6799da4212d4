// Line interpolation: the sections fitted, the positions between them, the spline through them.
#include "geometry/line_interpolation.h"

#include "core/hull.h"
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
            const StemPoint p = stem_first_point(s, r.y_row, r.z_row, r.rake, r.radius, r.stem);
            x = p.x, y = p.y, z = p.z;
            stem_treated = true;
        }
        k.x[k.count] = x, k.y[k.count] = y, k.z[k.count] = z;
        k.section[k.count++] = s;
    }
    return k;
}

}  // namespace

InterpolatedLine interpolate_line(const InterpolationRequest& r, float* out_x, float* out_y,
                                  float* out_z, int capacity, float* tangent_x, float* tangent_y,
                                  float* tangent_z) {
    InterpolatedLine result;
    bool stem_treated = false;
    const Knots k = collect_knots(r, stem_treated);
    if (k.count < 2) return result;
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
    result.stem_treated = stem_treated;
    result.second_section = k.section[1];
    return result;
}
