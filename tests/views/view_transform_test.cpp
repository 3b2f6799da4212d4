// The view transform: window scaling with its zero and negative ranges, the stretch factors, the
// rotation cache, the orientation of the perspective, the eye's elevation, and the dispatcher's
// codes.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/degrees.h"
#include "hydrostatics/float_condition.h"
#include "views/capture_lists.h"
#include "views/point_recorder.h"
#include "views/project_point.h"
#include "views/view_transform.h"

namespace {

class ViewTransform : public ::testing::Test {
protected:
    void SetUp() override {
        reset_view_settings();
        reset_float_condition();
        reset_capture_lists();
        set_point_target(&recorder);
    }
    void TearDown() override { set_point_target(nullptr); }
    PointRecorder recorder;
    ViewSettings& vs = view_settings;
};

TEST_F(ViewTransform, TheWindowMapsOntoTheAreaWithItsMinimumAtTheEdge) {
    set_device_extent(480.0f, 400.0f);
    set_horizontal_range(2.0f, 10.0f);
    set_vertical_range(-1.0f, 3.0f);
    EXPECT_FLOAT_EQ(vs.scale_x, 60.0f);
    EXPECT_FLOAT_EQ(vs.scale_y, 100.0f);
    const DevicePoint lo = world_to_device(2.0f, -1.0f), hi = world_to_device(10.0f, 3.0f);
    EXPECT_FLOAT_EQ(lo.u, 0.0f);
    EXPECT_FLOAT_EQ(lo.v, 0.0f);
    EXPECT_FLOAT_EQ(hi.u, 480.0f);
    EXPECT_FLOAT_EQ(hi.v, 400.0f);
}

TEST_F(ViewTransform, AZeroRangeScalesAsOneHundredthAndANegativeOneMirrors) {
    set_device_extent(100.0f, 100.0f);
    set_horizontal_range(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(vs.scale_x, 100.0f / 0.01f);
    set_vertical_range(4.0f, 0.0f);  // larger z at the bottom: deeper points lower
    EXPECT_FLOAT_EQ(vs.scale_y, -25.0f);
    EXPECT_FLOAT_EQ(world_to_device(0.0f, 4.0f).v, 0.0f);
    EXPECT_FLOAT_EQ(world_to_device(0.0f, 0.0f).v, 100.0f);
}

TEST_F(ViewTransform, StretchFactorsActOnlyInHardCopy) {
    vs.stretch_x = 2.0f;
    vs.stretch_y = 0.5f;
    set_device_extent(100.0f, 100.0f);
    set_horizontal_range(0.0f, 10.0f);
    set_vertical_range(0.0f, 10.0f);
    EXPECT_FLOAT_EQ(vs.scale_x, 10.0f);
    EXPECT_FLOAT_EQ(vs.scale_y, 10.0f);
    vs.hard_copy = true;
    set_vertical_range(0.0f, 10.0f);
    EXPECT_FLOAT_EQ(vs.scale_x, 20.0f);
    EXPECT_FLOAT_EQ(vs.scale_y, 5.0f);
}

TEST_F(ViewTransform, SetWindowSavesTheWindowButLeavesTheScales) {
    set_device_extent(100.0f, 100.0f);
    set_horizontal_range(0.0f, 10.0f);
    set_window(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(vs.saved_window, (std::array<float, 4>{1.0f, 2.0f, 3.0f, 4.0f}));
    EXPECT_FLOAT_EQ(vs.scale_x, 10.0f);
}

TEST_F(ViewTransform, TheSameAnglesKeepTheMatrixAndTakeTheNewTranslation) {
    set_rotation(1.0f, 2.0f, 3.0f, 10.0f, 20.0f, 30.0f);
    const auto matrix = vs.rotation;
    vs.rotation[0] = 0.5f;  // a matrix that is rebuilt would lose this
    set_rotation(4.0f, 5.0f, 6.0f, 10.0f, 20.0f, 30.0f);
    EXPECT_EQ(vs.rotation[0], 0.5f);
    EXPECT_EQ(vs.translation, (std::array<float, 3>{4.0f, 5.0f, 6.0f}));
    EXPECT_TRUE(vs.perspective_on);
    set_rotation(4.0f, 5.0f, 6.0f, 10.0f, 20.0f, 31.0f);
    EXPECT_NE(vs.rotation, matrix);
    EXPECT_EQ(vs.cached_angles, (std::array<float, 3>{10.0f, 20.0f, 31.0f}));
}

TEST_F(ViewTransform, TheFirstRotationIsAlwaysComputed) {
    set_rotation(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(vs.rotation, (std::array<float, 9>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// With the eye straight ahead (elevation 0, distance 1000) a point at the origin's depth maps to
// its rotated (p, q): the scales are 1 and the offsets 0.
class Perspective : public ViewTransform {
protected:
    void SetUp() override {
        ViewTransform::SetUp();
        set_device_extent(1.0f, 1.0f);
        set_horizontal_range(0.0f, 1.0f);
        set_vertical_range(0.0f, 1.0f);
        vs.eye_y = 0.0f;
        vs.eye_z = 1000.0f;
        update_elevation();
        refresh_elevation_trig();
    }
    DevicePoint through_code_3(float x, float y, float z) {
        recorder.entries.clear();
        project_point(x, y, z, PERSPECTIVE);
        return {recorder.entries.at(0).u, recorder.entries.at(0).v};
    }
};

TEST_F(Perspective, NoAnglesShowTheHullUpsideDownFromAheadOfTheBow) {
    // (x, y, z) rotates to (y, z, -x): y across, larger z up the page.
    DevicePoint p = through_code_3(0.0f, 2.0f, 3.0f);
    DevicePoint dp = world_to_device(p.u, p.v);
    EXPECT_NEAR(dp.u, 2.0f, 1e-3f);
    EXPECT_NEAR(dp.v, 3.0f, 1e-3f);
    // A point further aft (larger x) is further from the eye at x = -1000, so it shrinks.
    p = through_code_3(1000.0f, 2.0f, 3.0f);
    dp = world_to_device(p.u, p.v);
    EXPECT_NEAR(dp.u, 1.0f, 1e-3f);
    EXPECT_NEAR(dp.v, 1.5f, 1e-3f);
}

TEST_F(Perspective, ARollOfOneHundredEightyDegreesStandsTheHullUpright) {
    vs.roll = 180.0f;
    through_code_3(0.0f, 0.0f, 0.0f);
    // The rotated point is (-y, -z, -x).
    const DevicePoint dp = world_to_device(2.0f, 3.0f);
    EXPECT_NEAR(dp.u, -2.0f, 1e-3f);
    EXPECT_NEAR(dp.v, -3.0f, 1e-3f);
}

TEST_F(Perspective, AzimuthTurnsTheAcrossAndDepthPlane) {
    vs.azimuth = 90.0f;
    through_code_3(0.0f, 0.0f, 0.0f);
    // Azimuth 90: p' = -r, r' = p. The point (y 0, z 0, x -500) has r = 500, so it maps to
    // p' = -500 at depth 0, i.e. u = -500.
    vs.translation = {0.0f, 0.0f, 500.0f};
    const DevicePoint dp = world_to_device(0.0f, 0.0f);
    EXPECT_NEAR(dp.u, -500.0f, 0.5f);
    EXPECT_NEAR(dp.v, 0.0f, 0.05f);
}

TEST_F(Perspective, APointAtTheEyesDepthIsDrawnWithoutDivision) {
    set_rotation(0.0f, 0.0f, 1000.0f, 0.0f, 0.0f, 0.0f);  // r = 1000: the depth is 0
    const DevicePoint dp = world_to_device(7.0f, 8.0f);
    EXPECT_FLOAT_EQ(dp.u, 7.0f);
    EXPECT_FLOAT_EQ(dp.v, 8.0f);
}

TEST(Elevation, AnEyeAtTheOriginLooksStraightDown) {
    reset_view_settings();
    view_settings.eye_y = 0.0f;
    view_settings.eye_z = 0.0f;
    update_elevation();
    EXPECT_EQ(view_settings.elevation, 90.0f);
    view_settings.eye_y = 1.0f;
    view_settings.eye_z = 1.0f;
    update_elevation();
    // atan2(1, 1) over the program's factor 0.01745329, not the exact 45.
    EXPECT_FLOAT_EQ(view_settings.elevation, float(0.7853981633974483 / 0.01745329));
    refresh_elevation_trig();
    EXPECT_FLOAT_EQ(view_settings.sin_elevation, float(std::sin(double(view_settings.elevation) * 0.01745329)));
}

TEST(DegreeConversion, UsesTheProgramsFactor) {
    EXPECT_DOUBLE_EQ(degree_sine(90.0), std::sin(90.0 * 0.01745329));
    EXPECT_DOUBLE_EQ(degree_cosine(60.0), std::cos(60.0 * 0.01745329));
    EXPECT_NE(degree_sine(180.0), 0.0);  // the factor is not pi/180
}

TEST_F(ViewTransform, CodesZeroToTwoDrawTheirPairs) {
    project_point(1.0f, 2.0f, 3.0f, END);
    project_point(1.0f, 2.0f, 3.0f, PLAN);
    project_point(1.0f, 2.0f, 3.0f, PROFILE);
    ASSERT_EQ(recorder.entries.size(), 3u);
    EXPECT_EQ(recorder.entries[0].u, 2.0f);
    EXPECT_EQ(recorder.entries[0].v, 3.0f);
    EXPECT_EQ(recorder.entries[1].u, 1.0f);
    EXPECT_EQ(recorder.entries[1].v, 2.0f);
    EXPECT_EQ(recorder.entries[2].u, 1.0f);
    EXPECT_EQ(recorder.entries[2].v, 3.0f);
    EXPECT_FALSE(vs.perspective_on);
}

TEST_F(ViewTransform, CaptureCodesShareOneCounter) {
    project_point(1.0f, 2.0f, 3.0f, CAPTURE_A);
    project_point(4.0f, 5.0f, 6.0f, CAPTURE_B);
    project_point(7.0f, 8.0f, 9.0f, CAPTURE_A);
    EXPECT_EQ(capture_lists.counter, 3);
    EXPECT_EQ(capture_lists.ax[0], 1.0f);
    EXPECT_EQ(capture_lists.bx[1], 4.0f);
    EXPECT_EQ(capture_lists.az[2], 9.0f);
    EXPECT_TRUE(recorder.entries.empty());
}

}  // namespace
