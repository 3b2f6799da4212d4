// The view commands on the screen: which half each section and tank is drawn on, the last section
// always drawn, the static waterline, the perspective's sides and its section range, the last
// view and zoom.
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "devices/golden.h"
#include "geometry/hull_builder.h"
#include "ui/host_key_source.h"
#include "ui/index_list.h"
#include "ui/mouse.h"
#include "ui/pull_down.h"
#include "platform/key_script.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/hull_extents.h"
#include "views/commands/view_commands.h"
#include "views/view_fit.h"
#include "views/view_fixture.h"
#include "views/view_transform.h"

namespace {

class ViewCommands : public ViewTest {
protected:
    // Pixels of one colour clear of a column on its left and on its right (the centre plane's
    // own pixels, where the keel and the stem stand, count for neither).
    std::pair<int, int> colour_halves(uint8_t colour, int column) {
        int left = 0, right = 0;
        for (int y = 0; y < frame().height(); ++y)
            for (int x = 0; x < frame().width(); ++x)
                if (at(x, y) == colour && std::abs(x - column) > 2) (x < column ? left : right) += 1;
        return {left, right};
    }
    int count_colour(uint8_t colour) {
        int n = 0;
        for (uint8_t p : frame().pixels) n += p == colour;
        return n;
    }
    // The device column of the centre plane in the body plan just drawn.
    int centre_column() {
        set_viewport(true);
        const int column = current_device.viewport_x + int(world_to_device(0.0f, 0.0f).u);
        set_viewport(false);
        return column;
    }
    void select_sections(const std::string& list) {
        view_options.sections_to_plot = list;
        ASSERT_EQ(parse_index_list(list, view_options.section_selected), 1);
    }
    void no_lines() { view_options.line_selected.fill(0); }
    // A view chosen from the View menu: the pull-down remembers it as the last command, the one
    // Zoom redraws.
    void choose(void (*command)()) {
        last_command = command;
        command();
    }
    void TearDown() override {
        reset_pull_down_for_tests();
        ViewTest::TearDown();
    }
};

constexpr uint8_t SECTIONS = 2, LINES = 3, WATERLINES = 4;

// The trawler's midship section (the first of the greatest half-breadth) is section 5: sections
// ahead of it stand on the right-hand half, sections from it on the left, and it on both.
TEST_F(ViewCommands, TheBodyPlanDrawsTheForeBodyRightAndTheAfterBodyLeft) {
    struct Case {
        const char* list;
        bool left, right;
    };
    for (const Case& c : {Case{"2", false, true}, Case{"8", true, false}, Case{"5", true, true}}) {
        load_example("trawler");
        ASSERT_EQ(midship_section().section, 5);
        select_sections(c.list);
        no_lines();
        view_end_elevation();
        const auto [left, right] = colour_halves(SECTIONS, centre_column());
        EXPECT_EQ(left > 0, c.left) << c.list;
        EXPECT_EQ(right > 0, c.right) << c.list;
    }
}

// The body plan draws only selected sections; the plan draws the last one in any case, and leaves
// its flag set, so that the body plan drawn next shows it too.
TEST_F(ViewCommands, TheLastSectionIsDrawnByThePlanAndKeptForTheBodyPlan) {
    load_example("trawler");
    select_sections("NONE");
    no_lines();
    view_end_elevation();
    EXPECT_EQ(count_colour(SECTIONS), 0);
    view_top();
    EXPECT_GT(count_colour(SECTIONS), 0);
    view_end_elevation();
    EXPECT_GT(count_colour(SECTIONS), 0);
    EXPECT_EQ(view_options.section_selected[std::size_t(hull.section_count - 1)], 1);
}

// With every interval 0 there are no waterlines, but the profile still shows the static one.
TEST_F(ViewCommands, OnlyTheProfileShowsTheStaticWaterline) {
    load_example("trawler");
    view_top();
    EXPECT_EQ(count_colour(WATERLINES), 0);
    view_end_elevation();
    EXPECT_EQ(count_colour(WATERLINES), 0);
    view_elevation();
    EXPECT_GT(count_colour(WATERLINES), 100);
}

// The sailer's tank has its side flag set: its lines stand on the +1 half in the plan and on the
// -1 half in the body plan, where its sections are drawn.
TEST_F(ViewCommands, ATanksLinesStandOnItsOwnHalf) {
    load_example("sailer");
    ASSERT_EQ(hull.tanks.count, 1);
    ASSERT_NE(hull.tanks.records[0].side, 0);
    view_options.line_selected.fill(0);
    view_options.line_selected[4] = view_options.line_selected[5] = 1;
    select_sections("NONE");
    view_top();
    set_viewport(true);
    const int centre_row = current_device.viewport_height - int(world_to_device(0.0f, 0.0f).v);
    set_viewport(false);
    int above = 0, below = 0;
    for (int y = 0; y < frame().height(); ++y)
        for (int x = 0; x < frame().width(); ++x)
            if (at(x, y) == LINES && std::abs(y - centre_row) > 2) (y < centre_row ? above : below) += 1;
    EXPECT_GT(above, 0);  // +y is drawn upwards
    EXPECT_EQ(below, 0);
    view_end_elevation();
    const auto [left, right] = colour_halves(LINES, centre_column());
    EXPECT_GT(left, 0);
    EXPECT_EQ(right, 0);
}

// Port perspective draws only the port half of every section and line: with the DXF codes the
// points keep their y, which is never positive.
TEST_F(ViewCommands, APortPerspectiveDrawsOnlyThePortHalf) {
    load_example("trawler");
    PolylineRecorder rec;
    drawing.code_offset = 4;
    set_lines_to_draw();
    PerspectiveRequest r;
    r.first_section = 0;
    r.last_section = hull.section_count - 1;
    r.line_count = drawing.line_count;
    r.side_from = r.side_to = -1.0f;
    r.waterline_interval = 0.5f;
    draw_perspective(r);
    drawing.code_offset = 0;
    const auto points = rec.all();
    ASSERT_GT(points.size(), 100u);
    for (const TracedPoint& p : points) EXPECT_LE(p.y, 1e-4f);  // the keel's points, rounded
}

// Sections whose x puts them behind the eye (x cos(azimuth) + distance not positive) are left out.
TEST_F(ViewCommands, SectionsBehindTheEyeAreLeftOutOfThePerspective) {
    load_example("trawler");  // sections every 3 units from 0 to 30
    SectionSpan s = sections_in_front(0.0f, 1000.0f);
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.last, 10);
    s = sections_in_front(0.0f, -10.0f);  // the eye inside the hull, looking aft
    EXPECT_EQ(s.first, 4);
    EXPECT_EQ(s.last, 10);
    s = sections_in_front(180.0f, 10.0f);  // from astern
    EXPECT_EQ(s.first, 0);
    EXPECT_EQ(s.last, 3);
}

