// The contour grid's point stream on a large round-bilge hull, bit for bit against the stream
// kept in the fixtures: every family, both sides, a heeled and pitched grid and levels at zero.
// NAVILUNE_UPDATE_GOLDEN=1 writes the kept stream anew.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "geometry/degrees.h"
#include "geometry/hull_builder.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "views/contour_grid.h"
#include "views/project_point.h"

namespace {

constexpr uint32_t PEN_UP = 0xFFFFFFFFu;  // a NaN no traced coordinate can be

// Every pen-up and every coordinate's bits, in the order the grid sends them.
class StreamRecorder : public PointTarget, public VertexTarget {
public:
    StreamRecorder() {
        set_point_target(this);
        set_vertex_target(this);
    }
    ~StreamRecorder() override {
        set_point_target(nullptr);
        set_vertex_target(nullptr);
    }
    void pen_up() override { words.push_back(PEN_UP); }
    void draw(float u, float v) override { push({u, v, 0.0f}); }
    void vertex_2d(float a, float b) override { push({a, b, 0.0f}); }
    void vertex_3d(float x, float y, float z) override { push({x, y, z}); }
    std::vector<uint32_t> words;

private:
    void push(std::initializer_list<float> values) {
        for (float v : values) words.push_back(std::bit_cast<uint32_t>(v));
    }
};

// 40 sections, 16 lines, a round bilge with a sheer at z -1 and a keel below, some nodes exactly
// on z = 0 so that levels at zero meet nodes whose level is zero.
void round_bilge_hull() {
    constexpr int LINES = 16, SECTIONS = 40;
    make_hull(LINES, SECTIONS);
    for (int l = 0; l < LINES; ++l) {
        const double g = double(l) / (LINES - 1);
        for (int k = 0; k < SECTIONS; ++k) {
            const double f = double(k) / (SECTIONS - 1);
            hull.section_x[k] = 0.5f * float(k);
            const double beam = 3.0 * std::sin(3.14159 * (0.15 + 0.75 * f));
            const float y = float(k == 0 ? 1.5 * (1.0 - g) : beam * std::cos(1.5 * g) + 0.05);
            const float z = l == 5 && k % 3 == 0 ? 0.0f : float(-1.0 + 2.5 * g * (0.6 + 0.4 * std::sin(3.14159 * f)));
            set_point(l, k, y, z, 0.0f, l == 0 ? 0.0f : 0.4f);
        }
    }
    settings.points_between_lines = 3;
}

std::vector<uint32_t> traced_stream() {
    StreamRecorder rec;
    for (float side : {-1.0f, 1.0f}) {
        draw_contour_family(0.2f, 0.0f, DXF_3D, side);   // waterlines
        draw_contour_family(0.5f, 90.0f, DXF_3D, side);  // buttocks
        draw_contour_family(0.3f, 35.0f, DXF_3D, side);  // diagonals
    }
    // Heeled and pitched, from level 0 up.
    FloatCondition& f = float_condition;
    f.tan_pitch = float(std::tan(2.0 * DEGREES_TO_RADIANS));
    f.sin_heel = float(degree_sine(10.0f));
    f.cos_heel = float(degree_cosine(10.0f));
    trace_contours(1.0f, 0.0f, 0.25f, DXF_3D);
    trace_contours(-1.0f, -0.5f, 0.125f, DXF_3D);
    return rec.words;
}

TEST(ContourStream, TheLargeHullsContoursAreTheKeptStream) {
    reset_settings();
    reset_float_condition();
    reset_command_ui_for_tests();
    round_bilge_hull();
    const std::vector<uint32_t> actual = traced_stream();
    reset_hull_for_tests();
    ASSERT_GT(actual.size(), 10000u);  // the families did cross the hull
    const std::string path = std::string(NAVILUNE_FIXTURES) + "/contours/round_bilge_stream.bin";
    const char* update = std::getenv("NAVILUNE_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(actual.data()), std::streamsize(actual.size() * 4));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no kept stream; NAVILUNE_UPDATE_GOLDEN=1 writes it";
    std::vector<uint32_t> kept;
    uint32_t w = 0;
    while (in.read(reinterpret_cast<char*>(&w), 4)) kept.push_back(w);
    std::size_t first_difference = 0;
    while (first_difference < kept.size() && first_difference < actual.size() &&
           kept[first_difference] == actual[first_difference])
        ++first_difference;
    EXPECT_EQ(actual.size(), kept.size());
    EXPECT_EQ(first_difference, std::min(kept.size(), actual.size()))
        << "the streams part at word " << first_difference;
}

// The sides of a family traced one after the other, with and without a grid kept between them:
// the same stream, upright (where the sides share the grid) and heeled (where they cannot).
TEST(ContourStream, AKeptGridDrawsWhatANewGridDraws) {
    reset_settings();
    reset_float_condition();
    reset_command_ui_for_tests();
    round_bilge_hull();
    struct Family {
        float interval, angle, heel;
    };
    const Family families[] = {{0.2f, 0.0f, 0.0f}, {0.5f, 90.0f, 0.0f}, {0.3f, 35.0f, 0.0f}, {0.25f, 0.0f, 12.0f}};
    for (const Family& f : families) {
        float_condition.sin_heel = float(degree_sine(f.heel));
        float_condition.cos_heel = float(degree_cosine(f.heel));
        auto sides = [&](bool keep) {
            StreamRecorder rec;
            if (keep) {
                const ContourSides batch;
                for (float side : {-1.0f, 1.0f}) draw_contour_family(f.interval, f.angle, DXF_3D, side);
                if (f.angle == 0.0f)
                    for (float side : {-1.0f, 1.0f}) trace_contours(side, 0.0f, 0.25f, DXF_3D);
            } else {
                for (float side : {-1.0f, 1.0f}) draw_contour_family(f.interval, f.angle, DXF_3D, side);
                if (f.angle == 0.0f)
                    for (float side : {-1.0f, 1.0f}) trace_contours(side, 0.0f, 0.25f, DXF_3D);
            }
            return rec.words;
        };
        const std::vector<uint32_t> fresh = sides(false), kept = sides(true);
        EXPECT_GT(fresh.size(), 1000u) << f.angle;
        EXPECT_TRUE(fresh == kept) << "angle " << f.angle << " heel " << f.heel;
    }
    reset_hull_for_tests();
}

}  // namespace
