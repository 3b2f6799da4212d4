// A run of points handed on at once against the same points handed on one by one: the same frame,
// the same pen, current point and text position, the same view left behind, and for a target that
// takes points one by one the same calls.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <string>
#include <vector>

#include "devices/screen_fixture.h"
#include "hydrostatics/float_condition.h"
#include "views/project_point.h"
#include "views/view_transform.h"

namespace {

struct Points {
    std::vector<float> x, y, z;
    std::vector<std::size_t> lifts;
};

// Short strokes in a 640 x 480 window, some points repeated (lines of no length), some far off
// the screen, pen lifts at the start, doubled, in between and after the last point.
Points random_run(std::mt19937& rng) {
    std::uniform_real_distribution<float> step(-0.05f, 0.05f), start(-9.0f, 9.0f);
    Points r;
    float x = 2.0f, y = start(rng), z = start(rng);
    for (int k = 0; k < 400; ++k) {
        if (k % 50 == 0) r.lifts.push_back(std::size_t(k));
        if (k % 120 == 7) r.lifts.push_back(std::size_t(k)), r.lifts.push_back(std::size_t(k));
        if (rng() % 4u != 0) x += step(rng), y += step(rng), z += step(rng);
        if (k == 200) y = 1e6f;
        r.x.push_back(x), r.y.push_back(y), r.z.push_back(z);
    }
    r.lifts.push_back(r.x.size());
    return r;
}

void one_by_one(const Points& r, int code) {
    std::size_t lift = 0;
    for (std::size_t k = 0; k <= r.x.size(); ++k) {
        for (; lift < r.lifts.size() && r.lifts[lift] == k; ++lift) pen_up();
        if (k < r.x.size()) project_point(r.x[k], r.y[k], r.z[k], code);
    }
}

void at_once(const Points& r, int code) {
    project_run(r.x.data(), r.y.data(), r.z.data(), r.lifts.data(), int(r.lifts.size()), int(r.x.size()), code);
}

class PointRuns : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        open(7);
        set_viewport(true);
        set_horizontal_range(-10.0f, 10.0f);
        set_vertical_range(-8.0f, 8.0f);
        view_settings.azimuth = 30.0f, view_settings.eye_y = 5.0f, view_settings.eye_z = 60.0f;
        update_elevation();
        refresh_elevation_trig();
        set_rotation(0.0f, 0.0f, 0.0f, float_condition.pitch, view_settings.azimuth, view_settings.roll);
    }
    // The frame and every piece of state a drawing leaves, after drawing r with `draw`.
    std::pair<std::vector<uint8_t>, std::string> drawn(void (*draw)(const Points&, int), const Points& r, int code) {
        frame().reset(frame().mode);
        current_device.pen_is_up = true;
        current_device.text_u = current_device.text_v = -1.0f;
        current_device.point_x = current_device.point_y = -7;
        view_settings.translation = {0.0f, 0.0f, 0.0f};
        draw(r, code);
        const DeviceState& d = current_device;
        const ViewSettings& v = view_settings;
        std::string s;
        for (float f : {d.text_u, d.text_v, v.translation[0], v.translation[1], v.translation[2]})
            s += std::to_string(std::bit_cast<uint32_t>(f)) + " ";
        return {frame().pixels, s + std::to_string(d.point_x) + " " + std::to_string(d.point_y) + " " +
                                    std::to_string(d.pen_is_up) + " " + std::to_string(v.perspective_on)};
    }
};

TEST_F(PointRuns, LeaveTheScreenAsPointsHandedOnOneByOne) {
    std::mt19937 rng(5);
    for (int code : {END, PLAN, PROFILE, PERSPECTIVE}) {
        for (int style : {PEN_SOLID, PEN_DOTTED, PEN_NORMAL, PEN_THICK}) {
            for (bool x_or : {false, true}) {
                const Points r = random_run(rng);
                current_device.pen_style = style, current_device.xor_drawing = x_or;
                current_device.colour = 1 + int(rng() % 15u);
                const auto want = drawn(one_by_one, r, code), got = drawn(at_once, r, code);
                const std::string where = "code " + std::to_string(code) + " style " + std::to_string(style);
                EXPECT_TRUE(got.first == want.first) << where << " xor " << x_or;
                EXPECT_EQ(got.second, want.second) << where << " xor " << x_or;
            }
        }
    }
}

// A target that takes its points one by one gets the same calls.
class Recorder : public PointTarget {
public:
    void pen_up() override { calls += "up "; }
    void draw(float u, float v) override {
        calls += std::to_string(std::bit_cast<uint32_t>(u)) + "," + std::to_string(std::bit_cast<uint32_t>(v)) + " ";
    }
    std::string calls;
};

TEST_F(PointRuns, ATargetTakingPointsOneByOneGetsTheSameCalls) {
    std::mt19937 rng(9);
    const Points r = random_run(rng);
    for (int code : {END, PERSPECTIVE}) {
        Recorder run, single;
        set_point_target(&single);
        one_by_one(r, code);
        set_point_target(&run);
        at_once(r, code);
        EXPECT_EQ(run.calls, single.calls) << code;
        EXPECT_NE(run.calls.find("up up"), std::string::npos);
    }
    set_point_target(nullptr);
}

}  // namespace
