// Edit > Edit a section > Graphic edit as a user runs it: moving points with the keys and the
// mouse, following curves, selecting lines by number, the key bar, the pointer's position, help,
// "U", and Ctrl-Z at the menu bar afterwards.
#include <cmath>
#include <cstring>

#include "core/hull_file.h"
#include "editing/commands/graphic_editor_state.h"
#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"
#include "shell/session.h"

namespace {

constexpr float D = 0.04f;  // the step on entry

struct SectionValues {
    std::vector<float> y, z, yc, zc;
    bool operator==(const SectionValues&) const = default;
};

SectionValues values_at(int s) {
    SectionValues v;
    for (int i = 0; i < hull.total_line_count; ++i) {
        v.y.push_back(hull.y_offset[i][s]);
        v.z.push_back(hull.z_offset[i][s]);
        v.yc.push_back(hull.y_control[i][s]);
        v.zc.push_back(hull.z_control[i][s]);
    }
    return v;
}

// Bit for bit: a float compared by its pattern, so that -0 and 0 differ too.
bool same_bits(const SectionValues& a, const SectionValues& b) {
    auto same = [](const std::vector<float>& p, const std::vector<float>& q) {
        return p.size() == q.size() && std::memcmp(p.data(), q.data(), p.size() * sizeof(float)) == 0;
    };
    return same(a.y, b.y) && same(a.z, b.z) && same(a.yc, b.yc) && same(a.zc, b.zc);
}

class GraphicEditorSession : public Session {
protected:
    // A design of `lines` lines over three sections, section 1 holding a chine corner where
    // lines 1 and 2 meet, and a round bilge below it. Written to a file the session opens.
    std::string made_hull(int lines) {
        make_hull(lines, 3);
        for (int k = 0; k < 3; ++k) {
            hull.section_x[k] = float(k);
            for (int i = 0; i < lines; ++i) set_point(i, k, 2.0f - 1.5f * float(i) / float(lines), -1.0f + 0.2f * float(i));
            set_point(0, k, 2.0f, -1.0f, 0.0f, 0.0f);
            set_point(lines - 1, k, 0.0f, 0.2f * float(lines), 0.0f, 0.0f);
        }
        set_point(2, 1, hull.y_offset[1][1], hull.z_offset[1][1]);  // the chine corner
        set_point(3, 1, 1.2f, -0.2f, 0.0f, 0.3333f);
        hull.hull_name = "MADE";
        const std::string text = write_hull_text();
        reset_everything();
        write_file("made.hud", text);
        return (folder / "made.hud").string();
    }
    std::string loaded_text(const std::string& path) {
        EXPECT_TRUE(load_hull_file(path).ok);
        return write_hull_text();
    }
    SectionValues loaded_values(const std::string& path, int s) {
        EXPECT_TRUE(load_hull_file(path).ok);
        return values_at(s);
    }
};

TEST_F(GraphicEditorSession, ArrowsMoveTheSelectedPointAndItsFollowersByTheStep) {
    const std::string path = made_hull(6);
    const SectionValues before = loaded_values(path, 1);
    reset_everything();
    // Section 1, line 2 (index 1), two steps to the right.
    EXPECT_EQ(run("EE1{Enter}2{Right}{Right}{Snap moved}", path), 2);
    const SectionValues after = values_at(1);
    const float moved = (before.y[1] + D) + D;
    EXPECT_EQ(after.y[1], moved);
    EXPECT_NEAR(after.y[1] - before.y[1], 2.0f * D, 1e-6f);
    EXPECT_EQ(after.y[2], moved) << "the lower line of the chine corner follows";
    for (int i : {0, 3, 4, 5}) EXPECT_EQ(after.y[std::size_t(i)], before.y[std::size_t(i)]) << i;
    EXPECT_EQ(after.z, before.z);
    EXPECT_EQ(after.yc, before.yc);
    EXPECT_EQ(after.zc, before.zc);
    EXPECT_EQ(hull.design_changed, 1);
    // The other sections are left alone, and the values moved are shown.
    EXPECT_EQ(hull.y_offset[1][0], before.y[1]);
    const std::string moved_screen = snap("moved");
    char shown[32];
    std::snprintf(shown, sizeof shown, "Y%8.4f", double(moved));
    EXPECT_TRUE(has(moved_screen, shown)) << moved_screen;
    EXPECT_TRUE(has(moved_screen, "Offs Cont Foll Doub Half Redr Also Undo Zoom ESC D=  0.0400")) << moved_screen;
    EXPECT_TRUE(has(moved_screen, "Section: 1, at   1.000")) << moved_screen;

    // The upper line of the corner moved alone leaves the lower one where it was: Up on line 3.
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}3{Up}", path), 2);
    EXPECT_EQ(hull.z_offset[2][1], before.z[2] - D);
    EXPECT_EQ(hull.z_offset[1][1], before.z[1]);
}

