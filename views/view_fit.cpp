// The window fits of the view commands.
#include "views/view_fit.h"

#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "devices/graphics_device.h"
#include "geometry/degrees.h"
#include "geometry/quick_real.h"
#include "geometry/section_curve.h"
#include "hydrostatics/float_condition.h"
#include "views/view_transform.h"

// Width over height of the drawing area, divided by the device's ratio; when the height or the
// ratio is not positive (or is NaN) it falls back to 1.
float area_ratio() {
    const DeviceState& d = current_device;
    const float height = float(d.area_bottom - d.area_top);
    const float width = float(d.area_right - d.area_left);
    if (!(height > 0.0f) || !(d.ratio > 0.0f)) return 1.0f;
    return (width / height) / d.ratio;
}

// Half the window is 0.6 times the longer of the length and beam×m, so the hull fills five sixths
// of it. The vertical half is half/m, which gives the window the proportions m. Example: length
// 10, beam 3, m 1.5 gives half 6, x across 12 and y from -4 to 4. A negative x_direction swaps the
// left and right edges.
ViewWindow top_view_window(const HullExtents& e, float m, float x_direction) {
    const float half = 0.6f * std::max(e.x_e - e.x_s, e.beam * m);
    const float c = (e.x_s + e.x_e) / 2.0f;
    return {c + x_direction * half, c - x_direction * half, -half / m, half / m};
}

ViewWindow elevation_window(const HullExtents& e, float m, float x_direction) {
    // The depth is scaled by m so that it is compared with the length in the window's proportions.
    const float half = 0.6f * std::max(e.x_e - e.x_s, (e.z_max - e.z_min) * m);
    const float cx = (e.x_s + e.x_e) / 2.0f, cz = (e.z_min + e.z_max) / 2.0f;
    // The bottom edge takes the larger z, so z grows down the drawing.
    return {cx + x_direction * half, cx - x_direction * half, cz + half / m, cz - half / m};
}

// Centred on the centreline across the beam, with no x_direction because the end view is
// symmetric.
ViewWindow end_elevation_window(const HullExtents& e, float m) {
    const float half = 0.6f * std::max(e.beam, (e.z_max - e.z_min) * m);
    const float cz = (e.z_min + e.z_max) / 2.0f;
    return {-half, half, cz + half / m, cz - half / m};
}

GeneralArrangement general_arrangement(const HullExtents& e, float m, float x_direction) {
    const float b = e.beam;
    // Each drawing's extent has one beam added: the body plan's width across, and the plan's depth
    // down.
    const float across = e.x_e - e.x_s + b, down = e.z_max - e.z_min + b;
    // The gap g is a fifth of the larger extent, and three gaps are allowed in each direction.
    const float g = 0.2f * std::max(across, down);
    const float across_all = across + 3.0f * g, down_all = down + 3.0f * g;
    const float total_width = std::max(across_all, m * down_all);
    const float total_height = total_width / m;
    float left, right;
    // The profile starts one gap beyond the end that x_direction puts on the left: x_s when it is
    // positive, x_e otherwise.
    if (x_direction > 0.0f) {
        right = e.x_s - g;
        left = right + total_width;
    } else {
        left = e.x_e + g - total_width;
        right = e.x_e + g;
    }
    // The height left over when the width governs is split evenly above and below.
    const float spare = (total_height - down_all) / 2.0f;
    GeneralArrangement a;
    const float top = e.z_min - g - spare;
    a.profile = {left, right, top + total_height, top};
    // The body plan shares the profile's vertical range and starts one gap outside half a beam, so
    // it lies beside the profile at the same scale.
    a.body_plan = {-b / 2.0f - g, total_width - b / 2.0f - g, top + total_height, top};
    const float plan_bottom = spare + b;
    a.plan = {left, right, plan_bottom, plan_bottom - total_height};
    return a;
}

SectionSpan sections_in_front(float azimuth, float eye_z) {
    SectionSpan s;
    const double c = degree_cosine(azimuth);
    for (int i = 0; i < hull.section_count; ++i)
        if (double(hull.section_x[i]) * c + double(eye_z) > 0.0) {
            // first is set only once, while last follows every section in front, so a gap between
            // them is not reported.
            if (s.first < 0) s.first = i;
            s.last = i;
        }
    return s;
}

