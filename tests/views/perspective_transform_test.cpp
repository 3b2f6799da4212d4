// The perspective transform against the plain working of its formula, every product and quotient
// taken point by point, bit for bit: over random points while the translation moves point by
// point (a line), section by section, and while the eye, elevation, rotation and window change.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/quick_lanes_arrays.h"
#include "geometry/quick_real.h"
#include "views/device_point_lanes.h"
#include "views/device_point_memo.h"
#include "views/project_point.h"
#include "views/view_transform.h"

namespace {

QuickReal row(const ViewSettings& s, int i, QuickReal p, QuickReal q, QuickReal r) {
    const float* m = &s.rotation[3 * i];
    return quick_add(quick_mul(m[0], p), quick_add(quick_mul(m[1], q), quick_mul(m[2], r)));
}

// The transform with nothing carried from one point to the next.
DevicePoint worked_point_by_point(const ViewSettings& s, float u, float v) {
    if (s.perspective_on) {
        const QuickReal p = quick_add(u, s.translation[0]), q = quick_add(v, s.translation[1]);
        const QuickReal r = s.translation[2];
        const QuickReal x = row(s, 0, p, q, r), y = row(s, 1, p, q, r), z = row(s, 2, p, q, r);
        const QuickReal depth = quick_add(quick_mul(s.sin_elevation, quick_sub(s.eye_y, y)),
                                          quick_mul(s.cos_elevation, quick_sub(s.eye_z, z)));
        if (depth == 0.0f) {
            u = x, v = y;
        } else {
            const QuickReal k = quick_div(
                quick_add(quick_mul(s.sin_elevation, s.eye_y), quick_mul(s.cos_elevation, s.eye_z)), depth);
            u = quick_mul(k, x);
            v = quick_div(quick_sub(quick_mul(s.eye_z, y), quick_mul(s.eye_y, z)), depth);
        }
    }
    return {quick_add(quick_mul(u, s.scale_x), s.offset_x), quick_add(quick_mul(v, s.scale_y), s.offset_y)};
}

class PerspectiveTransform : public ::testing::Test {
protected:
    void SetUp() override {
        reset_view_settings();
        set_device_extent(640.0f, 400.0f);
        set_horizontal_range(-12.0f, 12.0f);
        set_vertical_range(-8.0f, 8.0f);
        look_from(30.0f, 5.0f, 60.0f);
    }
    void TearDown() override { reset_view_settings(); }
    void look_from(float azimuth, float eye_y, float eye_z) {
        vs.azimuth = azimuth, vs.eye_y = eye_y, vs.eye_z = eye_z;
        update_elevation();
        refresh_elevation_trig();
        set_rotation(0.0f, 0.0f, 0.0f, 1.5f, azimuth, 183.0f);
    }
    float any(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    // Counts the points whose device pair differs in any bit from the plain working.
    int differing_points(int count, bool move_translation) {
        int differing = 0;
        for (int i = 0; i < count; ++i) {
            if (move_translation) set_rotation(0.0f, 0.0f, -any(-2.0f, 30.0f), 1.5f, vs.azimuth, 183.0f);
            const float u = any(-4.0f, 4.0f), v = any(-3.0f, 3.0f);
            const DevicePoint got = world_to_device(u, v), want = worked_point_by_point(vs, u, v);
            if (std::bit_cast<uint32_t>(got.u) != std::bit_cast<uint32_t>(want.u) ||
                std::bit_cast<uint32_t>(got.v) != std::bit_cast<uint32_t>(want.v))
                ++differing;
        }
        return differing;
    }
    ViewSettings& vs = view_settings;
    std::mt19937 rng{2026};
};

TEST_F(PerspectiveTransform, ALineWhoseTranslationMovesPointByPoint) { EXPECT_EQ(differing_points(20000, true), 0); }

TEST_F(PerspectiveTransform, SectionsEachWithItsOwnTranslation) {
    for (int section = 0; section < 60; ++section) {
        set_rotation(0.0f, 0.0f, -0.5f * float(section), 1.5f, vs.azimuth, 183.0f);
        EXPECT_EQ(differing_points(300, false), 0) << section;
    }
}

// Every input of the terms that stay the same from point to point changes between batches.
TEST_F(PerspectiveTransform, TheEyeTheRotationAndTheWindowChangeBetweenBatches) {
    struct Eye {
        float azimuth, eye_y, eye_z;
    };
    const Eye eyes[] = {{30.0f, 5.0f, 60.0f}, {-45.0f, 0.0f, 40.0f}, {170.0f, 25.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Eye& e : eyes) {
        look_from(e.azimuth, e.eye_y, e.eye_z);
        EXPECT_EQ(differing_points(2000, true), 0) << e.azimuth;
        vs.eye_z += 3.0f;  // the eye moved without a new elevation
        EXPECT_EQ(differing_points(500, false), 0) << e.azimuth;
        vs.sin_elevation = 0.25f;  // the elevation set apart from the eye
        EXPECT_EQ(differing_points(500, false), 0) << e.azimuth;
        set_horizontal_range(-20.0f, 4.0f);
        vs.translation[0] = 0.75f, vs.translation[1] = -1.25f;
        EXPECT_EQ(differing_points(500, false), 0) << e.azimuth;
    }
}

// The rotation written directly, its third column changing while the translation stays.
TEST_F(PerspectiveTransform, ARotationWrittenInPlace) {
    set_rotation(0.0f, 0.0f, -7.0f, 1.5f, vs.azimuth, 183.0f);
    EXPECT_EQ(differing_points(500, false), 0);
    for (int i : {2, 5, 8}) {
        vs.rotation[std::size_t(i)] = quick_mul(vs.rotation[std::size_t(i)], 0.5f);
        EXPECT_EQ(differing_points(500, false), 0) << i;
    }
}

// Coordinates at zero and far below one, where a sum with a zero translation is not a plain cut.
TEST_F(PerspectiveTransform, CoordinatesAtAndNearZero) {
    const float smalls[] = {0.0f, -0.0f, 1.0e-45f, 1.0e-38f, -2.5e-37f, 3.0e-35f, -1.0e-34f, 1.0e-30f, 0.5f};
    for (float tx : {0.0f, -0.0f, 1.0e-36f})
        for (float u : smalls)
            for (float v : smalls) {
                vs.translation[0] = tx, vs.translation[1] = tx;
                const DevicePoint got = world_to_device(u, v), want = worked_point_by_point(vs, u, v);
                const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
                EXPECT_EQ(bits(got.u), bits(want.u)) << tx << " " << u << " " << v;
                EXPECT_EQ(bits(got.v), bits(want.v)) << tx << " " << u << " " << v;
            }
}

bool same_bits(DevicePoint a, DevicePoint b) {
    return std::bit_cast<uint32_t>(a.u) == std::bit_cast<uint32_t>(b.u) &&
           std::bit_cast<uint32_t>(a.v) == std::bit_cast<uint32_t>(b.v);
}

class PerspectiveLanes : public PerspectiveTransform {
protected:
    void SetUp() override {
        if (!quick_lanes_available()) GTEST_SKIP() << "this processor has no AVX2";
        PerspectiveTransform::SetUp();
    }
    // Batches of an odd size through the lanes against the plain working point by point; the
    // translation along the view moves point by point (a line) or stays (a section), and a few
    // coordinates are tiny, where a zero translation is not a plain cut.
    int differing_lane_points(bool one_translation) {
        const int count = 1001;
        std::vector<float> u(count), v(count), t(count), du(count), dv(count);
        for (int k = 0; k < count; ++k) {
            u[k] = k % 97 == 0 ? 1.0e-36f : any(-4.0f, 4.0f), v[k] = any(-3.0f, 3.0f);
            t[k] = one_translation ? -7.25f : -any(-2.0f, 30.0f);
        }
        world_to_device_lanes(transform_inputs(vs), u.data(), v.data(), t.data(), du.data(), dv.data(), count);
        int differing = 0;
        for (int k = 0; k < count; ++k) {
            vs.translation[2] = t[k];
            if (!same_bits({du[k], dv[k]}, worked_point_by_point(vs, u[k], v[k]))) ++differing;
        }
        return differing;
    }
};

TEST_F(PerspectiveLanes, MatchThePlainWorkingForEveryEyeAndWindow) {
    struct Eye {
        float azimuth, eye_y, eye_z;
    };
    const Eye eyes[] = {{30.0f, 5.0f, 60.0f}, {-45.0f, 0.0f, 40.0f}, {170.0f, 25.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const Eye& e : eyes) {
        look_from(e.azimuth, e.eye_y, e.eye_z);
        for (bool one : {false, true}) EXPECT_EQ(differing_lane_points(one), 0) << e.azimuth << " " << one;
        vs.translation[0] = 0.75f, vs.translation[1] = -1.25f;
        EXPECT_EQ(differing_lane_points(false), 0) << e.azimuth;
        vs.perspective_on = false;
        EXPECT_EQ(differing_lane_points(false), 0) << e.azimuth;
    }
}

// A target that takes the points and draws nothing: the memo works only for a drawing target.
class NoDrawing : public PointTarget {
public:
    void pen_up() override {}
    void draw(float, float) override {}
};

// Points worked out ahead are handed back only under the view they were worked under: a window
// changed in between, or a point asked for out of turn, gets the transform worked afresh.
TEST_F(PerspectiveLanes, PrefetchedPointsFollowTheViewAsItIsWhenAsked) {
    NoDrawing target;
    set_point_target(&target);
    set_rotation(0.0f, 0.0f, -3.0f, 1.5f, vs.azimuth, 183.0f);
    const float x[] = {3.0f, 3.0f, 3.0f, 3.0f}, y[] = {0.5f, 1.5f, 2.5f, 3.5f}, z[] = {-1.0f, -0.5f, 0.25f, 1.0f};
    prefetch_device_points(x, y, z, 4, END);
    EXPECT_TRUE(same_bits(world_to_device(y[0], z[0]), worked_point_by_point(vs, y[0], z[0])));
    set_horizontal_range(-30.0f, 2.0f);
    EXPECT_TRUE(same_bits(world_to_device(y[1], z[1]), worked_point_by_point(vs, y[1], z[1])));
    EXPECT_TRUE(same_bits(world_to_device(9.0f, z[2]), worked_point_by_point(vs, 9.0f, z[2])));
    prefetch_device_points(x, y, z, 4, END);
    vs.translation[2] = -5.0f;  // another section's plane
    EXPECT_TRUE(same_bits(world_to_device(y[0], z[0]), worked_point_by_point(vs, y[0], z[0])));
    set_point_target(nullptr);
}

}  // namespace