TEST_F(GraphicEditorSession, UndoKeyRestoresTheSectionAndCtrlZTheFile) {
    const std::string path = made_hull(6);
    const SectionValues before = loaded_values(path, 1);
    const std::string file_before = write_hull_text();
    reset_everything();
    // Moves of every kind, then "U".
    EXPECT_EQ(run("EE1{Enter}2{Right}{Right}4{Down}F{Left}C3{Up}{Right}DU", path), 2);
    EXPECT_TRUE(same_bits(values_at(1), before));

    reset_everything();
    EXPECT_EQ(run("EE1{Enter}2{Right}{Right}4{Down}{Esc}{Esc}{Ctrl-Z}{Snap undone}", path), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Edit a section")) << snap("undone");
    const std::string undone = write_hull_text();
    EXPECT_EQ(undone, file_before);
}

TEST_F(GraphicEditorSession, FollowSlidesAlongTheCurveAndKeepsIt) {
    EXPECT_EQ(run("EE2{Enter}", example("sailer.hud")), 2);
    const int s = 2, n = 2;
    const SectionCurve old_curve = line_curve_at_section(s, n);
    const float y0 = hull.y_offset[n][s], z0 = hull.z_offset[n][s];
    const float y_up = hull.y_offset[n - 1][s], z_up = hull.z_offset[n - 1][s];

    reset_everything();
    EXPECT_EQ(run("EE2{Enter}F3{Right}", example("sailer.hud")), 2);
    // The point lies on the old curve at parameter D, and the curve from there to the upper line
    // is the rest of the old one.
    const SectionCurve now = line_curve_at_section(s, n);
    EXPECT_NEAR(hull.y_offset[n][s], curve_y(old_curve, y0, D), 2e-4f);
    EXPECT_NEAR(hull.z_offset[n][s], curve_z(old_curve, z0, D), 2e-4f);
    EXPECT_EQ(hull.y_offset[n - 1][s], y_up);
    EXPECT_EQ(hull.z_offset[n - 1][s], z_up);
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float old_t = D + t * (1.0f - D);
        EXPECT_NEAR(curve_y(now, hull.y_offset[n][s], t), curve_y(old_curve, y0, old_t), 2e-4f) << t;
        EXPECT_NEAR(curve_z(now, hull.z_offset[n][s], t), curve_z(old_curve, z0, old_t), 2e-4f) << t;
    }
}

TEST_F(GraphicEditorSession, FollowDoesNothingWhereThereIsNoCurveToSlideAlong) {
    const std::string path = made_hull(6);
    const std::string file_before = loaded_text(path);
    reset_everything();
    // Line 1 (index 0) across, and the last line (6) up and down.
    EXPECT_EQ(run("EE1{Enter}F1{Right}{Left}6{Down}{Up}", path), 2);
    EXPECT_EQ(write_hull_text(), file_before);
    EXPECT_EQ(hull.design_changed, 0);
}

TEST_F(GraphicEditorSession, DigitsSelectLinesOneOrTwoAtATime) {
    const std::string path = made_hull(13);
    const SectionValues before = loaded_values(path, 1);
    struct Case {
        const char* keys;
        int moved;  // the line index that moved right, -1 for none
    };
    const Case cases[] = {
        {"12{Right}", 11},   // 1 then 2: line 12
        {"1O2{Right}", 1},   // a letter between: line 2
        {"10{Right}", 9},    // 1 then 0: line 10
        {"0{Right}", -1},    // 0 alone selects nothing
        {"5{Right}0{Right}", 4},  // 0 alone drops the selection
        {"14{Right}", 0},    // line 14 does not exist: line 1 stays selected
    };
    for (const Case& c : cases) {
        reset_everything();
        EXPECT_EQ(run(std::string("EE1{Enter}") + c.keys, path), 2) << c.keys;
        for (int i = 0; i < 13; ++i) {
            // Line 2 carries line 3 with it at the chine corner.
            const bool moves = i == c.moved || (c.moved == 1 && i == 2);
            EXPECT_EQ(hull.y_offset[i][1], moves ? before.y[std::size_t(i)] + D : before.y[std::size_t(i)])
                << c.keys << " line " << i;
        }
    }
}

