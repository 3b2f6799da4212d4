// Small hulls built in memory for the geometry tests, and a recorder of traced 3-d points.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "geometry/section_curve.h"
#include "views/project_point.h"

// An empty design of the given size: every line over every section, zero offsets, straight
// curves (y_control 0, z_control 1), stem line the last line.
inline void make_hull(int lines, int sections) {
    reset_hull_for_tests();
    hull.line_count = int16_t(lines);
    hull.total_line_count = int16_t(lines);
    hull.section_count = int16_t(sections);
    ASSERT_EQ(allocate_hull_arrays(lines), 1);
    for (int l = 0; l < lines; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = int16_t(sections - 1);
        for (int k = 0; k < sections; ++k) hull.z_control[l][k] = l == 0 ? 0.0f : 1.0f;
    }
    hull.stem_line = int16_t(lines - 1);
}

inline void set_point(int line, int section, float y, float z, float yc = 0.0f, float zc = 1.0f) {
    hull.y_offset[line][section] = y;
    hull.z_offset[line][section] = z;
    hull.y_control[line][section] = yc;
    hull.z_control[line][section] = zc;
}

// A point of line's section curve at s, parameter t (0 at the line, 1 at the line above).
struct Point2 {
    float y, z;
};
inline Point2 curve_point(int s, int line, float t) {
    const SectionCurve c = line_curve_at_section(s, line);
    return {curve_y(c, hull.y_offset[line][s], t), curve_z(c, hull.z_offset[line][s], t)};
}

inline void load_example(const std::string& name) {
    reset_hull_for_tests();
    const HullFileResult r = load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name);
    ASSERT_TRUE(r.ok) << name << ": " << r.message;
}

// The length of the design from the forward end of its lines to the last section.
inline float hull_length() {
    float forward = hull.section_x[0];
    for (int l = 0; l < hull.line_count; ++l)
        if (hull.first_section[l] == 0) forward = std::fmin(forward, hull.section_x[0] - hull.y_offset[l][0]);
    return hull.section_x[hull.section_count - 1] - forward;
}

struct TracedPoint {
    float x, y, z;
};

// Keeps the 3-d vertices of DXF_3D points as polylines, split at every pen-up.
class PolylineRecorder : public PointTarget, public VertexTarget {
public:
    PolylineRecorder() {
        set_point_target(this);
        set_vertex_target(this);
    }
    ~PolylineRecorder() override {
        set_point_target(nullptr);
        set_vertex_target(nullptr);
    }
    void pen_up() override { lines.emplace_back(); }
    void draw(float u, float v) override { pairs().push_back({u, v, 0.0f}); }
    void vertex_2d(float a, float b) override { pairs().push_back({a, b, 0.0f}); }
    void vertex_3d(float x, float y, float z) override { pairs().push_back({x, y, z}); }
    std::vector<TracedPoint> all() const {
        std::vector<TracedPoint> out;
        for (const auto& l : lines) out.insert(out.end(), l.begin(), l.end());
        return out;
    }
    std::vector<std::vector<TracedPoint>> lines;

private:
    std::vector<TracedPoint>& pairs() {
        if (lines.empty()) lines.emplace_back();
        return lines.back();
    }
};
