// Orientate lines: planes cut with every section's curves, new lines with controls that follow
// the old curves, and the line list rebuilt as line 0, the new lines and the last hull line.
#include "editing/orientate_lines.h"

#include <cmath>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "geometry/hull_refresh.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"

namespace {

constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

bool within(float s) { return s >= -0.00001f && s <= 1.00001f; }

// Every slot of a row, its range and its stem radius.
void copy_row(int to, int from) {
    for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control})
        for (int s = 0; s < SECTION_SLOTS; ++s) (*a)[to][s] = (*a)[from][s];
    hull.first_section[to] = hull.first_section[from];
    hull.last_section[to] = hull.last_section[from];
    hull.stem_radius[to] = hull.stem_radius[from];
}

void set_point(int h, int i, float y, float z, float yc, float zc) {
    hull.y_offset[h][i] = y;
    hull.z_offset[h][i] = z;
    hull.y_control[h][i] = yc;
    hull.z_control[h][i] = zc;
}

struct Planes {
    float n_y, n_z, c_div;
};

// The walk down one section: the line whose curve is searched, its curve and the carry, the
// previous new point Q with its direction P, and whether the lateral control is still to be set.
struct SectionWalk {
    int i = 0;
    int m = 1;
    SectionCurve curve;
    TangentCarry carry;
    float q_y = 0, q_z = 0, p_y = 0, p_z = 0;
    bool lateral = true;
    float last_c = 0.0f;

    void start_at_line_1() {
        m = 1;
        carry = TangentCarry{};
        curve = section_curve(i, 1, carry);
        carry = carry_tangent(curve, carry);
    }
};

SectionWalk begin_section(int i) {
    SectionWalk w;
    w.i = i;
    w.start_at_line_1();
    w.q_y = hull.y_offset[0][i];
    w.q_z = hull.z_offset[0][i];
    const SectionCurve& k = w.curve;
    w.p_y = k.ay1 + 2.0f * k.ay2;
    w.p_z = k.az1 + 2.0f * k.az2;
    if (w.p_y == 0.0f && w.p_z == 0.0f) w.p_y = k.ay1, w.p_z = k.az1;
    return w;
}

bool exists_by_index(int line, int i) { return hull.first_section[line] <= i && i <= hull.last_section[line]; }

// The crossing of plane v with line m's curve at the walk's section; accepted within 0..1.
bool try_crossing(SectionWalk& w, const Planes& p, float v, float& s) {
    const int m = w.m, i = w.i;
    CurveCrossings c;
    if (i == 0) {
        w.last_c = hull.z_offset[m][0] + v / p.c_div;
        c = curve_line_crossings(w.curve, 0.0f, 1.0f, w.last_c);
    } else {
        w.last_c = p.n_y * hull.y_offset[m][i] + p.n_z * hull.z_offset[m][i] + v;
        c = curve_line_crossings(w.curve, p.n_y, p.n_z, w.last_c);
    }
    s = within(c.s_high) ? c.s_high : c.s_low;
    return within(s);
}

// The new line h's point where the plane cut line m's curve at s, with controls that make its
// curve from Q follow the old curve.
void place_crossing(SectionWalk& w, int h, float s) {
    const int m = w.m, i = w.i;
    const SectionCurve& k = w.curve;
    hull.first_section[h] = std::min<int16_t>(hull.first_section[h], int16_t(i));
    hull.last_section[h] = std::max<int16_t>(hull.last_section[h], int16_t(i));
    const float y = hull.y_offset[m][i] + (s * k.ay2 + k.ay1) * s;
    const float z = hull.z_offset[m][i] - (s * k.az2 + k.az1) * s;
    const float n_y = 2.0f * k.ay2 * s + k.ay1, n_z = 2.0f * k.az2 * s + k.az1;
    const float cross = w.p_z * n_y - w.p_y * n_z;
    float zc = 1.0f;
    if (!(std::fabs(cross) <= 0.00001f * std::fabs(w.p_z * n_y + w.p_y * n_z)) && z != w.q_z)
        zc = ((w.q_y - y) * w.p_z / (z - w.q_z) - w.p_y) * n_z / cross;
    float yc = 0.0f;
    if (w.lateral && std::fabs(w.p_z) > 0.00001f) {
        yc = (1.0f - zc) * (w.q_z - z) * w.p_y / w.p_z;
        w.lateral = false;
    }
    set_point(h, i, y, z, yc, zc);
    w.q_y = y, w.q_z = z, w.p_y = n_y, w.p_z = n_z;
}

// A plane that misses the section: above it, line 0's point (and the search starts again from
// line 1); below it, the stem line's.
void place_miss(SectionWalk& w, int h) {
    const int i = w.i;
    const int from = w.last_c >= 0.00001f ? 0 : hull.stem_line;
    set_point(h, i, hull.y_offset[from][i], hull.z_offset[from][i], 0.0f, 1.0f);
    if (from == 0) w.start_at_line_1();
}

