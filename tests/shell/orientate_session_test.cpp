// Whole sessions through Edit > Orientate lines: the warnings, the tanks deleted, the planes'
// dialog, the refusals, and Ctrl-Z.
#include "core/hull_file.h"
#include "shell/session.h"

namespace {

// The first session snaps the warning, the notice about the tanks and the planes' dialog, and
// takes 0.5 as the interval. Tab, Tab and two Downs then reach the choice this test's name calls
// orientating to waterlines, and Enter runs it.
TEST_F(Session, OrientateToWaterlinesDeletesTheTanksAndCtrlZRestoresAll) {
    EXPECT_EQ(run("EO{Snap warning}{Enter}{Snap tanks}{Enter}{Snap dialog}0.5{Tab}{Tab}{Down}{Down}{Enter}{Esc}",
                  example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("warning"), "IT IS STRONGLY RECOMMENDED THAT YOU SAVE YOUR")) << snap("warning");
    EXPECT_TRUE(has(snap("tanks"), "the floodable tanks you have defined. If")) << snap("tanks");
    EXPECT_TRUE(has(snap("dialog"), "Interval between lines [0")) << snap("dialog");
    // Accepting the tanks notice deletes every tank, so none are left.
    EXPECT_EQ(hull.tanks.count, 0);
    EXPECT_EQ(hull.total_line_count, hull.line_count);
    // The stem line is the last line, whatever count the orientation produced.
    EXPECT_EQ(hull.stem_line, hull.line_count - 1);
    EXPECT_GT(hull.line_count, 3);

    // The same keys run again from a clean start, this time followed by Ctrl-Z, so the undo step
    // has to bring back the old lines and the deleted tanks together.
    reset_everything();
    EXPECT_EQ(run("EO{Enter}{Enter}0.5{Tab}{Tab}{Down}{Down}{Enter}{Esc}{Ctrl-Z}{Snap undone}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Orientate lines")) << snap("undone");
    const std::string undone = write_hull_text();
    // Comparing the whole written hull with the loaded file covers lines, sections and tanks in
    // one check.
    EXPECT_EQ(undone, loaded_text(example("sailer.hud")));
}

TEST_F(Session, OrientateRefusalsLeaveTheLines) {
    const struct {
        const char* keys;
        const char* message;
        // The example has one tank. Only the first case, which escapes at the warning, keeps it.
        int tanks;  // tanks left: deleted once the warning is accepted, whatever follows
    } cases[] = {
        {"EO{Enter}{Esc}{Esc}", nullptr, 1},
        {"EO{Enter}{Enter}{Esc}{Esc}", nullptr, 0},
        {"EO{Enter}{Enter}{Enter}{Snap said}", "The interval must be above 0", 0},
        {"EO{Enter}{Enter}0.000001{Tab}{Tab}{Down}{Down}{Enter}{Snap said}", "Out of lines for expansion", 0},
        {"EO{Enter}{Enter}0.5{Tab}1e30{Tab}{Down}{Enter}{Snap said}", "The diagonal angle must be -90 to 90", 0},
        {"EO{Enter}{Enter}0.5{Tab}-91{Tab}{Down}{Enter}{Snap said}", "The diagonal angle must be -90 to 90", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        ASSERT_TRUE(load_hull_file(example("sailer.hud")).ok);
        // The line count comes from a bare load of the file. Resetting again before the session
        // lets each case start from nothing.
        const int lines = hull.line_count;
        reset_everything();
        EXPECT_EQ(run(c.keys, example("sailer.hud")), 2);
        if (c.message) {
            EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
        }
        // Every case keeps the original line count, including those where the tanks were already
        // deleted.
        EXPECT_EQ(hull.line_count, lines);
        EXPECT_EQ(hull.tanks.count, c.tanks);
    }
}

}  // namespace