TEST_F(GraphicEditorSession, ControlModeMovesTheControlValuesAndShowsThem) {
    const std::string path = made_hull(6);
    const SectionValues before = loaded_values(path, 1);
    reset_everything();
    // D doubled: 0.08; Right adds it to the lateral control, Down lowers the control point.
    EXPECT_EQ(run("EE1{Enter}C4D{Right}{Down}{Snap control}", path), 2);
    EXPECT_EQ(hull.y_control[3][1], before.yc[3] + 2.0f * D);
    EXPECT_EQ(hull.z_control[3][1], before.zc[3] - 2.0f * D);
    EXPECT_EQ(values_at(1).y, before.y);
    const std::string screen_text = snap("control");
    char y_shown[32], z_shown[32];
    std::snprintf(y_shown, sizeof y_shown, "Y%8.4f", double(hull.y_control[3][1]));
    std::snprintf(z_shown, sizeof z_shown, "Z%8.4f", double(hull.z_control[3][1]));
    EXPECT_TRUE(has(screen_text, y_shown)) << screen_text;
    EXPECT_TRUE(has(screen_text, z_shown)) << screen_text;
    EXPECT_TRUE(has(screen_text, "D=  0.0800")) << screen_text;
}

TEST_F(GraphicEditorSession, ControlModeScreenMatchesItsImage) {
    // Section 3 of the sailer: a bilge and a keel, the end tangents crossing at the control
    // points, and the curvature diagram on the right.
    EXPECT_EQ(run("EE3{Enter}C", example("sailer.hud")), 2);
    expect_golden(screen->frame, "graphic_section_editor_control");
}

// Where a line's point of the section is drawn, in the window the editor fitted.
void point_pixel(int line, int s, int& x, int& y) {
    world_to_pixel(hull.y_offset[line][s], hull.z_offset[line][s], x, y);
}

TEST_F(GraphicEditorSession, AClickPicksTheNearestPointAndADragMovesIt) {
    const std::string path = made_hull(6);
    EXPECT_EQ(run("EE1{Enter}", path), 2);
    int x = 0, y = 0;
    point_pixel(4, 1, x, y);
    const SectionValues before = values_at(1);

    reset_everything();
    const int to_x = x - 40, to_y = y + 30;
    const std::string script = "EE1{Enter}{Press " + std::to_string(x + 3) + " " + std::to_string(y - 2) + "}{Move " +
                               std::to_string(x - 20) + " " + std::to_string(y + 10) + "}{Move " +
                               std::to_string(to_x) + " " + std::to_string(to_y) + "}{Release " +
                               std::to_string(to_x) + " " + std::to_string(to_y) + "}";
    EXPECT_EQ(run(script, path), 2);
    const WorldPoint to = pixel_to_world(to_x, to_y);
    const SectionValues after = values_at(1);
    EXPECT_EQ(after.y[4], to.y);
    EXPECT_EQ(after.z[4], to.z);
    EXPECT_NE(after.y[4], before.y[4]);
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(after.y[std::size_t(i)], before.y[std::size_t(i)]) << i;
        EXPECT_EQ(after.z[std::size_t(i)], before.z[std::size_t(i)]) << i;
    }
    EXPECT_EQ(hull.design_changed, 1);

    // The pointer jumps onto the point picked, and stays there while the button is held.
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}{Press " + std::to_string(x + 3) + " " + std::to_string(y - 2) + "}", path), 2);
    EXPECT_EQ(screen->mouse().x, x);
    EXPECT_EQ(screen->mouse().y, y);
    EXPECT_EQ(values_at(1), before);

    // A click alone selects the point and moves nothing: Left then moves the picked line.
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}{Click " + std::to_string(x + 3) + " " + std::to_string(y - 2) + "}{Left}", path), 2);
    EXPECT_EQ(hull.y_offset[4][1], before.y[4] - D);
    EXPECT_EQ(hull.z_offset[4][1], before.z[4]);
}

TEST_F(GraphicEditorSession, InControlModeADragPutsTheControlPointUnderThePointer) {
    const std::string path = made_hull(6);
    EXPECT_EQ(run("EE1{Enter}", path), 2);
    const int n = 3, s = 1;
    const WorldPoint c = control_point(line_curve_at_section(s, n), n, s);
    int x = 0, y = 0;
    world_to_pixel(c.y, c.z, x, y);

    reset_everything();
    const int to_x = x + 25, to_y = y + 15;
    EXPECT_EQ(run("EE1{Enter}C{Press " + std::to_string(x) + " " + std::to_string(y) + "}{Move " + std::to_string(to_x) +
                      " " + std::to_string(to_y) + "}{Release " + std::to_string(to_x) + " " + std::to_string(to_y) + "}",
                  path),
              2);
    const WorldPoint to = pixel_to_world(to_x, to_y);
    const WorldPoint now = control_point(line_curve_at_section(s, n), n, s);
    EXPECT_NEAR(now.y, to.y, 1e-3f);
    EXPECT_NEAR(now.z, to.z, 1e-3f);
}