// Cuts every plane with the section's curves; true when the last plane's crossing was accepted.
bool cut_section(int i, const Planes& p, const std::vector<float>& planes) {
    SectionWalk w = begin_section(i);
    bool accepted = false;
    for (std::size_t k = 0; k < planes.size(); ++k) {
        const int h = hull.line_count + int(k);
        float s = 0.0f;
        accepted = false;
        for (;;) {
            if (exists_by_index(w.m, i) && try_crossing(w, p, planes[k], s)) {
                accepted = true;
                break;
            }
            if (w.m >= hull.line_count - 1) break;
            ++w.m;
            w.curve = section_curve(i, w.m, w.carry);
            w.carry = carry_tangent(w.curve, w.carry);
        }
        if (accepted)
            place_crossing(w, h, s);
        else
            place_miss(w, h);
    }
    return accepted;
}

// Rows for the new lines after the hull lines, their ranges to be narrowed by the crossings.
bool make_rows(int count) {
    const int rows = hull.line_count + count;
    if (rows + 1 > MAX_LINES || !allocate_hull_arrays(rows + 1)) return false;
    for (int h = hull.line_count; h < rows; ++h) {
        hull.first_section[h] = 62;
        hull.last_section[h] = 0;
        hull.stem_radius[h] = 0.0f;
        for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control}) (*a)[h][END_CONDITION_SLOT] = 0.0f;
    }
    hull.total_line_count = int16_t(rows);
    hull.tanks.first_line[0] = hull.total_line_count;
    return true;
}

// Line 0, the new lines that some plane reached, then the old last hull line.
bool rebuild_line_list() {
    const int last_hull_line = hull.line_count - 1;
    int kept = 0;
    for (int h = hull.line_count; h < hull.total_line_count; ++h) {
        if (hull.first_section[h] > hull.last_section[h]) continue;
        // Every section holds a point of the new line (where its plane misses, on line 0 or the
        // stem line), and the line runs over all of them: a line that ended where its plane
        // leaves the hull would change the statics between the sections there.
        hull.first_section[h] = 0;
        hull.last_section[h] = int16_t(hull.section_count - 1);
        copy_row(hull.line_count + kept++, h);
    }
    const int extra = hull.line_count + kept;
    copy_row(extra, last_hull_line);
    for (int k = 1; k <= kept + 1; ++k) copy_row(k, hull.line_count - 1 + k);
    hull.stem_line = int16_t(kept + 1);
    hull.line_count = hull.total_line_count = int16_t(kept + 2);
    hull.tanks.first_line[0] = hull.line_count;
    return allocate_hull_arrays(kept + 2) == 1;
}

}  // namespace

PlaneRange plane_value_range(float a, float interval) {
    const QuickReal sa = float(std::sin(double(a) * RADIANS_PER_DEGREE));
    const QuickReal ca = float(std::cos(double(a) * RADIANS_PER_DEGREE));
    PlaneRange r;
    float smallest = 1.0e30f;
    for (int line = 0; line < hull.line_count; ++line)
        for (int i = 1; i < hull.section_count; ++i) {
            const float v = quick_add(quick_mul(sa, hull.y_offset[line][i]), quick_mul(ca, hull.z_offset[line][i]));
            r.largest = std::max(r.largest, v);
            smallest = std::min(smallest, v);
        }
    float u = std::trunc(smallest / interval);
    if (!(smallest < 0.0f)) u += 1.0f;
    r.first = u * interval;
    return r;
}

int plane_limit() { return MAX_LINES - 1 - hull.line_count; }

std::vector<float> plane_values(float theta, float interval, int limit) {
    std::vector<float> planes;
    if (!(interval > 0.0f)) return planes;
    const PlaneRange r = plane_value_range(180.0f - theta, interval);
    // The specified repeated additions, counted: more planes than the limit need not be made.
    if (!((r.largest - r.first) / interval <= float(limit + 2))) {
        planes.assign(std::size_t(limit + 1), 0.0f);
        return planes;
    }
    float top = r.first;
    while (top < r.largest) top += interval;
    for (float before = top; before > r.first + 0.5f * interval && int(planes.size()) <= limit; before -= interval)
        planes.push_back(before - interval);
    return planes;
}

std::string orientate_lines(PlaneFamily family, float theta, const std::vector<float>& planes) {
    if (int(planes.size()) > plane_limit()) return OUT_OF_LINES;
    Planes p{float(-std::sin(double(theta) * RADIANS_PER_DEGREE)), float(std::cos(double(theta) * RADIANS_PER_DEGREE)),
             0.0f};
    if (family == PlaneFamily::buttocks) p.n_y = -1.0f, p.n_z = 0.0f;
    if (family == PlaneFamily::waterlines) p.n_y = 0.0f, p.n_z = 1.0f;
    const double cos_theta = std::cos(double(theta) * RADIANS_PER_DEGREE);
    p.c_div = cos_theta == 0.0 ? 0.000001f : float(cos_theta);
    const DesignSnapshot before = take_design_snapshot();
    hull.tanks.count = 0;
    hull.total_line_count = hull.line_count;
    if (!make_rows(int(planes.size()))) {
        restore_design_snapshot(before);
        return OUT_OF_LINES;
    }
    const int last_hull_line = hull.line_count - 1;
    // Where the lowest plane cut the section, the last hull line's curve runs up to it and joins
    // smoothly through the carry.
    for (int i = 0; i < hull.section_count; ++i)
        if (cut_section(i, p, planes) && !planes.empty()) hull.y_control[last_hull_line][i] = 0.0f;
    if (!rebuild_line_list()) {
        restore_design_snapshot(before);
        return OUT_OF_LINES;
    }
    hull.design_changed = 1;
    refresh_hull();
    return "";
}
