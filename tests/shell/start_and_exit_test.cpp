// Whole sessions: the opening screen, the command-line hull file, the missing help files, and the
// ways the program ends (File > eXit with and without its question, closing the window, the key
// script running out).
#include "shell/session.h"

#include "ui/dialog.h"

namespace {

// The ten titles every six columns, as the menu bar shows them.
const std::string MENU_BAR = "File  Edit  View  Stat  Drag  Plate Tanks Run   Conf  Help";

// Makes the design changed through Conf > Extra drawing points > Line detail (points between
// sections are stored with the hull), then leaves the sub-menu and the Conf menu.
const std::string CHANGE_DESIGN = "CEL3{Enter}{Esc}{Esc}";

TEST_F(Session, OpeningScreenShowsTheMenuBarAndTheHullInTheStatusLine) {
    EXPECT_EQ(run("", example("planing.hud")), 2);
    EXPECT_EQ(row(0), MENU_BAR);
    const int rows = screen->frame.text_rows;
    EXPECT_EQ(rows, 30);  // 480 / 16
    EXPECT_EQ(row(rows - 2), "HULL: PLANING");
    EXPECT_EQ(screen->window_title(), "Navilune - PLANING");
    EXPECT_EQ(current_device.slot, VGA_16_SLOT);  // automatic detection
    EXPECT_GT(hull.section_count, 0);
}

// Folders where the configuration and help files are looked for: read as files that cannot be
// read, never a crash.
TEST_F(Session, FoldersNamedLikeTheConfigurationOrHelpFilesAreNoFiles) {
    fs::create_directories(folder / CONFIGURATION_FILE_NAME);
    EXPECT_EQ(run("{Snap start}", example("planing.hud")), 2);
    EXPECT_EQ(settings.units, 1) << "the defaults";
    EXPECT_EQ(hull.hull_name, "PLANING");

    reset_everything();
    fs::create_directories(folder / "navilune.htx");
    fs::create_directories(folder / "navilune.hix");
    EXPECT_EQ(run("{Snap start}", example("planing.hud"), false), 2);
    EXPECT_EQ(hull.hull_name, "PLANING");
}

TEST_F(Session, AFileThatCannotBeOpenedIsNamedAndLeavesNoDesign) {
    EXPECT_EQ(run("{Snap start}", "no_such_hull.hud"), 2);
    EXPECT_TRUE(has(snap("start"), "Can not open file"));
    EXPECT_TRUE(has(snap("start"), "no_such_hull.hud"));
    EXPECT_EQ(row(screen->frame.text_rows - 2), "HULL: (undef)");
    EXPECT_EQ(hull.hull_name, "(undef)");
    EXPECT_EQ(hull.section_count, 0);
}

// A path that opens but cannot be read is named like a missing file: a folder, and a file whose
// reading fails (this process's own memory at address 0; a file without read permission where
// the tests do not run as root, who may read it).
TEST_F(Session, APathThatCannotBeReadIsNamedAndLeavesNoDesign) {
    std::vector<std::string> paths = {folder.string(), "/proc/self/mem"};
    if (::geteuid() != 0) {
        write_file("locked.hud", "190 15.8 0.3 2 5 5 0 0 5 1\n");
        fs::permissions(folder / "locked.hud", fs::perms::none);
        paths.push_back((folder / "locked.hud").string());
    }
    for (const std::string& path : paths) {
        reset_everything();
        EXPECT_EQ(run("{Snap start}", path), 2) << path;
        EXPECT_TRUE(has(snap("start"), "Can not open file")) << path;
        EXPECT_TRUE(has(snap("start"), path.substr(0, 40))) << path;  // a long path is cut at the box's width
        EXPECT_EQ(hull.hull_name, "(undef)") << path;
        EXPECT_EQ(hull.section_count, 0) << path;
    }
}

TEST_F(Session, MissingHelpFilesAreReportedAndF1ThenDoesNothing) {
    EXPECT_EQ(run("{Snap start}F{Down}{F1}{Snap after}", "", false), 2);
    EXPECT_TRUE(has(snap("start"), "Help file not found:"));
    EXPECT_TRUE(has(snap("start"), "On-line help will not be available"));
    EXPECT_FALSE(has(snap("after"), "Press any key to proceed"));
    EXPECT_TRUE(has(snap("after"), "save As"));  // the pull-down is still open
}

TEST_F(Session, ExitEndsWithStatusZeroAndAScriptThatRunsOutWithTwo) {
    const struct {
        const char* script;
        int status;
    } cases[] = {
        {"FX", 0},        // no unsaved change: no question
        {"fx", 0},        // letters typed in lower case choose as well
        {"{Alt-F}X", 0},  // an Alt-letter is its title's hot letter
        {"F", 2},
        {"", 2},
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(c.script, example("planing.hud")), c.status) << c.script;
    }
}

TEST_F(Session, ExitWithAnUnsavedChangeAsksFirst) {
    EXPECT_EQ(run(CHANGE_DESIGN + "FX{Snap ask}{Esc}{Snap back}", example("planing.hud")), 2);
    EXPECT_EQ(hull.design_changed, 1);
    EXPECT_TRUE(has(snap("ask"), "The design has been changed."));
    EXPECT_TRUE(has(snap("ask"), "       Are you sure?"));
    EXPECT_FALSE(has(snap("back"), "Are you sure?"));
    EXPECT_TRUE(has(snap("back"), "save As"));  // back in the File menu

    reset_everything();
    EXPECT_EQ(run(CHANGE_DESIGN + "FX{Enter}", example("planing.hud")), 0);
}

TEST_F(Session, ClosingTheWindowGoesThroughExit) {
    drag_precalculation = [] { host().request_close(); };
    EXPECT_EQ(run("D", example("planing.hud")), 0);

    reset_everything();
    drag_precalculation = [] { host().request_close(); };
    EXPECT_EQ(run(CHANGE_DESIGN + "D{Snap ask}{Esc}", example("planing.hud")), 2);
    EXPECT_TRUE(has(snap("ask"), "The design has been changed."));

    reset_everything();
    drag_precalculation = [] { host().request_close(); };
    EXPECT_EQ(run(CHANGE_DESIGN + "D{Enter}", example("planing.hud")), 0);
}

TEST_F(Session, ADialogThatDoesNotMatchItsFieldsEndsWithError) {
    drag_precalculation = [] {
        int16_t value = 0;
        const DialogField fields[] = {integer_field(value)};
        dialog({{"0105", "A line without brackets", ""}}, fields);
    };
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run("D", example("planing.hud")), 1);
    EXPECT_TRUE(has(::testing::internal::GetCapturedStderr(), "ERROR!"));
}

}  // namespace
