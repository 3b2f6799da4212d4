// The line trace: set-up, the stem arc, the interpolated points and the transom edge of each side.
#include "geometry/line_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/far_memory.h"
#include "core/hull.h"
#include "core/settings.h"
#include "geometry/geometry_message.h"
#include "geometry/line_interpolation.h"
#include "geometry/quick_below.h"
#include "geometry/stem.h"
#include "views/capture_lists.h"
#include "views/point_run.h"
#include "views/project_point.h"
#include "views/view_options.h"

namespace {

constexpr QuickReal NO_CUT = 1.0e10f;

// The interpolated points of the line and what every side of the trace shares.
struct Trace {
    int line = 0, mode = 0;
    bool recording = false;
    float* tangent_out[3] = {nullptr, nullptr, nullptr};
    int p = 0, q = 0, arc_steps = 1;
    int switch_index = -1;
    QuickReal x_start = 0, y_stem = 0, radius = 0;
    bool inward = false;
    StemTangent stem;
    QuickReal cut_x = NO_CUT, cut_y = 0, cut_z = 0, tan_t = 1.0e30f;
    QuickReal x_lim = 0;
    InterpolatedLine fit;
    float *x = nullptr, *y = nullptr, *z = nullptr, *ty = nullptr, *tz = nullptr;
    // Where a side's points gather to go to the view as one run; the recording modes, whose
    // tangents follow the capture count point by point, hand each point on as it comes.
    PointRun* run = nullptr;
};

// Hands a point on; in the recording modes its tangent goes first to the index the point will
// take. A full capture list takes no more points and no more tangents.
void hand_on(const Trace& t, QuickReal x, QuickReal y, QuickReal z, const QuickReal* tangent) {
    if (t.run) {
        t.run->add(x, y, z);
        return;
    }
    const int at = capture_lists.counter;
    if (t.recording && tangent && t.tangent_out[0] && at >= 0 && at < CAPTURE_CAPACITY)
        for (int k = 0; k < 3; ++k) t.tangent_out[k][at] = tangent[k];
    project_point(x, y, z, t.mode);
}

void lift_pen(const Trace& t) {
    if (t.run)
        t.run->pen_up();
    else
        pen_up();
}

QuickReal side_value(QuickReal side, QuickReal y) { return quick_mul(side, y); }

// The rounding onto the stem, from the forward end to the tangent point; returns the x of the
// last arc point handed on (or a value forward of every point when there is none).
QuickReal stem_arc(const Trace& t, QuickReal side) {
    QuickReal last_x = -NO_CUT;
    const int n = t.fit.count;
    if (quick_is_zero(t.radius) || !t.fit.stem_treated || n < 2) return last_x;
    const QuickReal r = t.radius;
    const QuickReal x_c = quick_add(t.x_start, r);
    const QuickReal x_t = quick_add(t.x_start, quick_mul(r, quick_sub(1.0f, t.stem.cos)));
    const QuickReal y_t = quick_add(t.y_stem, quick_mul(r, t.stem.sin));
    const int second = t.fit.second_section;
    const QuickReal x_next = hull.section_x[second];
    const QuickReal y_next = hull.y_offset[t.line][second];
    const QuickReal da = quick_div(float(std::numbers::pi / 2), float(t.arc_steps));
    QuickReal a = 0.0f, x_a = t.x_start;
    // At most half a turn: the tangent's cosine is never below -1, and the count keeps a
    // truncated angle from stepping past it.
    for (int step = 0; step <= 2 * t.arc_steps; ++step) {
        if (!(float(std::cos(double(a))) > t.stem.cos)) break;
        int i = 1;
        while (i < n - 1 && x_a > t.x[i]) ++i;
        const QuickReal length = quick_sub(t.x[i], t.x[i - 1]);
        if (quick_sign(length) > 0) {
            const QuickReal f = quick_div(quick_sub(x_a, t.x[i - 1]), length);
            const QuickReal z = quick_add(t.z[i - 1], quick_mul(f, quick_sub(t.z[i], t.z[i - 1])));
            const QuickReal y_line = quick_add(t.y[i - 1], quick_mul(f, quick_sub(t.y[i], t.y[i - 1])));
            // The run is tested as it is divided by: a tangent point within the last bits of the
            // next section gives a run of +0, which would divide to about 1.7e38.
            const QuickReal run = quick_sub(x_next, x_t);
            QuickReal y_chord = y_t;
            if (quick_sign(run) > 0)
                y_chord = quick_add(y_t, quick_mul(quick_div(quick_sub(x_a, x_t), run), quick_sub(y_next, y_t)));
            QuickReal sin_a = float(std::sin(double(a)));
            if (t.inward) sin_a = quick_neg(sin_a);
            const QuickReal y =
                quick_add(quick_add(t.y_stem, quick_mul(r, sin_a)), quick_sub(y_line, y_chord));
            QuickReal tangent[3] = {sin_a, 0.0f, 0.0f};
            if (t.recording) {
                const QuickReal g = quick_sub(1.0f, f);
                tangent[1] = quick_mul(sin_a, quick_add(quick_mul(g, t.ty[i - 1]), quick_mul(f, t.ty[i])));
                tangent[2] = quick_mul(sin_a, quick_add(quick_mul(g, t.tz[i - 1]), quick_mul(f, t.tz[i])));
            }
            hand_on(t, x_a, side_value(side, y), z, tangent);
            last_x = x_a;
        }
        a = quick_add(a, da);
        x_a = quick_sub(x_c, quick_mul(r, float(std::cos(double(a)))));
    }
    return last_x;
}

// From the cut point to the centre plane: straight, or along the transom's circle in plan and,
// aft of the last section, down the transom face there.
void transom_edge(const Trace& t, QuickReal side) {
    const QuickReal R = hull.transom_radius;
    const QuickReal cos = hull.transom_cos;
    // A radius smaller than the half-breadth at the cut cannot reach the cut point: such an edge is
    // refused and drawn straight, as without a radius, rather than built from roots of negative
    // numbers.
    if (quick_is_zero(R) || quick_is_zero(cos) || quick_sign(quick_sub(R, quick_abs(t.cut_y))) < 0) {
        hand_on(t, t.cut_x, 0.0f, t.cut_z, nullptr);
        return;
    }
    const QuickReal R2 = quick_mul(R, R);
    const QuickReal x_L = hull.section_x[hull.section_count - 1];
    const QuickReal x0 = quick_sub(t.cut_x, quick_div(quick_sqrt(quick_sub(R2, quick_mul(t.cut_y, t.cut_y))), cos));
    const QuickReal dy = quick_div(t.cut_y, float(t.q + 1));
    QuickReal y = t.cut_y;
    bool on_face = false;
    for (int k = 1; k <= t.q + 1; ++k) {
        y = k == t.q + 1 ? 0.0f : quick_sub(y, dy);  // the edge ends on the centre plane
        const QuickReal x = quick_add(x0, quick_div(quick_sqrt(quick_sub(R2, quick_mul(y, y))), cos));
        if (quick_sign(quick_sub(x, x_L)) < 0) {
            hand_on(t, x, side_value(side, y), t.cut_z, nullptr);
            continue;
        }
        if (!on_face) {
            const QuickReal w = quick_mul(quick_sub(x_L, x0), cos);
            const QuickReal y_face = quick_sqrt(quick_sub(R2, quick_mul(w, w)));
            hand_on(t, x_L, side_value(side, y_face), t.cut_z, nullptr);
            on_face = true;
        }
        const QuickReal z = quick_sub(t.cut_z, quick_div(quick_sub(x, x_L), t.tan_t));
        hand_on(t, x_L, side_value(side, y), z, nullptr);
    }
}

// The sided half-breadths of the points the loop of trace_side hands on after the stem arc (from
// index `first`), worked out once for the loop.
struct SidedPoints {
    int first = 0;
    std::vector<QuickReal> y;
};

const SidedPoints& side_points(const Trace& t, QuickReal side, QuickReal side_first, QuickReal arc_end) {
    static SidedPoints p;
    p.first = 0;
    while (p.first < t.fit.count && t.x[p.first] <= arc_end) ++p.first;
    p.y.resize(std::size_t(std::max(0, t.fit.count - p.first)));
    for (int i = p.first; i < t.fit.count; ++i)
        p.y[std::size_t(i - p.first)] =
            side_value(t.switch_index >= 0 && i > t.switch_index ? side_first : side, t.y[i]);
    return p;
}

// Returns the side the trace ended on: side_first once the switch has been passed.
QuickReal trace_side(const Trace& t, QuickReal side, QuickReal side_first) {
    lift_pen(t);
    QuickReal s = side;
    const QuickReal arc_end = stem_arc(t, s);
    const SidedPoints& sided = side_points(t, s, side_first, arc_end);
    for (int i = 0; i < t.fit.count; ++i) {
        const QuickReal x = t.x[i];
        // The arc has drawn the line up to its tangent point; the points it covered would
        // double back.
        if (x <= arc_end) continue;
        if (quick_above(x, t.x_lim)) return s;
        QuickReal tangent[3] = {1.0f, 0.0f, 0.0f};
        if (t.recording) tangent[1] = t.ty[i], tangent[2] = t.tz[i];
        if (!quick_below(x, t.cut_x)) {
            hand_on(t, t.cut_x, side_value(s, t.cut_y), t.cut_z, tangent);
            transom_edge(t, s);
            return s;
        }
        // Every point the loop reaches lies after the arc, where the sided values start.
        const QuickReal y = i >= sided.first ? sided.y[std::size_t(i - sided.first)] : side_value(s, t.y[i]);
        hand_on(t, x, y, t.z[i], tangent);
        if (i == t.switch_index) {
            lift_pen(t);
            const QuickReal mirrored[3] = {tangent[0], quick_neg(tangent[1]), tangent[2]};
            hand_on(t, x, quick_neg(y), t.z[i], mirrored);
            s = side_first;
        }
    }
    return s;
}

void set_up_cut(Trace& t) {
    const int at = t.line * (t.q + 1);
    if (!hull.transom_active || t.line >= hull.total_line_count || !hull.transom_curve_x ||
        at >= hull.girth_point_count)
        return;
    t.cut_x = hull.transom_curve_x[at];
    t.cut_y = hull.transom_curve_y[at];
    t.cut_z = hull.transom_curve_z[at];
}

bool line_traceable(int line) {
    if (line < 0 || line >= MAX_LINE_ROWS || line >= hull.array_rows || hull.section_count < 2) return false;
    const int first = hull.first_section[line], last = hull.last_section[line];
    return first >= 0 && first <= last && last < hull.section_count;
}

// Everything a side needs, besides the interpolated points.
void set_up(Trace& t, int line, int mode, int to, float* const tangents[3]) {
    const int first_sec = hull.first_section[line];
    t.line = line;
    t.mode = mode;
    if (tangents[0] && tangents[1] && tangents[2])
        for (int k = 0; k < 3; ++k) t.tangent_out[k] = tangents[k];
    t.p = std::clamp<int>(settings.points_between_sections, 0, 7);
    t.q = std::clamp<int>(settings.points_between_lines, 0, 40);
    t.arc_steps = std::min(t.q + 1, 16);
    t.x_start = line_forward_end(line);
    t.y_stem = stem_half_breadth();
    t.inward = quick_sign(quick_sub(hull.y_offset[line][std::max(first_sec, 1)], t.y_stem)) < 0;
    set_up_cut(t);
    if (!quick_is_zero(hull.transom_cos)) t.tan_t = quick_div(hull.transom_sin, hull.transom_cos);
    t.radius = hull.stem_radius[line];
    t.stem = stem_tangent(line);
    t.x_lim = quick_sub(quick_mul(1.01f, hull.section_x[to]), quick_mul(0.01f, hull.section_x[to - 1]));
}

InterpolationRequest request_for(const Trace& t, int from, int to, bool all_sections) {
    InterpolationRequest r;
    r.line = t.line;
    r.first = from;
    r.last = to;
    r.y_row = hull.y_offset[t.line];
    r.z_row = hull.z_offset[t.line];
    r.rake = hull.y_offset[t.line][0];
    r.stem = t.stem;
    r.radius = t.radius;
    r.stem_standoff = hull.stem_standoff[t.line];
    r.points_between = t.p;
    r.all_sections = all_sections;
    // A drawing without points between sections joins the section points themselves.
    r.use_spline = !(t.p == 0 && t.mode < CAPTURE_A);
    return r;
}

}  // namespace

