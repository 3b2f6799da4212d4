// Whole sessions that reach each remaining command of the File, Stat, Drag, Conf and Help menus
// as a user does, asserting on the screen, the picture or the file the command leaves.
#include <cmath>

#include "hydrostatics/float_condition.h"
#include "shell/session.h"

namespace {

// Runs key scripts through the program; every run here expects status 2, which the program gives
// when a key script runs out without File > eXit.
class CommandSession : public Session {
protected:
    // The example copied into the session's folder, so that commands may write beside it.
    std::string local_example(const std::string& name) {
        // With default options fs::copy_file throws if the target already exists, so each example
        // is copied at most once into a given folder.
        fs::copy_file(example(name + ".hud"), folder / (name + ".hud"));
        return (folder / (name + ".hud")).string();
    }
};

TEST_F(CommandSession, RenameMovesTheHullFileToTheNewName) {
    const std::string path = local_example("planing");
    // The old and new names are typed without the .hud extension; the checks show the rename adds
    // it on both sides.
    EXPECT_EQ(run("FRplaning{Tab}boat{Enter}", path), 2);
    EXPECT_FALSE(fs::exists(folder / "planing.hud"));
    EXPECT_TRUE(fs::exists(folder / "boat.hud"));
}

TEST_F(CommandSession, DynamicWaterlineReadsItsPairsIntoTheSectionOffsets) {
    // Worked check: at x = 20 the line gives 0.1 + 0.01 * 20 = 0.3, the second pair.
    write_file("wave.txt", "0 0.1\n20 0.3\n");  // a straight waterline 0.1 + 0.01 x
    EXPECT_EQ(run("FYwave.txt{Enter}{Snap read}", local_example("planing")), 2);
    EXPECT_TRUE(has(snap("read"), "2 values read")) << snap("read");
    // Every section's offset must lie on that straight line at the section's own x, to within
    // 1e-5.
    for (int k = 0; k < hull.section_count; ++k)
        EXPECT_NEAR(hull.waterline_offset[k], 0.1f + 0.01f * hull.section_x[k], 1e-5f) << k;
    EXPECT_EQ(hull.design_changed, 0) << "the hull file does not keep the offsets";
}

TEST_F(CommandSession, BalanceAllShowsTheOffsetChangesAndTheSummary) {
    EXPECT_EQ(run("SA{Snap all}", example("planing.hud")), 2);
    const std::string all = snap("all");
    EXPECT_TRUE(has(all, "Bow and stern waterline offset changes:")) << all;
    for (const char* page : {"General", "Form coeff'ts", "Centres"}) EXPECT_TRUE(has(all, page)) << page;
}

TEST_F(CommandSession, WriteVariablesAndTabularOutputWriteTheFileNamed) {
    const std::string hull_path = local_example("trawler");
    // The dialog offers a name built from the hull's name; Enter accepts it unchanged.
    EXPECT_EQ(run("SW{Snap name}{Enter}{Snap shown}", hull_path), 2);
    EXPECT_TRUE(has(snap("name"), "Write the variables to the file")) << snap("name");
    EXPECT_TRUE(has(snap("name"), "[trawler_variables.txt")) << snap("name");
    EXPECT_TRUE(has(snap("shown"), "Variables written to")) << snap("shown");
    const std::string vars = file_text(folder / "trawler_variables.txt");
    EXPECT_EQ(vars.rfind("# Navilune hydrostatic variables: ", 0), 0u) << vars;
    EXPECT_EQ(std::count(vars.begin(), vars.end(), '\n'), 25) << "the comment and 24 variables";

    // The text device of Conf > Plotter/printer is offered instead.
    reset_everything();
    // CP sets the text device to table.txt and Esc leaves Conf; ST then writes to that file
    // instead of the hull-named one. Draughts 1 to 1.5 by 0.25 give rows 1.0000, 1.2500 and
    // 1.5000.
    EXPECT_EQ(run("CPtable.txt{Enter}{Esc}ST1{Tab}1.5{Tab}0.25{Enter}{Enter}", hull_path), 2);
    const std::string table = file_text(folder / "table.txt");
    EXPECT_EQ(table.rfind("# Navilune hydrostatic table: ", 0), 0u) << table;
    EXPECT_TRUE(has(table, "         1.0000")) << table;
    EXPECT_TRUE(has(table, "         1.5000")) << table;
}

// No output replaces a file without asking: Cancel keeps the old file, OK writes over it.
TEST_F(CommandSession, OutputsAskBeforeWritingOverAFile) {
    const struct {
        const char* keys;  // the output command up to its file dialog
        const char* file;
    } outputs[] = {
        {"SW", "planing_variables.txt"},
        {"ST{Enter}", "planing_hydrostatics.txt"},
        {"VT{Esc}FD{Enter}", "planing.dxf"},
    };
    const std::string hull_path = local_example("planing");
    // Each output runs twice, each time from a fresh state with the file prefilled: Esc at the
    // overwrite question must leave "precious" in place, and Enter must replace it.
    for (const auto& o : outputs)
        for (const bool write_over : {false, true}) {
            SCOPED_TRACE(std::string(o.keys) + (write_over ? " OK" : " Cancel"));
            reset_everything();
            write_file(o.file, "precious");
            const std::string answer = write_over ? "{Enter}" : "{Esc}";
            // The first Enter accepts the offered name, and the question about the existing file
            // follows it.
            EXPECT_EQ(run(std::string(o.keys) + "{Enter}{Snap ask}" + answer, hull_path), 2);
            EXPECT_TRUE(has(snap("ask"), "This file already exists.")) << snap("ask");
            EXPECT_EQ(file_text(folder / o.file) == "precious", !write_over);
        }
}

// The plots through the program draw what the commands draw on their own.
TEST_F(CommandSession, ImmersedAreasAndTheGzCurveOfTheTrawler) {
    const struct {
        const char* keys;
        const char* golden;
    } cases[] = {
        {"CUT{Enter}{Esc}SB{Esc}I", "stat_trawler_immersed_areas"},
        // Entering the Drag menu balances the hull once more: Drag > Area plot draws what the Stat
        // command draws after that.
        {"CUT{Enter}{Esc}SB{Esc}{Esc}DA", "drag_trawler_immersed_areas"},
        {"CUT{Enter}{Esc}SB{Esc}{Esc}D{Esc}{Esc}SI", "drag_trawler_immersed_areas"},
        {"CUT{Enter}{Esc}SVGZ{Enter}HEEL{Enter}{Enter}0{Enter}60{Enter}10{Enter}Y", "stat_trawler_gz_heel"},
    };
    // Two cases share one golden because the Drag menu and the Stat command draw the same picture
    // after the extra balance.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        EXPECT_EQ(run(c.keys, example("trawler.hud")), 2);
        // Only the drawing area is compared, so menu and status text do not take part in the
        // comparison.
        const PixelArea area = drawing_area();
        expect_golden(screen->frame, c.golden, &area);
    }
}

