// Whole sessions through Edit > Smooth a line: the screen, smoothing with and without sections
// listed, pulling and Undo, derived quantities performed, refusals, and Ctrl-Z.
#include <cmath>

#include "core/design_limits.h"
#include "core/hull_file.h"
#include "devices/golden.h"
#include "editing/commands/smoothing_screen.h"
#include "editing/line_smoothing.h"
#include "shell/session.h"

namespace {

// Line 2's lateral offsets of the trawler as loaded.
std::vector<float> loaded_row(int line) {
    // Loading replaces the global hull, so each caller calls reset_everything before its own run;
    // the row copies every one of the SECTION_SLOTS slots, used or not.
    EXPECT_TRUE(load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/trawler.hud").ok);
    return {hull.y_offset[line], hull.y_offset[line] + SECTION_SLOTS};
}

TEST_F(Session, SmoothingScreenShowsTheLineAndNothingListedChangesNothing) {
    const std::vector<float> before = loaded_row(1);
    reset_everything();
    // An empty section list at the Smooth prompt ({Enter} with nothing typed) is meant to leave
    // the row as it was.
    EXPECT_EQ(run("ES2{Tab}{Enter}{Snap screen}S{Enter}{Enter}{Esc}", example("trawler.hud")), 2);
    const std::string screen = snap("screen");
    EXPECT_TRUE(has(screen, "Smoo  Pull  Foll  Redr  Value Curve Ignor Also  Undo  ESC")) << screen;
    EXPECT_TRUE(has(screen, "Line: 2, Lateral offset")) << screen;
    EXPECT_TRUE(has(screen, "VALUES")) << screen;
    EXPECT_TRUE(has(screen, "CURVATURE")) << screen;
    // Sections from 1 on may drift by 2e-4 rather than match exactly; slot 0 is compared exactly
    // below.
    for (int s = 1; s < hull.section_count; ++s) EXPECT_NEAR(hull.y_offset[1][s], before[std::size_t(s)], 2e-4f) << s;
    EXPECT_EQ(hull.y_offset[1][0], before[0]);  // the stem rake is never written
}

TEST_F(Session, HalfTheRelaxedValueAtTheListedSections) {
    ASSERT_TRUE(load_hull_file(example("trawler.hud")).ok);
    // The values and positions the screen shows for line 2's lateral offsets.
    const SmoothingScreen shown = smoothing_screen_for(1, Quantity::lateral_offset);
    std::array<int16_t, IGNORE_FLAGS> listed{}, none{};
    listed[4] = listed[6] = 1;
    QuantityRow relaxed{};
    ASSERT_TRUE(relax_values(shown.x, shown.values, shown.range, listed, none, relaxed));
    const std::vector<float> before(hull.y_offset[1], hull.y_offset[1] + SECTION_SLOTS);
    // The run must start from the file again, not from the hull loaded above.
    reset_everything();
    EXPECT_EQ(run("ES2{Tab}{Enter}S4,6{Enter}0.5{Enter}{Esc}", example("trawler.hud")), 2);
    for (int s : {4, 6}) {
        // With the fraction 0.5 typed at the prompt the new value is the mean of relaxed and old:
        // relaxed 1.00 and old 0.90 give 0.95.
        EXPECT_NEAR(hull.y_offset[1][s], 0.5f * (relaxed[std::size_t(s)] + before[std::size_t(s)]), 1e-5f) << s;
        EXPECT_NE(hull.y_offset[1][s], before[std::size_t(s)]) << s;
    }
    // Section 5, between the two listed ones, is not listed and keeps its value.
    EXPECT_NEAR(hull.y_offset[1][5], before[5], 1e-4f);
}

TEST_F(Session, PullThenUndoRestoresTheRowBitForBitAndCtrlZTheFile) {
    const std::string before = loaded_text(example("trawler.hud"));
    reset_everything();
    // {Down} picks the second quantity (z offsets); two {Down} presses after pulling section 5
    // step it by the D of 0.08 shown.
    EXPECT_EQ(run("ES2{Tab}{Down}{Enter}P5{Enter}{Down}{Down}{Snap pulled}{Esc}{Esc}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("pulled"), "up/down keys, Half, Double, ESC, Redraw-quit, D =  0.0800")) << snap("pulled");
    // Reloaded because the run before left the pulled value in the global hull.
    ASSERT_TRUE(load_hull_file(example("trawler.hud")).ok);
    const float loaded = hull.z_offset[1][5];
    reset_everything();
    EXPECT_EQ(run("ES2{Tab}{Down}{Enter}P5{Enter}{Down}{Down}{Esc}{Esc}", example("trawler.hud")), 2);
    // Two steps of 0.08 give the 0.16 above the file's value.
    EXPECT_NEAR(hull.z_offset[1][5], loaded + 0.16f, 1e-6f);

    reset_everything();
    // Down then Up Up nets one step down; U inside the screen takes the pull back, so Ctrl-Z
    // afterwards has nothing to undo.
    EXPECT_EQ(run("ES2{Tab}{Down}{Enter}P5{Enter}{Down}{Up}{Up}{Esc}U{Esc}{Esc}{Ctrl-Z}{Snap nothing}", example("trawler.hud")),
              2);
    EXPECT_EQ(write_hull_text(), before);
    EXPECT_TRUE(has(snap("nothing"), "Nothing to undo")) << snap("nothing");

    reset_everything();
    // Leaving with Esc keeps the pull as one command, which Ctrl-Z then takes back whole.
    EXPECT_EQ(run("ES2{Tab}{Down}{Enter}P5{Enter}{Down}{Esc}{Esc}{Esc}{Ctrl-Z}{Snap undone}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Smooth a line")) << snap("undone");
    EXPECT_EQ(write_hull_text(), before);
}

TEST_F(Session, SmoothingRefusals) {
    const struct {
        const char* keys;
        const char* message;
    } cases[] = {
        {"ES{Tab}{Down}{Down}{Down}{Down}{Enter}{Snap said}", "Can not perform the requested"},
        {"ES99{Enter}{Snap said}", "Line numbers run from 1 to"},
        {"ES0{Enter}{Snap said}", "Line numbers run from 1 to"},
        {"ES2{Tab}{Down}{Enter}S1:10{Enter}{Snap said}", "NEED AT LEAST TWO"},
        {"ES2{Tab}{Enter}V-3 1{Enter}{Snap said}", "SYNTAX ERROR IN INPUT LINE"},
        {"ES2{Tab}{Enter}V0 1{Enter}{Snap said}", "Sections 1 to 8 only"},
        {"ES2{Tab}{Down}{Enter}P11{Enter}{Snap said}", "Sections 0 to 8 only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        // The exit status is not checked here; only the message each refusal shows matters.
        run(c.keys, example("trawler.hud"));
        EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
    }
}

TEST_F(Session, DerivedDistancePerformedRadiallyKeepsTheChordsDirection) {
    ASSERT_TRUE(load_hull_file(example("trawler.hud")).ok);
    const float dy = hull.y_offset[1][5] - hull.y_offset[2][5], dz = hull.z_offset[1][5] - hull.z_offset[2][5];
    reset_everything();
    // Line 3, distance to the previous line; section 5's distance pulled 0.08 longer, this line
    // moved radially.
    EXPECT_EQ(run("ES3{Tab}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}P5{Enter}{Down}{Esc}{Esc}{Snap menu}M{Down}{Down}{Enter}P{Esc}",
                  example("trawler.hud")),
              2);
    EXPECT_TRUE(has(snap("menu"), "Perform changes")) << snap("menu");
    const float ny = hull.y_offset[1][5] - hull.y_offset[2][5], nz = hull.z_offset[1][5] - hull.z_offset[2][5];
    // A radial move keeps the chord's direction (same atan2) and lengthens it by the 0.08 pulled,
    // within 2e-3.
    EXPECT_NEAR(std::atan2(nz, ny), std::atan2(dz, dy), 1e-4);
    EXPECT_NEAR(std::hypot(ny, nz), std::hypot(dy, dz) + 0.08f, 2e-3);
}

// The blend takes a fraction, and Esc at its prompt leaves the values as they were; a typed value
// beyond the range of a design's lengths is refused before anything changes.
TEST_F(Session, SmoothingTakesOnlyAFractionAndValuesADesignHolds) {
    const std::string loaded = loaded_text(example("trawler.hud"));
    const struct {
        const char* keys;
        const char* message;
    } cases[] = {
        {"ES2{Tab}{Enter}S4,6{Enter}1e30{Enter}", FRACTION_OUT_OF_RANGE},
        {"ES2{Tab}{Enter}S4,6{Enter}-0.5{Enter}", FRACTION_OUT_OF_RANGE},
        {"ES3{Tab}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}V5 1e30{Enter}", VALUE_BEYOND_RANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        // After the snapshot, the wait and four Esc presses back out of every prompt and menu so
        // the run ends with status 2.
        EXPECT_EQ(run(std::string(c.keys) + "{Snap refused}{Wait 400}{Esc}{Esc}{Esc}{Esc}", example("trawler.hud")), 2);
        const std::string message = c.message;
        // Only the message's first line is looked for; with no newline, find gives npos and substr
        // keeps the whole text.
        EXPECT_TRUE(has(snap("refused"), message.substr(0, message.find('\n')))) << snap("refused");
        // Each refusal must leave the design's text identical to the file as loaded.
        EXPECT_EQ(write_hull_text(), loaded) << "nothing changed";
    }
}

TEST_F(Session, SmoothingScreenGolden) {
    EXPECT_EQ(run("ES2{Tab}{Enter}", example("trawler.hud")), 2);
    expect_golden(screen->frame, "smoothing_trawler_line2_lateral");
}

}  // namespace
