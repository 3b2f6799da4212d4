// The hull refresh: derived transom data and the transom outline, where the girth points' runs
// along the hull meet the transom.
#include "geometry/hull_refresh.h"

#include <algorithm>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/degrees.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "geometry/spline.h"
#include "geometry/stem.h"
#include "geometry/transom_crossing.h"

int transom_outline_count = 0;

namespace {

struct OutlinePoint {
    float x, y, z;
};

// What the refresh of one line shares between its girth points.
struct Girth {
    int line = 0, first = 0, last = 0;  // the line's own sections
    int from = 0;                       // first section whose curve is used
    SectionCurve curve[SECTION_SLOTS];
    float x[SECTION_SLOTS], y[SECTION_SLOTS], z[SECTION_SLOTS];
    StemTangent stem;
};

struct Refresh {
    int n = 1;
    int last = 0;  // the last section
    int count = 0;  // outline points stored
    TangentCarry carry[SECTION_SLOTS];
    QuickReal interval[SECTION_SLOTS];  // interval[k]: section k-1 to section k
};

void store(Refresh& r, OutlinePoint p) {
    if (r.count < hull.girth_point_count) {
        hull.transom_curve_x[r.count] = p.x;
        hull.transom_curve_y[r.count] = p.y;
        hull.transom_curve_z[r.count] = p.z;
    }
    ++r.count;
}

OutlinePoint outline_point(int i) {
    return {hull.transom_curve_x[i], hull.transom_curve_y[i], hull.transom_curve_z[i]};
}

QuickReal blend(QuickReal s, QuickReal upper, QuickReal lower) {
    return quick_add(quick_mul(s, upper), quick_mul(quick_sub(1.0f, s), lower));
}

// Where a girth point's run falls back to when no interval meets the transom: the line's point at
// the last section, or else the point before; the first point of all has no point before it and
// takes the line's own last point.
OutlinePoint fallback(const Refresh& r, const Girth& g) {
    if (g.last == r.last) return {hull.section_x[r.last], g.y[r.last], g.z[r.last]};
    if (r.count > 0 && r.count - 1 < hull.girth_point_count) return outline_point(r.count - 1);
    return {hull.section_x[g.last], g.y[g.last], g.z[g.last]};
}

// The run of one girth point along the line's own sections, through the stem end as the line
// trace takes it; the crossing is searched from the after end forward.
OutlinePoint transom_point(const Refresh& r, Girth& g, QuickReal s) {
    const OutlinePoint otherwise = fallback(r, g);
    const int j = g.line;
    const QuickReal y_start = blend(s, hull.y_offset[j - 1][START_CONDITION_SLOT], hull.y_offset[j][START_CONDITION_SLOT]);
    const QuickReal y_end = blend(s, hull.y_offset[j - 1][END_CONDITION_SLOT], hull.y_offset[j][END_CONDITION_SLOT]);
    const QuickReal z_start = blend(s, hull.z_offset[j - 1][START_CONDITION_SLOT], hull.z_offset[j][START_CONDITION_SLOT]);
    const QuickReal z_end = blend(s, hull.z_offset[j - 1][END_CONDITION_SLOT], hull.z_offset[j][END_CONDITION_SLOT]);
    float x[SECTION_SLOTS], y[SECTION_SLOTS];
    for (int k = g.first; k <= g.last; ++k) x[k] = hull.section_x[k], y[k] = g.y[k];
    if (g.first == 0) {
        x[0] = quick_sub(hull.section_x[0], g.y[0]);
        y[0] = quick_add(stem_half_breadth(), stem_corner(hull.stem_radius[j], g.stem));
    }
    const int points = g.last - g.first + 1;
    float by[SECTION_SLOTS], cy[SECTION_SLOTS], dy[SECTION_SLOTS];
    float bz[SECTION_SLOTS], cz[SECTION_SLOTS], dz[SECTION_SLOTS];
    if (spline_fit(x + g.first, y + g.first, points, nullptr, nullptr, 0, y_start, y_end, by, cy, dy, nullptr) != points ||
        spline_fit(x + g.first, g.z + g.first, points, nullptr, nullptr, 0, z_start, z_end, bz, cz, dz, nullptr) != points)
        return otherwise;
    for (int k = g.last - 1; k >= g.first + 1; --k) {
        const int c = k - g.first;
        const QuickReal dx = r.interval[k + 1];
        const QuickReal dx2 = quick_mul(dx, dx), dx3 = quick_mul(dx2, dx);
        const TransomInterval in{hull.section_x[k], dx,
                                 g.y[k], quick_mul(by[c], dx), quick_mul(cy[c], dx2), quick_mul(dy[c], dx3),
                                 g.z[k], quick_mul(bz[c], dx), quick_mul(cz[c], dx2), quick_mul(dz[c], dx3)};
        OutlinePoint p{};
        const TransomCrossing found = transom_crossing(in, p.x, p.y, p.z);
        if (found.found) return p;
        if (found.forward_end) break;
    }
    // No crossing: the run ends forward of the transom, or every searched interval lies aft of
    // it. Either way the run keeps a real point rather than the origin, which would cut the
    // traced line at its very start.
    return otherwise;
}

void refresh_line(Refresh& r, int j, bool active) {
    Girth g;
    g.line = j;
    g.first = hull.first_section[j];
    g.last = hull.last_section[j];
    // A line whose extent lies outside the sections has no curves to take points from.
    if (g.first < 0 || g.first > g.last || g.last > r.last) return;
    g.from = active ? g.first : g.last;
    for (int k = g.from; k <= g.last; ++k) {
        g.curve[k] = section_curve(k, j, r.carry[k]);
        r.carry[k] = carry_tangent(g.curve[k], r.carry[k]);
    }
    // Taken before any girth point, so that every point sees section 0 where it stands.
    g.stem = stem_tangent(j);
    const float step = 1.0f / float(r.n);
    const QuickReal limit = j == hull.line_count - 1 ? -step / 2.0f : step / 2.0f;
    QuickReal s = 1.0f;
    for (int guard = 0; guard <= r.n + 1 && quick_sign(quick_sub(s, limit)) > 0; ++guard) {
        for (int k = g.from; k <= g.last; ++k) {
            g.y[k] = curve_y(g.curve[k], hull.y_offset[j][k], s);
            g.z[k] = curve_z(g.curve[k], hull.z_offset[j][k], s);
        }
        if (!active) {
            if (g.last == r.last) store(r, {hull.section_x[r.last], g.y[r.last], g.z[r.last]});
        } else {
            store(r, transom_point(r, g, s));
        }
        s = quick_sub(s, step);
    }
}

// Points after the hull lines (the tank lines' places) stand at the last section, each with its
// line's point there, so that a trace cut at them keeps its own end.
void fill_after(const Refresh& r) {
    const int end = std::min((hull.total_line_count - 1) * r.n + 1, hull.girth_point_count);
    for (int i = r.count; i < end; ++i) {
        const int line = std::min(i / r.n, hull.total_line_count - 1);
        const int at = std::clamp<int>(hull.last_section[line], 0, r.last);
        hull.transom_curve_x[i] = hull.section_x[r.last];
        hull.transom_curve_y[i] = hull.y_offset[line][at];
        hull.transom_curve_z[i] = hull.z_offset[line][at];
    }
}

}  // namespace

