// Working out the memo's points: the batch, the view it was worked under, the lanes that work it.
#include "views/device_point_memo.h"

#include "geometry/quick_lanes_arrays.h"
#include "hydrostatics/float_condition.h"
#include "views/device_point_lanes.h"
#include "views/project_point.h"

namespace device_point_memo {
Memo memo;
}

namespace {

using namespace device_point_memo;

// The rotation project_point will set for a perspective point is the one in place when the
// angles it passes are the cached ones.
bool rotation_in_place() {
    const ViewSettings& s = view_settings;
    return key(s.cached_angles[0]) == key(float_condition.pitch) && key(s.cached_angles[1]) == key(s.azimuth) &&
           key(s.cached_angles[2]) == key(s.roll);
}

void resize(std::size_t n) {
    memo.u.resize(n), memo.v.resize(n), memo.t.resize(n), memo.du.resize(n), memo.dv.resize(n);
    memo.next = 0;
}

}  // namespace

TransformInputs transform_inputs(const ViewSettings& s) {
    TransformInputs in;
    in.perspective = s.perspective_on;
    in.translation_x = s.translation[0], in.translation_y = s.translation[1];
    for (int i = 0; i < 9; ++i) in.rotation[i] = s.rotation[std::size_t(i)];
    in.sin_elevation = s.sin_elevation, in.cos_elevation = s.cos_elevation;
    in.eye_y = s.eye_y, in.eye_z = s.eye_z;
    in.scale_x = s.scale_x, in.scale_y = s.scale_y, in.offset_x = s.offset_x, in.offset_y = s.offset_y;
    return in;
}

void prefetch_device_points(const float* x, const float* y, const float* z, int count, int code) {
    resize(0);
    if (count <= 0 || code < END || code > PERSPECTIVE || !point_target() || !quick_lanes_available()) return;
    // The view as the points will meet it: project_point sets the translation (0, 0, -x) and the
    // perspective for each perspective point.
    ViewSettings view = view_settings;
    if (code == PERSPECTIVE) {
        if (!rotation_in_place()) return;
        view.perspective_on = true;
        view.translation[0] = 0.0f, view.translation[1] = 0.0f;
    }
    std::memcpy(memo.view, reinterpret_cast<const unsigned char*>(&view) + VIEW_FIRST, VIEW_BYTES);
    memo.perspective = view.perspective_on;
    resize(std::size_t(count));
    const float along = view.translation[2];
    for (std::size_t k = 0; k < memo.u.size(); ++k) {
        switch (code) {
        case END: memo.u[k] = y[k], memo.v[k] = z[k], memo.t[k] = along; break;
        case PLAN: memo.u[k] = x[k], memo.v[k] = y[k], memo.t[k] = along; break;
        case PROFILE: memo.u[k] = x[k], memo.v[k] = z[k], memo.t[k] = along; break;
        default: memo.u[k] = y[k], memo.v[k] = z[k], memo.t[k] = -x[k]; break;
        }
    }
    world_to_device_lanes(transform_inputs(view), memo.u.data(), memo.v.data(), memo.t.data(), memo.du.data(),
                          memo.dv.data(), count);
}