// With no section in front of the eye there is nothing to start from: the perspective draws
// nothing and says so.
TEST_F(ViewCommands, APerspectiveWithNoSectionInFrontSaysSo) {
    load_example("trawler");
    view_settings.eye_z = -100.0f;
    view_full_perspective();
    EXPECT_EQ(count_colour(SECTIONS) + count_colour(LINES), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NO_SECTION_IN_VIEW);
}

TEST_F(ViewCommands, ZoomIsOnlyForTheViewsThatAllowIt) {
    load_example("trawler");
    use_host_keys();
    choose(view_general_orthogonal);
    const Framebuffer before = frame();
    screen.type_keys({KEY_ENTER});
    view_zoom();  // nothing: the key stays unread
    EXPECT_EQ(frame().pixels, before.pixels);
    EXPECT_TRUE(screen.key_pending());
    reset_key_reader_for_tests();
}

// Enter takes the box as it stands: half the area about its centre, so the window halves about
// the fitted window's centre; Esc without moving the box gives the fitted window back; corners
// driven past the edges stop there, so a box over the whole area gives the fitted window.
TEST_F(ViewCommands, ZoomTakesTheBoxOrGivesTheFittedWindowBack) {
    auto join = [](std::vector<std::vector<int>> parts) {
        std::vector<int> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const std::vector<int> right = {0, SCAN_RIGHT}, left = {0, SCAN_LEFT}, up = {0, SCAN_UP}, down = {0, SCAN_DOWN};
    auto repeat = [](const std::vector<int>& key, int n) {
        std::vector<int> out;
        for (int k = 0; k < n; ++k) out.insert(out.end(), key.begin(), key.end());
        return out;
    };
    struct Expect {
        const char* name;
        std::vector<int> keys;
        float scale;  // of the fitted window's width
    };
    const Expect cases[] = {
        {"enter", {KEY_ENTER}, 0.5f},
        {"escape", {KEY_ESCAPE}, 1.0f},
        {"whole area",
         join({repeat(right, 100), repeat(down, 100), {KEY_TAB}, repeat(left, 100), repeat(up, 100), {KEY_ENTER}}),
         1.0f},
    };
    for (const Expect& c : cases) {
        load_example("trawler");
        use_host_keys();
        choose(view_top);
        const auto fitted = view_settings.saved_window;
        const float fitted_width = fitted[1] - fitted[0];
        const float centre = (fitted[0] + fitted[1]) / 2.0f;
        screen.type_keys(c.keys);
        view_zoom();
        EXPECT_FALSE(screen.key_pending()) << c.name;
        const ViewSettings& vs = view_settings;
        EXPECT_NEAR(vs.window_x_max - vs.window_x_min, c.scale * fitted_width, 0.02f * std::fabs(fitted_width))
            << c.name;
        EXPECT_NEAR((vs.window_x_min + vs.window_x_max) / 2.0f, centre, 0.02f * std::fabs(fitted_width)) << c.name;
        EXPECT_EQ(vs.refit, 1) << c.name;
        EXPECT_EQ(vs.saved_window, fitted) << c.name;  // the fitted view stays what Esc returns to
        // The next view command fits the hull again.
        view_top();
        EXPECT_EQ(vs.window_x_min, fitted[0]) << c.name;
        reset_key_reader_for_tests();
    }
}

// Zoom redraws the last view in its window: what Esc gives is the fitted view drawn again, pixel
// for pixel.
TEST_F(ViewCommands, ZoomWithEscapeRedrawsTheFittedView) {
    load_example("sailer");
    use_host_keys();
    choose(view_elevation);
    const Framebuffer fitted = frame();
    screen.type_keys({KEY_ESCAPE});
    view_zoom();
    EXPECT_EQ(frame().pixels, fitted.pixels);
    reset_key_reader_for_tests();
}

// With the mouse, a press takes the corner nearest the pointer there, and the right button ends
// the choice: the box from that point to the other corner becomes the window, widened to the
// area's proportions about its centre.
TEST_F(ViewCommands, ZoomWithTheMouseMovesTheNearestCorner) {
    load_example("trawler");
    settings.mouse = 1;
    mouse_init();
    use_host_keys();
    choose(view_top);
    const auto fitted = view_settings.saved_window;
    const DeviceState& d = current_device;
    const float width = float(d.area_right - d.area_left), height = float(d.area_bottom - d.area_top);
    auto world = [&](int column) { return fitted[0] + float(column - d.area_left) / width * (fitted[1] - fitted[0]); };
    // The box's corners start at a quarter of the area in from each side; the click is nearest
    // the top-left one.
    const int x0 = d.area_left + 10, y0 = d.area_top + 14;
    const int x1 = d.area_right - int(width) / 4, y1 = d.area_bottom - int(height) / 4;
    screen.play(parse_key_script("{Click " + std::to_string(x0) + " " + std::to_string(y0) + "}{RightClick 600 460}").events);
    view_zoom();
    float left = float(x0), right = float(x1);
    const float box_height = float(y1 - y0);
    if (right - left < width / height * box_height) {
        const float centre = (left + right) / 2.0f, half = width / height * box_height / 2.0f;
        left = centre - half, right = centre + half;
    }
    const float pixel = std::fabs(fitted[1] - fitted[0]) / width;
    EXPECT_NEAR(view_settings.window_x_min, world(int(left)), 2.0f * pixel);
    EXPECT_NEAR(view_settings.window_x_max, world(int(right)), 2.0f * pixel);
    reset_key_reader_for_tests();
}

}  // namespace
