// Whole sessions through Edit > Edit a section with the text editor: a typed offset reaches the
// drawings, followers move with a chine corner, refused positions and clicks below the table.
#include <vector>

#include "core/hull_file.h"
#include "editing/commands/edit_section_command.h"
#include "shell/session.h"

namespace {

std::vector<uint8_t> area_pixels(const Framebuffer& frame, const PixelArea& a) {
    std::vector<uint8_t> out;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) out.push_back(frame.pixel(x, y));
    return out;
}

// Section 3 of the sailer in the text editor: the cursor starts on line 1's lateral offset.
constexpr const char* TEXT_EDIT_SECTION_3 = "EE3{Tab}{Down}{Enter}";

TEST_F(Session, TextEditOfAnOffsetChangesTheBodyPlanAsTheSameChangeMadeDirectly) {
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{Snap table}{Down}2.5{Enter}{Snap typed}{Esc}{Esc}VN",
                  example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("table"), "Section  3:    Section position:   6.0000")) << snap("table");
    EXPECT_TRUE(has(snap("table"), "   Lateral        Vertical    Lateral(offs) Vertical(fact)"));
    EXPECT_TRUE(has(snap("typed"), " 2:  2.5000        -0.3000")) << snap("typed");
    EXPECT_EQ(hull.y_offset[1][3], 2.5f);
    EXPECT_EQ(hull.design_changed, 1);
    const PixelArea area = drawing_area();
    const std::vector<uint8_t> edited = area_pixels(screen->frame, area);

    // The same body plan with the offset set directly, and the body plan of the hull as loaded.
    reset_everything();
    EXPECT_EQ(run("{Snap loaded}VN", example("sailer.hud")), 2);
    const std::vector<uint8_t> loaded = area_pixels(screen->frame, area);
    EXPECT_NE(edited, loaded);
}

TEST_F(Session, TextEditTheSameOffsetDirectlyDrawsTheSameBodyPlan) {
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{Down}2.5{Enter}{Esc}{Esc}VN", example("sailer.hud")), 2);
    const PixelArea area = drawing_area();
    const std::vector<uint8_t> edited = area_pixels(screen->frame, area);
    reset_everything();
    ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
    const std::string path = (folder / "direct.hud").string();
    hull.y_offset[1][3] = 2.5f;
    ASSERT_TRUE(save_hull_file(path).ok);
    reset_everything();
    EXPECT_EQ(run("VN", path), 2);
    EXPECT_EQ(area_pixels(screen->frame, area), edited);
}

TEST_F(Session, ChineCornerFollowersAndControlsAndCtrlZ) {
    // Lines 2 and 3 meet at section 3; moving line 2 takes line 3 along, moving line 3 does not
    // take line 2. Controls are stored as typed.
    ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
    hull.y_offset[2][3] = hull.y_offset[1][3];
    hull.z_offset[2][3] = hull.z_offset[1][3];
    const std::string path = (folder / "corner.hud").string();
    ASSERT_TRUE(save_hull_file(path).ok);
    const std::string before = write_hull_text();
    reset_everything();
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{Down}{Right}0.2{Enter}{Snap moved}{Down}{Right}{Right}0.3{Enter}{Esc}{Esc}",
                  path),
              2);
    EXPECT_EQ(hull.z_offset[1][3], 0.2f);
    EXPECT_EQ(hull.z_offset[2][3], 0.2f);
    EXPECT_TRUE(has(snap("moved"), " 3:  1.9510         0.2000")) << snap("moved");
    EXPECT_EQ(hull.z_control[2][3], 0.3f);

    reset_everything();
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{Down}{Down}{Right}0.4{Enter}{Esc}{Esc}", path), 2);
    EXPECT_EQ(hull.z_offset[2][3], 0.4f);
    EXPECT_NE(hull.z_offset[1][3], 0.4f);

    reset_everything();
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{Down}7{Enter}{Esc}{Esc}{Ctrl-Z}{Snap undone}", path), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Edit a section")) << snap("undone");
    EXPECT_EQ(write_hull_text(), before);
}

TEST_F(Session, SectionPositionsStayBetweenTheirNeighbours) {
    // The sailer's seven sections lie 2 apart, from 0 to 12: section 3 must stay between 4 and 8;
    // the last, section 6, and section 0 have one neighbour each.
    const struct {
        const char* keys;
        int section;
        float expected;
    } cases[] = {
        {"EE3{Tab}{Down}{Enter}{Up}8{Enter}{Esc}{Esc}", 3, 6.0f},
        {"EE3{Tab}{Down}{Enter}{Up}4{Enter}{Esc}{Esc}", 3, 6.0f},
        {"EE3{Tab}{Down}{Enter}{Up}7.5{Enter}{Esc}{Esc}", 3, 7.5f},
        {"EE6{Tab}{Down}{Enter}{Up}13{Enter}{Esc}{Esc}", 6, 13.0f},
        {"EE0{Tab}{Down}{Enter}{Up}-1{Enter}{Esc}{Esc}", 0, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        EXPECT_EQ(run(c.keys, example("sailer.hud")), 2);
        EXPECT_EQ(hull.section_x[c.section], c.expected);
    }
}

TEST_F(Session, InvalidSectionNumberEditsNothing) {
    EXPECT_EQ(run("EE99{Tab}{Down}{Enter}{Snap refused}{Wait 400}{Esc}{Ctrl-Z}{Snap nothing}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("refused"), "Invalid section number")) << snap("refused");
    EXPECT_TRUE(has(snap("nothing"), "Nothing to undo")) << snap("nothing");
}

TEST_F(Session, AClickBelowTheTableAfterPageDownStaysOnTheLines) {
    // The sailer's eight lines: after PgDn the first line shown is line 6, and a click on the row
    // of the eighth table line picks the last line, line 8, not a line past it (whose click would
    // be lost and the number typed go to the cursor's cell, line 6's lateral offset).
    const int cell_w = 8, cell_h = 16;
    const std::string click = "{Click " + std::to_string(41 * cell_w + 2) + " " + std::to_string(13 * cell_h + 4) + "}";
    EXPECT_EQ(run(std::string(TEXT_EDIT_SECTION_3) + "{PgDn}" + click + "0.55{Enter}{Esc}{Esc}", example("sailer.hud")),
              2);
    EXPECT_EQ(hull.z_offset[7][3], 0.55f);
    EXPECT_EQ(hull.y_offset[7][3], 0.3f);
    EXPECT_EQ(hull.y_offset[5][3], 0.7f) << "line 6 as it was";
}

}  // namespace
