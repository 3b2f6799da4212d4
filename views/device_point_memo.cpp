// The memo of device points worked out ahead: the batch, the view it was worked under, and the
// place of the next point expected.
#include "views/device_point_memo.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "geometry/quick_lanes_arrays.h"
#include "hydrostatics/float_condition.h"
#include "views/device_point_lanes.h"
#include "views/project_point.h"

namespace {

uint32_t key(float f) { return std::bit_cast<uint32_t>(f); }

// A drawing may skip a point or two it prefetched (a point the stem arc covered, a mirrored point
// put in between): the next few are looked at before the memo gives up on the point asked for.
constexpr std::size_t LOOK_AHEAD = 3;

struct Memo {
    TransformInputs view;
    std::vector<float> u, v, t, du, dv;
    std::size_t next = 0;

    void resize(std::size_t n) {
        u.resize(n), v.resize(n), t.resize(n), du.resize(n), dv.resize(n);
        next = 0;
    }
};

Memo memo;

TransformInputs current_view() {
    const ViewSettings& s = view_settings;
    TransformInputs in;
    in.perspective = s.perspective_on;
    in.translation_x = s.translation[0], in.translation_y = s.translation[1];
    for (int i = 0; i < 9; ++i) in.rotation[i] = s.rotation[std::size_t(i)];
    in.sin_elevation = s.sin_elevation, in.cos_elevation = s.cos_elevation;
    in.eye_y = s.eye_y, in.eye_z = s.eye_z;
    in.scale_x = s.scale_x, in.scale_y = s.scale_y, in.offset_x = s.offset_x, in.offset_y = s.offset_y;
    return in;
}

// Bit for bit: a zero of the other sign is another input.
bool same_view(const TransformInputs& a) {
    const ViewSettings& s = view_settings;
    if (a.perspective != s.perspective_on || key(a.scale_x) != key(s.scale_x) || key(a.offset_x) != key(s.offset_x) ||
        key(a.scale_y) != key(s.scale_y) || key(a.offset_y) != key(s.offset_y))
        return false;
    if (!a.perspective) return true;  // the rest is read only in perspective
    if (key(a.translation_x) != key(s.translation[0]) || key(a.translation_y) != key(s.translation[1]) ||
        key(a.sin_elevation) != key(s.sin_elevation) || key(a.cos_elevation) != key(s.cos_elevation) ||
        key(a.eye_y) != key(s.eye_y) || key(a.eye_z) != key(s.eye_z))
        return false;
    for (int i = 0; i < 9; ++i)
        if (key(a.rotation[i]) != key(s.rotation[std::size_t(i)])) return false;
    return true;
}

// The rotation project_point will set for a perspective point is the one in place when the
// angles it passes are the cached ones.
bool rotation_in_place() {
    const ViewSettings& s = view_settings;
    return key(s.cached_angles[0]) == key(float_condition.pitch) && key(s.cached_angles[1]) == key(s.azimuth) &&
           key(s.cached_angles[2]) == key(s.roll);
}

}  // namespace

void prefetch_device_points(const float* x, const float* y, const float* z, int count, int code) {
    memo.resize(0);
    if (count <= 0 || code < END || code > PERSPECTIVE || !point_target() || !quick_lanes_available()) return;
    memo.view = current_view();
    if (code == PERSPECTIVE) {
        if (!rotation_in_place()) return;
        memo.view.perspective = true;  // project_point sets the translation (0, 0, -x) point by point
        memo.view.translation_x = 0.0f, memo.view.translation_y = 0.0f;
    }
    memo.resize(std::size_t(count));
    const float along = view_settings.translation[2];
    for (std::size_t k = 0; k < memo.u.size(); ++k) {
        switch (code) {
        case END: memo.u[k] = y[k], memo.v[k] = z[k], memo.t[k] = along; break;
        case PLAN: memo.u[k] = x[k], memo.v[k] = y[k], memo.t[k] = along; break;
        case PROFILE: memo.u[k] = x[k], memo.v[k] = z[k], memo.t[k] = along; break;
        default: memo.u[k] = y[k], memo.v[k] = z[k], memo.t[k] = -x[k]; break;
        }
    }
    world_to_device_lanes(memo.view, memo.u.data(), memo.v.data(), memo.t.data(), memo.du.data(), memo.dv.data(),
                          count);
}

bool recall_device_point(float u, float v, DevicePoint& out) {
    const std::size_t end = std::min(memo.u.size(), memo.next + LOOK_AHEAD);
    const float along = view_settings.translation[2];
    for (std::size_t k = memo.next; k < end; ++k) {
        if (key(memo.u[k]) != key(u) || key(memo.v[k]) != key(v)) continue;
        if (memo.view.perspective && key(memo.t[k]) != key(along)) continue;
        if (!same_view(memo.view)) return false;
        out = {memo.du[k], memo.dv[k]};
        memo.next = k + 1;
        return true;
    }
    return false;
}