void update_transom() {
    if (hull.section_count == 0) return;
    const int last = hull.section_count - 1;
    hull.transom_sin = float(degree_sine(hull.transom_angle));
    hull.transom_cos = float(degree_cosine(hull.transom_angle));
    hull.transom_keel_z = hull.z_offset[hull.stem_line][last] - hull.transom_height;
    hull.transom_plane_offset =
        hull.section_x[last] * hull.transom_cos - hull.transom_keel_z * hull.transom_sin;
    hull.transom_active = hull.transom_sin != 0.0f;
    refresh_hull();
}

void refresh_hull() {
    hull.transom_active = hull.transom_angle != 0.0f;
    transom_outline_count = 0;
    if (hull.section_count < 1 || hull.line_count < 2 || !hull.transom_curve_x) return;
    Refresh r;
    r.n = std::clamp<int>(settings.points_between_lines, 0, 40) + 1;
    r.last = hull.section_count - 1;
    for (int k = 1; k <= r.last; ++k) r.interval[k] = quick_sub(hull.section_x[k], hull.section_x[k - 1]);
    for (int j = 1; j < hull.line_count; ++j) refresh_line(r, j, hull.transom_active != 0);
    transom_outline_count = std::min(r.count, hull.girth_point_count);
    fill_after(r);
}