TraceResult trace_line(int line, float side_first, float side_last, int mode, int from_section,
                       int to_section, int switch_section, float* tangent_x, float* tangent_y,
                       float* tangent_z, bool all_sections) {
    TraceResult result;
    if (mode == CAPTURE_A)
        for (int k = 0; k < SECTION_FLAGS; ++k) view_options.section_selected[k] = hull.ignore_section[k] == 0;
    const bool traceable = line_traceable(line);
    const int from = traceable ? std::max(from_section, int(hull.first_section[line])) : 0;
    const int to = traceable ? std::min(to_section, int(hull.last_section[line])) : -1;
    const bool recording = mode >= CAPTURE_A;
    const int capacity = interpolation_capacity(std::clamp<int>(settings.points_between_sections, 0, 7));
    FarBlock work;
    if (from < to && !allocate_far(&work, uint32_t((recording ? 5 : 3) * capacity * sizeof(float))))
        show_geometry_message(NO_SPACE_FOR_INTERPOLATION);
    if (work.data) {
        Trace t;
        t.recording = recording;
        float* base = static_cast<float*>(work.data);
        t.x = base, t.y = base + capacity, t.z = base + 2 * capacity;
        if (recording) t.ty = base + 3 * capacity, t.tz = base + 4 * capacity;
        float* const tangents[3] = {tangent_x, tangent_y, tangent_z};
        set_up(t, line, mode, to, tangents);
        // Starting at or after the switch, the whole trace is on side_first and nothing crosses.
        if (from_section >= switch_section) side_last = side_first;
        t.switch_index = from_section >= switch_section ? -1 : (switch_section - from) * (t.p + 1);
        t.fit = interpolate_line(request_for(t, from, to, all_sections), t.x, t.y, t.z, capacity, nullptr, t.ty, t.tz);
        result.used_first = t.fit.used_first;
        result.used_last = t.fit.used_last;
        // A side that crossed at the switch goes on from side_first, so the sides below it are done.
        static PointRun run;
        if (!recording) t.run = &run;
        for (float side = side_last; t.fit.count > 0 && side >= side_first; side -= 2.0f) {
            run.clear();
            side = trace_side(t, side, side_first);
            if (t.run) run.draw(mode);
        }
        release_far(work.data);
    }
    result.rec_count = capture_lists.counter;
    capture_lists.counter = 0;
    return result;
}