TEST_F(CommandSession, ConfDialogsStoreTheirSettings) {
    const struct {
        const char* keys;
        // Each case pairs a key script with a predicate on the global settings or hull, checked
        // after the run.
        std::function<bool()> stored;
    } cases[] = {
        {"CO10{Enter}", [] { return settings.font_size == 10; }},
        {"CXL{Enter}", [] { return settings.x_direction == -1.0f; }},
        {"CC1{Enter}", [] { return settings.colours[0] == 1 && settings.palette_update_pending; }},
        {"CME", [] { return settings.mouse == 1; }},
        {"CMM2.5{Enter}", [] { return settings.mouse_speed == 2.5f; }},
        {"CES3{Enter}", [] { return settings.points_between_lines == 3 && hull.girth_point_count ==
                                        girth_points_for(hull.total_line_count); }},
        {"CPtext.out{Tab}plot.dxf{Alt-D}{Enter}",
         [] { return settings.text_device == "text.out" && settings.output_port == "plot.dxf" &&
                     settings.output_device == 21; }},
    };
    for (const auto& c : cases) {
        // The state is reset before each case, so a setting from one case does not carry into the
        // next case's check.
        reset_everything();
        EXPECT_EQ(run(c.keys, example("planing.hud")), 2) << c.keys;
        EXPECT_TRUE(c.stored()) << c.keys << "\n" << grid();
    }
}

TEST_F(CommandSession, FileDirectoryIsCreatedAfterTheQuestion) {
    // Enter answers Yes to the creation question; the stored directory is the name as typed,
    // relative to the session's folder.
    EXPECT_EQ(run("CFhulls{Enter}{Snap ask}{Enter}", example("planing.hud")), 2);
    EXPECT_TRUE(has(snap("ask"), "Directory does not exist. Create it?")) << snap("ask");
    EXPECT_TRUE(fs::is_directory(folder / "hulls"));
    EXPECT_EQ(settings.hull_directory, "hulls");
}

TEST_F(CommandSession, HelpItemsShowTheirPagesAndTheFreeMemory) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"HU{Snap shown}", "To access the Navilune help system:"},
        {"HA{Snap shown}", "NAVILUNE 6"},
        {"HM{Snap shown}", "Memory free is "},
    };
    // Each help item is checked by a phrase from its page, snapped before the script runs out.
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(c.keys, example("planing.hud")), 2) << c.keys;
        EXPECT_TRUE(has(snap("shown"), c.shown)) << c.keys << "\n" << snap("shown");
    }
}

}  // namespace
