// Whole sessions through Edit > Alter sectioning: the warning, the dialog, the listing and the
// confirmation, typed positions that must increase, refusals, and Ctrl-Z.
#include "core/hull_file.h"
#include "shell/session.h"

namespace {

TEST_F(Session, AlterSectioningRetainingTheStemThenCtrlZ) {
    EXPECT_EQ(run("EA{Snap warning}{Enter}{Snap dialog}13{Enter}{Snap listing}{Enter}{Esc}{Ctrl-Z}{Snap undone}",
                  example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("warning"), "IT IS STRONGLY RECOMMENDED THAT YOU SAVE")) << snap("warning");
    EXPECT_TRUE(has(snap("dialog"), "Retain stem")) << snap("dialog");
    const std::string listing = snap("listing");
    EXPECT_TRUE(has(listing, "New stations will be located as follows:")) << listing;
    EXPECT_TRUE(has(listing, " 0   0.000 | 1   1.000 | 2   2.000 | 3   3.000")) << listing;
    EXPECT_TRUE(has(listing, "Select Ok to proceed with re-sectioning")) << listing;
    EXPECT_TRUE(has(snap("undone"), "Undone: Alter sectioning")) << snap("undone");
    const std::string undone = write_hull_text();
    EXPECT_EQ(undone, loaded_text(example("sailer.hud")));

    reset_everything();
    EXPECT_EQ(run("EA{Enter}13{Enter}{Enter}{Esc}", example("sailer.hud")), 2);
    EXPECT_EQ(hull.section_count, 13);
    EXPECT_EQ(hull.section_x[1], 1.0f);
    EXPECT_EQ(hull.design_changed, 1);
}

TEST_F(Session, AlterSectioningCancelledOrRefusedChangesNothing) {
    const struct {
        const char* keys;
        const char* message;
    } cases[] = {
        {"EA{Enter}13{Enter}{Esc}{Esc}", nullptr},  // Cancel at the confirmation
        {"EA{Enter}1{Enter}{Snap said}", "The number of sections must be 2 to 61"},
        {"EA{Enter}{Tab}1x{Enter}{Snap said}", "IMPROPER CHARACTER IN INPUT"},
        // Three sections at 0, 6 and 12: the tank lines from 6 to 10 would keep one section.
        {"EA{Enter}3{Enter}{Snap said}", "would reach fewer than two"},
    };
    const std::string before = loaded_text(example("sailer.hud"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        EXPECT_EQ(run(c.keys, example("sailer.hud")), 2);
        if (c.message) {
            EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
        }
        EXPECT_EQ(write_hull_text(), before);
    }
}

TEST_F(Session, SpecifiedPositionsMustIncrease) {
    // Four sections: 0, then 6 typed for section 1, 5 refused for section 2 and asked again, 10
    // accepted, and the last taken as offered (12). The tank lines from 6 to 10 keep two sections.
    EXPECT_EQ(run("EA{Enter}4{Tab}{Tab}{Down}{Down}{Enter}{Snap asked}0{Enter}6{Enter}5{Enter}{Snap refused}{Wait 400}"
                  "10{Enter}{Enter}{Snap listing}{Enter}{Esc}",
                  example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("asked"), "Enter required section positions:")) << snap("asked");
    EXPECT_TRUE(has(snap("refused"), "SECTION POSITIONS")) << snap("refused");
    EXPECT_TRUE(has(snap("listing"), " 0   0.000 | 1   6.000 | 2  10.000 | 3  12.000")) << snap("listing");
    ASSERT_EQ(hull.section_count, 4);
    EXPECT_EQ(hull.section_x[2], 10.0f);
    EXPECT_EQ(hull.first_section[4], 1);
    EXPECT_EQ(hull.last_section[4], 2);
}

}  // namespace

namespace {

TEST_F(Session, InterpolatedStemSectionsPutTheStemOnTheOldProfile) {
    // The planing hull's line ends lie ahead of section 0: one section between each pair of ends
    // that differ (the counts offered, 0, taken), then x0 and the rest evenly to the last section.
    EXPECT_EQ(run("EA{Enter}{Tab}{Tab}{Down}{Enter}{Snap counts}{Enter}{Enter}{Snap listing}{Enter}{Esc}VG",
                  example("planing.hud")),
              2);
    EXPECT_TRUE(has(snap("counts"), "Enter number of sections between lines ...")) << snap("counts");
    EXPECT_TRUE(has(snap("counts"), " 1 and  2:")) << snap("counts");
    EXPECT_TRUE(has(snap("listing"), " 0  -1.200 | 1  -0.400 | 2   0.000 | 3   2.250")) << snap("listing");
    ASSERT_EQ(hull.section_count, 7);
    EXPECT_EQ(hull.first_section[hull.stem_line], 0);
    EXPECT_EQ(hull.section_x[0], -1.2f);
    for (int line = 0; line < hull.line_count; ++line) EXPECT_EQ(hull.y_offset[line][0], 0.0f) << line;
}

}  // namespace
