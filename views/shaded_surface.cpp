// The painter's algorithm of the shaded surface: slices sorted by distance from the eye, each
// slice's triangles of the far half first, each filled with its shade level.
#include "views/shaded_surface.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "core/far_memory.h"
#include "core/hull.h"
#include "devices/fill_triangle.h"
#include "devices/graphics_device.h"
#include "devices/shade_levels.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "views/shade_lighting.h"
#include "views/shade_slices.h"
#include "views/shading_settings.h"
#include "views/view_transform.h"

namespace {

constexpr int LASER_150_SLOT = 19;
ShadedTriangleOperation laser_operation = nullptr;

// A triangle's vertices in the viewing frame, and their device points when all three lie in
// front of the eye (each corner of a quadrilateral is rotated and projected once for both of its
// triangles).
struct ShadeTriangle {
    ShadePoint v[3];
    DevicePixel d[3];
    bool projected = false;
};

// A quadrilateral's corners, rotated and projected.
struct ViewedCorners {
    ShadePoint v[4];
    DevicePixel d[4];
    bool in_front[4];
};

ViewedCorners viewed(const ShadePoint (&corners)[4]) {
    ViewedCorners c;
    for (int k = 0; k < 4; ++k) {
        c.v[k] = rotated(corners[k]);
        c.in_front[k] = eye_depth(c.v[k]) > near_depth();
        if (c.in_front[k]) c.d[k] = project_to_device(c.v[k]);
    }
    return c;
}

ShadeTriangle triangle_of(const ViewedCorners& c, int a, int b, int d) {
    ShadeTriangle t;
    t.v[0] = c.v[a], t.v[1] = c.v[b], t.v[2] = c.v[d];
    t.projected = c.in_front[a] && c.in_front[b] && c.in_front[d];
    if (t.projected) t.d[0] = c.d[a], t.d[1] = c.d[b], t.d[2] = c.d[d];
    return t;
}

// The work arrays, in one far block: the slice order and depths, and one slice's triangles, the
// starboard half growing down from the middle and the port half up from it.
class WorkArrays {
public:
    bool allocate(int slices, int quads) {
        slices_ = slices;
        half_ = 2 * quads;
        const std::size_t bytes = std::size_t(slices) * (sizeof(int) + sizeof(float)) +
                                  std::size_t(2 * half_) * sizeof(ShadeTriangle);
        const MemoryUsage m = memory_usage();
        if (m.bytes_in_use + bytes > m.budget || bytes > UINT32_MAX) return false;
        return allocate_far(&block_, uint32_t(bytes)) == 1;
    }
    void release() {
        if (block_.data) release_far(block_.data);
    }
    ShadeTriangle* triangles() { return static_cast<ShadeTriangle*>(block_.data); }
    int* order() { return reinterpret_cast<int*>(triangles() + 2 * half_); }
    float* depth() { return reinterpret_cast<float*>(order() + slices_); }
    void start_slice() { starboard_ = port_ = half_; }
    void add(const ShadeTriangle& t, bool starboard) {
        if (starboard && starboard_ > 0)
            triangles()[--starboard_] = t;
        else if (!starboard && port_ < 2 * half_)
            triangles()[port_++] = t;
    }
    // Calls f on the far half's triangles, then on the near half's.
    template <class F>
    void each(bool starboard_first, F f) {
        auto starboard = [&] { for (int k = starboard_; k < half_; ++k) f(triangles()[k]); };
        auto port = [&] { for (int k = half_; k < port_; ++k) f(triangles()[k]); };
        if (starboard_first) {
            starboard();
            port();
        } else {
            port();
            starboard();
        }
    }

private:
    FarBlock block_;
    int slices_ = 0, half_ = 0, starboard_ = 0, port_ = 0;
};

// The slices, farthest first (an exchange sort by decreasing distance, as the slices are few).
void order_slices(WorkArrays& w, int count) {
    int* order = w.order();
    float* depth = w.depth();
    for (int s = 0; s < count; ++s) {
        order[s] = s;
        depth[s] = eye_distance2(rotated(slice_reference(s)));
    }
    for (int a = 0; a < count - 1; ++a)
        for (int b = a + 1; b < count; ++b)
            if (depth[order[b]] > depth[order[a]]) std::swap(order[a], order[b]);
}

void add_quad(WorkArrays& w, bool starboard, bool port, const ShadePoint& a, const ShadePoint& b,
              const ShadePoint& c, const ShadePoint& d, int halves) {
    starboard = starboard && (halves & STARBOARD_HALF);
    port = port && (halves & PORT_HALF);
    if (a.y == 0.0f && b.y == 0.0f && c.y == 0.0f && d.y == 0.0f) return;
    auto mirrored = [](ShadePoint p) {
        p.y = quick_neg(p.y);
        return p;
    };
    if (starboard) {
        const ViewedCorners v = viewed({a, b, c, d});
        w.add(triangle_of(v, 0, 1, 2), true);
        w.add(triangle_of(v, 1, 3, 2), true);
    }
    if (port) {
        const ViewedCorners v = viewed({mirrored(a), mirrored(b), mirrored(c), mirrored(d)});
        w.add(triangle_of(v, 0, 1, 2), false);
        w.add(triangle_of(v, 1, 3, 2), false);
    }
}

// Whether the starboard half of a slice lies farther from the eye than its port half.
bool starboard_is_far(const ShadePoint& reference) {
    const ShadePoint s = rotated({reference.x, 1.0f, reference.z});
    const ShadePoint p = rotated({reference.x, -1.0f, reference.z});
    return eye_distance2(s) > eye_distance2(p);
}

void paint_triangle(ShadeTriangle t, const ShadePoint& light, int levels) {
    if (!t.projected) {
        // A vertex behind the eye moves along an edge towards a neighbour in front of it.
        for (int k = 0; k < 3; ++k)
            if (!clip_to_eye_plane(t.v[k], t.v[(k + 1) % 3])) clip_to_eye_plane(t.v[k], t.v[(k + 2) % 3]);
        for (const ShadePoint& v : t.v)
            if (!(eye_depth(v) > 0.0f)) return;
        for (int k = 0; k < 3; ++k) t.d[k] = project_to_device(t.v[k]);
    }
    const DevicePixel p1 = t.d[0], p2 = t.d[1], p3 = t.d[2];
    if (p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y) == 0) return;
    const TriangleShade shade = triangle_shade(t.v[0], t.v[1], t.v[2], light, levels);
    if (!shade.usable) return;
    if (current_device.slot == LASER_150_SLOT && laser_operation) {
        laser_operation(int(p1.x), int(p1.y), int(p2.x), int(p2.y), int(p3.x), int(p3.y),
                        shade.level == 0 ? 0.0f : std::fabs(shade.intensity));
        return;
    }
    fill_triangle(p1, p2, p3, shade_pattern(shade.level));
}

}  // namespace

