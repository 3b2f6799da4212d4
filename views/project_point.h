// The point dispatcher: every hull point of every drawing goes to the screen, a DXF file or a
// capture list according to its projection code.
#pragma once

#include <cstddef>

enum ProjectionCode : int {
    END = 0,          // draw to (y, z)
    PLAN = 1,         // draw to (x, y)
    PROFILE = 2,      // draw to (x, z)
    PERSPECTIVE = 3,  // rotate with x as the translation, then draw to (y, z)
    DXF_END = 4,
    DXF_PLAN = 5,
    DXF_PROFILE = 6,
    DXF_3D = 7,
    CAPTURE_A = 8,
    CAPTURE_B = 9,
};

// Where codes 0 to 3 send world pairs: the current device's operations. The device layer installs
// its target when a device is selected; tests install a recorder.
class PointTarget {
public:
    virtual ~PointTarget() = default;
    virtual void pen_up() = 0;
    virtual void draw(float u, float v) = 0;
    // A run of points already mapped: each (du[k], dv[k]) is what the view transform gives the
    // point the run's draw(u, v) would pass, and the pen is lifted before point lifts[i] (at the
    // end when lifts[i] == count). False when this target takes its points one by one.
    virtual bool draw_mapped_run(const float* du, const float* dv, const std::size_t* lifts, int lift_count,
                                 int count) {
        (void)du, (void)dv, (void)lifts, (void)lift_count, (void)count;
        return false;
    }
};

// Where codes 4 to 7 send vertices: the DXF writer while it writes a file.
class VertexTarget {
public:
    virtual ~VertexTarget() = default;
    virtual void vertex_2d(float a, float b) = 0;
    // A body-plan vertex: a runs across the hull and reads as on the screen (the fore body on the
    // right), whatever the stem direction.
    virtual void vertex_across(float a, float b) { vertex_2d(a, b); }
    virtual void vertex_3d(float x, float y, float z) = 0;
};

void set_point_target(PointTarget* target);  // nullptr: codes 0 to 3 draw nothing
PointTarget* point_target();
void set_vertex_target(VertexTarget* target);  // nullptr: codes 4 to 7 write nothing

// Lifts the pen of the current target, so that the next draw only moves.
void pen_up();
void project_point(float x, float y, float z, int code);
// The points k < count handed to project_point in order, the pen lifted before point lifts[i] for
// every i (lifts ascending; lifts[i] == count lifts it after the last point). The screen works
// the run out eight points at a time and draws it at once; every target ends as it would.
void project_run(const float* x, const float* y, const float* z, const std::size_t* lifts, int lift_count, int count,
                 int code);