TEST_F(GraphicEditorSession, KeyBarClicksPressTheirKeys) {
    const std::string path = made_hull(6);
    EXPECT_EQ(run("EE1{Enter}", path), 2);
    const int cell_w = current_device.cell_width, cell_h = current_device.cell_height;
    const int left = editor_left_column();
    // "Doub" takes bar columns 15 to 19, "Half" 20 to 24, "ESC" 45 to 49; row 1 counts as well.
    auto at = [&](int k, int row) {
        return "{Click " + std::to_string((left + k) * cell_w + 2) + " " + std::to_string(row * cell_h + 4) + "}";
    };
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}" + at(15, 2) + at(19, 1) + at(20, 2) + "{Snap bar}", path), 2);
    EXPECT_TRUE(has(snap("bar"), "D=  0.0800")) << snap("bar");
    // ESC on the bar leaves the editor: the pull-down is back and Esc closes it.
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}" + at(47, 2) + "{Snap left}", path), 2);
    EXPECT_FALSE(has(snap("left"), "Offs Cont")) << snap("left");
    // The right button leaves as well.
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}{RightClick 400 300}{Snap right}", path), 2);
    EXPECT_FALSE(has(snap("right"), "Offs Cont")) << snap("right");
}

TEST_F(GraphicEditorSession, ThePointersPositionShowsAfterAFifthOfASecond) {
    const std::string path = made_hull(6);
    EXPECT_EQ(run("EE1{Enter}{Move 400 300}{Snap early}{Wait 30}{Snap late}", path), 2);
    const WorldPoint p = pixel_to_world(400, 300);
    char y_shown[32], z_shown[32];
    std::snprintf(y_shown, sizeof y_shown, "Y%8.4f", double(p.y));
    std::snprintf(z_shown, sizeof z_shown, "Z%8.4f", double(p.z));
    EXPECT_FALSE(has(snap("early"), y_shown)) << snap("early");
    EXPECT_TRUE(has(snap("late"), y_shown)) << snap("late");
    EXPECT_TRUE(has(snap("late"), z_shown)) << snap("late");
}

TEST_F(GraphicEditorSession, F1ShowsTheEditorsOwnPage) {
    EXPECT_EQ(run("EE1{Enter}{F1}{Snap help}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("help"), "GRAPHIC SECTION EDITOR")) << snap("help");
}

// Pixels of one colour in the drawing area inside its frame.
int pixels_of_colour(const Framebuffer& frame, int colour) {
    const DeviceState& d = current_device;
    const PixelArea a{d.area_left + 1, d.area_top + 1, d.area_right - 1, d.area_bottom - 1};
    int count = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) count += frame.pixel(x, y) == colour;
    return count;
}

TEST_F(GraphicEditorSession, ZoomNarrowsTheWindowAndAlsoPlotDrawsTheSectionsListed) {
    EXPECT_EQ(run("EE1{Enter}", example("sailer.hud")), 2);
    const float fitted = view_settings.window_x_max - view_settings.window_x_min;
    const int section_colour_before = pixels_of_colour(screen->frame, 2);
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}Z{Enter}", example("sailer.hud")), 2);
    EXPECT_NEAR(view_settings.window_x_max - view_settings.window_x_min, 0.5f * fitted, 0.01f * fitted);
    reset_everything();
    EXPECT_EQ(run("EE1{Enter}A{Snap asked}0,4{Enter}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("asked"), "Also plot which section numbers (n,n,..):")) << snap("asked");
    // Two more sections in the sections' colour; the key bar is back.
    EXPECT_GT(pixels_of_colour(screen->frame, 2), section_colour_before + 200);
    EXPECT_TRUE(has(grid(), "Offs Cont Foll")) << grid();
}

TEST_F(GraphicEditorSession, ModeChangesEraseWhatTheyDrew) {
    // Each mode change draws the section again in the old mode (erasing it) and then in the new
    // one: after going round the modes the screen is the one on entry.
    EXPECT_EQ(run("EE3{Enter}", example("sailer.hud")), 2);
    const Framebuffer on_entry = screen->frame;
    reset_everything();
    EXPECT_EQ(run("EE3{Enter}C", example("sailer.hud")), 2);
    EXPECT_NE(screen->frame.pixels, on_entry.pixels) << "Control mode adds the end tangents";
    reset_everything();
    EXPECT_EQ(run("EE3{Enter}CFCOCO", example("sailer.hud")), 2);
    EXPECT_EQ(screen->frame.pixels, on_entry.pixels);
}

}  // namespace