namespace {

struct HullBox {
    // y_max starts at 0, so the box always reaches the centreline. If no line exists, the z
    // sentinels stay and the box is inverted.
    float y_max = 0.0f, z_min = 1.0e16f, z_max = -1.0e16f;
};

HullBox hull_box() {
    HullBox b;
    for (int j = 0; j < hull.line_count; ++j)
        for (int i = 1; i < hull.section_count; ++i) {
            if (!line_exists_at(j, i)) continue;
            b.y_max = std::max(b.y_max, hull.y_offset[j][i]);
            b.z_min = std::min(b.z_min, hull.z_offset[j][i]);
            b.z_max = std::max(b.z_max, hull.z_offset[j][i]);
        }
    return b;
}

struct Extent {
    float u_min = 1.0e30f, u_max = -1.0e30f, v_min = 1.0e30f, v_max = -1.0e30f;
    void add(float u, float v) {
        u_min = std::min(u_min, u), u_max = std::max(u_max, u);
        v_min = std::min(v_min, v), v_max = std::max(v_max, v);
    }
};

// A corner seen from the eye, as the view transform projects before its window scaling.
void project_corner(Extent& ext, float xp, float yp, float zp) {
    const ViewSettings& vs = view_settings;
    const QuickReal ey = vs.eye_y, ez = vs.eye_z;
    const QuickReal r = quick_add(quick_mul(ez, quick_sub(zp, ez)), quick_mul(ey, quick_sub(yp, ey)));
    // When r is zero the corner counts as the origin, which avoids the division.
    if (quick_is_zero(r)) {
        ext.add(0.0f, 0.0f);
        return;
    }
    const QuickReal b = quick_div(quick_sub(quick_mul(ey, zp), quick_mul(ez, yp)), r);
    const QuickReal depth = quick_sub(ez, zp);
    const QuickReal k = quick_is_zero(depth) ? 1.0f : quick_div(quick_add(ez, quick_mul(b, ey)), depth);
    const QuickReal distance = quick_sqrt(quick_add(quick_mul(ey, ey), quick_mul(ez, ez)));
    ext.add(quick_mul(xp, k), quick_mul(b, distance));
}

}  // namespace

// The eight corners of the hull box are turned by the azimuth and by the heel before they are
// projected.
ViewWindow perspective_window(const HullExtents& e, float m) {
    const HullBox box = hull_box();
    const double a = double(view_settings.azimuth) * DEGREES_TO_RADIANS;
    const double h = double(float_condition.heel) * DEGREES_TO_RADIANS;
    const double sa = std::sin(a), ca = std::cos(a), sh = std::sin(h), ch = std::cos(h);
    Extent ext;
    for (float x : {e.x_s, e.x_e})
        for (float y : {-box.y_max, box.y_max})
            for (float z : {box.z_min, box.z_max})
                project_corner(ext, float(x * sa + y * ca), float(-z * ch + y * sh), float(-x * ca + y * sa));
    const double l = std::atan2(double(view_settings.eye_z), double(view_settings.eye_y));
    const double big_m = std::sin(double(view_settings.elevation) * DEGREES_TO_RADIANS + l);
    // p rescales the vertical extent by the elevation; a zero divisor leaves it unchanged.
    const float p = big_m == 0.0 ? 1.0f : float(std::sin(l) / big_m);
    ext.v_min *= p;
    ext.v_max *= p;
    // r is half the surplus of the width over m×height, and the shorter side grows by it. Example:
    // u span 10, v span 4, m 2 give r 1, so v widens by 0.5 on each side to 5.
    const float r = ((ext.u_max - ext.u_min) - m * (ext.v_max - ext.v_min)) * 0.5f;
    if (r <= 0.0f) {
        ext.u_min += r;
        ext.u_max -= r;
    } else {
        ext.v_min -= r / m;
        ext.v_max += r / m;
    }
    const float du = ext.u_max - ext.u_min, dv = ext.v_max - ext.v_min;
    return {ext.u_min - 0.1f * du, ext.u_max + 0.1f * du, ext.v_min - 0.1f * dv, ext.v_max + 0.1f * dv};
}

ViewWindow widened_to_ratio(const ViewWindow& w, float m) {
    ViewWindow out = w;
    const float width = std::fabs(w.x_max - w.x_min), height = std::fabs(w.y_max - w.y_min);
    const float cx = (w.x_min + w.x_max) / 2.0f, cy = (w.y_min + w.y_max) / 2.0f;
    // Each edge keeps its sign, so a reversed window stays reversed. Example: 4 by 4 with m 2
    // becomes 8 by 4. A window of zero width and height is returned unchanged.
    if (width < m * height) {
        const float half = m * height / 2.0f * (w.x_max < w.x_min ? -1.0f : 1.0f);
        out.x_min = cx - half, out.x_max = cx + half;
    } else if (height > 0.0f || width > 0.0f) {
        const float half = width / m / 2.0f * (w.y_max < w.y_min ? -1.0f : 1.0f);
        out.y_min = cy - half, out.y_max = cy + half;
    }
    return out;
}
