// Whole sessions through the Edit menu: the transom dialog, and Ctrl-Z at the menu bar undoing
// the last change of the design.
#include "core/hull_file.h"
#include "shell/session.h"

namespace {

// The design as its file would hold it, and then the same hull read afresh.
std::string design_text() { return write_hull_text(); }
TEST_F(Session, TransomDialogChangesTheRakeAndCtrlZUndoesIt) {
    EXPECT_EQ(run("ET{Snap dialog}{Tab}20{Enter}{Esc}{Snap changed}", example("sailer.hud")), 2);
    const std::string dialog = snap("dialog");
    for (const char* line : {"Distance above stern keel   [", "Angle forward from vertical [",
                             "Radius of curvature         [", "Transom active ["})
        EXPECT_TRUE(has(dialog, line)) << line << "\n" << dialog;
    EXPECT_EQ(hull.transom_angle, 20.0f);
    EXPECT_EQ(hull.transom_active, 1);
    EXPECT_EQ(hull.design_changed, 1);

    reset_everything();
    EXPECT_EQ(run("ET{Tab}20{Enter}{Esc}{Ctrl-Z}{Snap undone}{Wait 400}{Ctrl-Z}{Snap nothing}", example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Transom")) << snap("undone");
    EXPECT_TRUE(has(snap("nothing"), "Nothing to undo")) << snap("nothing");
    EXPECT_EQ(hull.design_changed, 0);
    const std::string undone = design_text();
    EXPECT_EQ(undone, loaded_text(example("sailer.hud")));
}

TEST_F(Session, ATransomLeftAsItWasIsNoChange) {
    EXPECT_EQ(run("ET{Enter}{Esc}{Ctrl-Z}{Snap nothing}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("nothing"), "Nothing to undo")) << snap("nothing");
    EXPECT_EQ(hull.design_changed, 0);
}

}  // namespace
