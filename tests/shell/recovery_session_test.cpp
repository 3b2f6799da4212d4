// Whole sessions through trouble and saving: memory running out, a floating-point error, F2 and
// save As.
#include "shell/session.h"

#include "core/floating_point_error.h"
#include "core/hull_file.h"
#include "devices/screen_rects.h"

namespace {

TEST_F(Session, ExhaustedMemoryShowsTheNoticeAndTheProgramGoesOn) {
    // Room for the design and the screen's reserve (a whole 640 x 480 16-colour screen: 80 bytes
    // by 4 planes by 480 rows, and the 4-byte header), but not for the File menu's window as well.
    create_hull_arrays();
    ASSERT_TRUE(load_hull_file(example("planing.hud")).ok);
    const std::size_t design = memory_usage().bytes_in_use;
    reset_hull_for_tests();
    set_memory_budget(design + 80 * 4 * 480 + 4 + 4096);

    EXPECT_EQ(run("F{Snap notice}F", example("planing.hud")), 2);
    EXPECT_TRUE(has(snap("notice"), "Aborted - out of memory"));
    EXPECT_TRUE(has(snap("notice"), "Trying to tidy heap ..."));
    // The notice stands where the design's drawing area begins: column 33, rows 13 and 14.
    EXPECT_EQ(row(13).substr(33, 23), "Aborted - out of memory");
    // The reserve was given back, so the File menu opens the second time.
    EXPECT_TRUE(has(grid(), "save As"));
    EXPECT_EQ(hull.hull_name, "PLANING");
}

TEST_F(Session, AFloatingPointErrorRestartsWithTheDesignUntouched) {
    drag_precalculation = [] { throw FloatingPointError(); };
    EXPECT_EQ(run("D{Snap error}", example("planing.hud")), 2);
    const std::string error = snap("error");
    EXPECT_TRUE(has(error, "Floating point error")) << error;
    EXPECT_TRUE(has(error, "Restarting .. beware")) << error;
    EXPECT_EQ(hull.hull_name, "PLANING");
    EXPECT_EQ(hull.design_changed, 0);
    EXPECT_FALSE(has(grid(), "Speed"));  // the Drag menu did not open
    EXPECT_EQ(row(screen->frame.text_rows - 2), "HULL: PLANING");
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(Session, F2SavesTheDesignToItsFile) {
    fs::copy_file(example("planing.hud"), folder / "boat.hud");
    EXPECT_EQ(run("CEL3{Enter}{Esc}{Esc}{F2}", "boat.hud"), 2);
    EXPECT_EQ(hull.design_changed, 0);
    std::ifstream in(folder / "boat.hud", std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), write_hull_text());
    EXPECT_EQ(settings.points_between_sections, 3);
}

TEST_F(Session, SaveAsAsksBeforeWritingOverAFile) {
    fs::copy_file(example("planing.hud"), folder / "boat.hud");
    write_file("other.hud", "not a hull\n");
    EXPECT_EQ(run("FA{Snap name}other{Enter}{Snap over}{Enter}", "boat.hud"), 2);
    EXPECT_TRUE(has(snap("name"), "boat.hud"));  // the current file's name to start from
    EXPECT_TRUE(has(snap("over"), "This file already exists."));
    std::ifstream in(folder / "other.hud", std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    EXPECT_EQ(saved.str(), write_hull_text());
    EXPECT_EQ(hull.hull_name, "OTHER");
    EXPECT_EQ(row(screen->frame.text_rows - 2), "HULL: OTHER");
}

}  // namespace
