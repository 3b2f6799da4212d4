// The shaded surface: shade levels from the light and the side seen, the eye-plane clip, the
// halves a one-sided perspective paints, and the work arrays when memory is short.
#include <gtest/gtest.h>

#include <set>

#include "core/far_memory.h"
#include "core/settings.h"
#include "views/commands/view_commands.h"
#include "views/shade_lighting.h"
#include "views/shade_projection.h"
#include "views/shaded_surface.h"
#include "views/shading_settings.h"
#include "views/view_fixture.h"
#include "views/view_transform.h"

namespace {

class ShadeLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_view_settings();
        view_settings.eye_y = 0.0f;
        view_settings.eye_z = 100.0f;  // the eye looks at the plane z = 0 from +z
    }
    void TearDown() override { reset_view_settings(); }
};

// A unit triangle in the plane z = 0, wound either way.
const ShadePoint A{0, 0, 0}, B{1, 0, 0}, C{0, 1, 0};

struct LightCase {
    const char* what;
    ShadePoint light;
    int level;  // of 15
};

TEST_F(ShadeLevelTest, LevelComesFromTheLitSideSeenWhicheverTheWinding) {
    const LightCase cases[] = {
        {"light from the eye's side, square on", {0, 0, 1}, 14},
        {"light from behind the face", {0, 0, -1}, 0},
        {"edge-on to the light", {1, 0, 0}, 0},
        {"sixty degrees off the normal", {0.8660254f, 0, 0.5f}, 7},
    };
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TriangleShade one = triangle_shade(A, B, C, c.light, 15);
        const TriangleShade other = triangle_shade(A, C, B, c.light, 15);
        EXPECT_TRUE(one.usable);
        EXPECT_EQ(one.level, c.level);
        EXPECT_EQ(other.level, c.level);
        EXPECT_GE(one.level, 0);
    }
}

TEST_F(ShadeLevelTest, AFaceSeenFromItsBackIsLitOnlyByLightFromBehind) {
    view_settings.eye_z = -100.0f;  // now the eye sees the plane's -z side
    EXPECT_EQ(triangle_shade(A, B, C, {0, 0, 1}, 64).level, 0);
    EXPECT_EQ(triangle_shade(A, B, C, {0, 0, -1}, 64).level, 63);
}

TEST_F(ShadeLevelTest, ATriangleWithoutAreaIsNotShaded) {
    const TriangleShade s = triangle_shade(A, B, {2, 0, 0}, {0, 0, 1}, 15);
    EXPECT_FALSE(s.usable);
    EXPECT_EQ(s.level, 0);
}

TEST_F(ShadeLevelTest, LightDirectionFollowsAzimuthAndElevation) {
    const ShadePoint side = light_direction(-90.0f, 0.0f), above = light_direction(0.0f, 90.0f);
    EXPECT_NEAR(side.x, 1.0f, 1e-6);
    EXPECT_NEAR(side.z, 0.0f, 1e-6);
    EXPECT_NEAR(above.y, 1.0f, 1e-6);
    EXPECT_NEAR(above.x, 0.0f, 1e-6);
}

TEST_F(ShadeLevelTest, VerticesBehindTheEyeMoveJustInFrontOfIt) {
    view_settings.elevation = 0.0f;
    refresh_elevation_trig();
    ShadePoint behind{3, 0, 150}, front{5, 0, 50};
    EXPECT_TRUE(clip_to_eye_plane(behind, front));
    EXPECT_GT(eye_depth(behind), 0.0f);
    EXPECT_LT(eye_depth(behind), 1.0f);
    EXPECT_NEAR(behind.x, 3.0f + 2.0f * (150.0f - 99.9f) / 100.0f, 1e-3);  // along the edge
    ShadePoint already{1, 0, 10};
    EXPECT_FALSE(clip_to_eye_plane(already, front));
    ShadePoint also_behind{1, 0, 200};
    EXPECT_FALSE(clip_to_eye_plane(behind = {1, 0, 120}, also_behind));
}

class ShadedViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        reset_shading_settings();
        shading_settings.mode = SHADE_ONLY;
    }
    void TearDown() override {
        reset_shading_settings();
        reset_far_memory();
        ViewTest::TearDown();
    }
    // The columns of the drawing area that hold a shaded pixel (anything but the background).
    std::set<int> shaded_columns() {
        std::set<int> columns;
        const DeviceState& d = current_device;
        for (int y = d.area_top + 1; y < d.area_bottom; ++y)
            for (int x = d.area_left + 1; x < d.area_right; ++x)
                if (at(x, y) != 0) columns.insert(x);
        return columns;
    }
    // Seen from straight ahead, the two halves fall either side of the centre column.
    void look_from_ahead() {
        view_settings.eye_set_by_user = true;
        view_settings.azimuth = 0.0f;
        view_settings.eye_y = 2.0f;
        view_settings.eye_z = 40.0f;
        update_elevation();
    }
};

TEST_F(ShadedViewTest, APortPerspectivePaintsOnlyThePortHalf) {
    load_example("planing");
    look_from_ahead();
    view_port_perspective();
    const std::set<int> port = shaded_columns();
    clear_drawing_area();
    view_starboard_perspective();
    const std::set<int> starboard = shaded_columns();
    clear_drawing_area();
    view_full_perspective();
    const std::set<int> both = shaded_columns();
    ASSERT_GT(port.size(), 50u);
    ASSERT_GT(starboard.size(), 50u);
    int shared = 0;
    for (int c : port) shared += starboard.count(c);
    EXPECT_LE(shared, 3) << "the halves meet only at the centre plane";
    EXPECT_GE(both.size() + 3, port.size() + starboard.size());
}

TEST_F(ShadedViewTest, NoMemoryForTheWorkArraysShadesNothing) {
    load_example("trawler");
    set_memory_budget(memory_usage().bytes_in_use + 100);
    view_full_perspective();
    EXPECT_TRUE(shaded_columns().empty());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), SHADING_MEMORY_MESSAGE);
}

// The work arrays follow the hull drawn, not a size noted when the dialog last ran: more points
// between lines than at that time still shade the whole hull.
TEST_F(ShadedViewTest, WorkArraysFollowTheHullDrawn) {
    load_example("sailer");
    view_full_perspective();
    const std::size_t usual = shaded_columns().size();
    settings.points_between_lines = 24;
    clear_drawing_area();
    view_full_perspective();
    EXPECT_NEAR(double(shaded_columns().size()), double(usual), 0.05 * double(usual));
    EXPECT_TRUE(messages.empty());
}

// The eye amidships looking forward: the faces aft of it cross the eye plane and are clipped.
TEST_F(ShadedViewTest, AnEyeInsideTheHullStillDrawsWithoutFault) {
    load_example("trawler");
    view_settings.eye_set_by_user = true;
    view_settings.azimuth = 180.0f;
    view_settings.eye_y = 0.5f;
    view_settings.eye_z = 0.5f * (hull.section_x[hull.section_count - 1] + hull.section_x[0]);
    update_elevation();
    EXPECT_NO_THROW(view_full_perspective());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GT(shaded_columns().size(), 100u);
}

}  // namespace