void set_shaded_triangle_operation(ShadedTriangleOperation operation) { laser_operation = operation; }
ShadedTriangleOperation shaded_triangle_operation() { return laser_operation; }

void draw_shaded_surface(float side_from, float side_to, int lines_drawn) {
    if (hull.section_count < 1 || hull.line_count < 2) return;
    set_viewport(true);
    prepare_shade_palette();
    set_rotation(0.0f, 0.0f, 0.0f, float_condition.pitch, view_settings.azimuth, float_condition.heel + 180.0f);
    const SliceRange range = shade_slices();
    WorkArrays w;
    if (!w.allocate(range.total(), max_slice_quads(lines_drawn))) {
        ui_message(SHADING_MEMORY_MESSAGE);
        return;
    }
    order_slices(w, range.total());
    const bool starboard = side_to > 0.0f, port = side_from < 0.0f;
    const ShadePoint light = light_direction(shading_settings.light_azimuth, shading_settings.light_elevation);
    const int levels = shade_level_count();
    for (int k = 0; k < range.total(); ++k) {
        const int slice = w.order()[k];
        w.start_slice();
        slice_quads(slice, lines_drawn,
                    [&](const ShadePoint& a, const ShadePoint& b, const ShadePoint& c, const ShadePoint& d,
                        int halves) { add_quad(w, starboard, port, a, b, c, d, halves); });
        w.each(starboard_is_far(slice_reference(slice)),
               [&](const ShadeTriangle& t) { paint_triangle(t, light, levels); });
    }
    w.release();
}
