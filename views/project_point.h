// The point dispatcher: every hull point of every drawing goes to the screen, a DXF file or a
// capture list according to its projection code.
#pragma once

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
