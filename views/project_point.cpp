// The point dispatcher and the capture lists it fills.
#include "views/project_point.h"

#include "hydrostatics/float_condition.h"
#include "views/capture_lists.h"
#include "views/device_point_memo.h"
#include "views/view_transform.h"

// Filled by the codes CAPTURE_A and CAPTURE_B. reset_capture_lists starts both lists again at the
// front.
CaptureLists capture_lists;

namespace {
// While a target is null, the points meant for it are dropped.
PointTarget* current_target = nullptr;
VertexTarget* current_vertices = nullptr;

// A full list stops recording rather than write past its end; the trace reports it.
void capture(float* xs, float* ys, float* zs, float x, float y, float z) {
    CaptureLists& c = capture_lists;
    // A single counter indexes whichever list is named, so points sent to A and B share positions.
    // A negative counter also counts as an overflow.
    if (c.counter < 0 || c.counter >= CAPTURE_CAPACITY) {
        c.overflowed = true;
        return;
    }
    xs[c.counter] = x;
    ys[c.counter] = y;
    zs[c.counter] = z;
    ++c.counter;
}

void draw(float u, float v) {
    if (current_target) current_target->draw(u, v);
}

void vertex_2d(float a, float b) {
    if (current_vertices) current_vertices->vertex_2d(a, b);
}
}  // namespace

void reset_capture_lists() {
    capture_lists.counter = 0;
    capture_lists.overflowed = false;
}

void set_point_target(PointTarget* target) { current_target = target; }
PointTarget* point_target() { return current_target; }
void set_vertex_target(VertexTarget* target) { current_vertices = target; }

void pen_up() {
    if (current_target) current_target->pen_up();
}

void project_run(const float* x, const float* y, const float* z, const std::size_t* lifts, int lift_count, int count,
                 int code) {
    prefetch_device_points(x, y, z, count, code);
    device_point_memo::Memo& memo = device_point_memo::memo;
    // The mapped run is used only when the memo holds exactly count points and the target accepts
    // it. Otherwise the points go one by one.
    if (count > 0 && current_target && memo.u.size() == std::size_t(count) &&
        current_target->draw_mapped_run(memo.du.data(), memo.dv.data(), lifts, lift_count, count)) {
        // memo.next is moved to the end of the memo.
        memo.next = memo.u.size();
        // The view as the last point's projection leaves it.
        if (code == PERSPECTIVE)
            set_rotation(0.0f, 0.0f, -x[count - 1], float_condition.pitch, view_settings.azimuth, view_settings.roll);
        return;
    }
    int lift = 0;
    // k runs up to count inclusive so that lifts equal to count take effect after the last point.
    // Example: lifts {0, 3, 5} with count 5 lift the pen before point 0, before point 3 and after
    // point 4.
    for (int k = 0; k <= count; ++k) {
        for (; lift < lift_count && lifts[lift] == std::size_t(k); ++lift) pen_up();
        if (k < count) project_point(x[k], y[k], z[k], code);
    }
}

void project_point(float x, float y, float z, int code) {
    switch (code) {
    case END: draw(y, z); break;
    case PLAN: draw(x, y); break;
    case PROFILE: draw(x, z); break;
    case PERSPECTIVE:
        // The rotation is reset for every point, with -x as its translation, before (y, z) is
        // drawn.
        set_rotation(0.0f, 0.0f, -x, float_condition.pitch, view_settings.azimuth, view_settings.roll);
        draw(y, z);
        break;
    case DXF_END:
        // The DXF end and profile codes negate z.
        if (current_vertices) current_vertices->vertex_across(y, -z);
        break;
    case DXF_PLAN: vertex_2d(x, y); break;
    case DXF_PROFILE: vertex_2d(x, -z); break;
    case DXF_3D:
        if (current_vertices) current_vertices->vertex_3d(x, y, z);
        break;
    case CAPTURE_A: capture(capture_lists.ax, capture_lists.ay, capture_lists.az, x, y, z); break;
    case CAPTURE_B: capture(capture_lists.bx, capture_lists.by, capture_lists.bz, x, y, z); break;
    // An unknown code draws nothing.
    default: break;
    }
}
