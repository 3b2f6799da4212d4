// Whole sessions through Edit > Insert a line, Remove a line and Lines at stem: the dialogs, the
// refusals of numbers outside the lines, the stem question, and Ctrl-Z after each.
#include <vector>

#include "core/hull_file.h"
#include "editing/line_insert.h"
#include "editing/line_remove.h"
#include "editing/stem_lines.h"
#include "geometry/hull_builder.h"
#include "shell/session.h"

namespace {

// Every row's offsets at every section.
struct Offsets {
    std::vector<std::vector<float>> y, z;
};
Offsets offsets() {
    Offsets o;
    for (int l = 0; l < hull.total_line_count; ++l) {
        o.y.emplace_back(hull.y_offset[l], hull.y_offset[l] + hull.section_count);
        o.z.emplace_back(hull.z_offset[l], hull.z_offset[l] + hull.section_count);
    }
    return o;
}
Offsets loaded_offsets(const std::string& path) {
    EXPECT_TRUE(load_hull_file(path).ok);
    return offsets();
}

TEST_F(Session, EachLineCommandIsUndoneByCtrlZToTheFileAsLoaded) {
    const struct {
        const char* script;  // from the menu bar back to it
        const char* command;
        const char* hull;
    } cases[] = {
        {"EI3{Enter}{Esc}", "Insert a line", "sailer.hud"},
        {"EI1{Alt-A}{Enter}{Esc}", "Insert a line", "trawler.hud"},
        {"ER2{Enter}{Esc}", "Remove a line", "trawler.hud"},
        {"ER5{Enter}{Esc}", "Remove a line", "sailer.hud"},  // a tank's line
        {"ER5{Enter}3{Enter}{Esc}", "Remove a line", "trawler.hud"},  // the stem line
        {"ELN2{Enter}{Esc}{Esc}", "New stem line", "trawler.hud"},
        {"ELR2{Tab}0.25{Enter}{Esc}{Esc}", "Radius of line at stem", "trawler.hud"},
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(c.script, example(c.hull)), 2) << c.script;
        const std::string changed = write_hull_text();
        EXPECT_EQ(hull.design_changed, 1) << c.script;
        EXPECT_NE(changed, loaded_text(example(c.hull))) << c.script;

        reset_everything();
        EXPECT_EQ(run(std::string(c.script) + "{Ctrl-Z}{Snap undone}", example(c.hull)), 2) << c.script;
        EXPECT_TRUE(has(snap("undone"), std::string("Undone: ") + c.command)) << c.script << "\n" << snap("undone");
        EXPECT_EQ(hull.design_changed, 0) << c.script;
        const std::string undone = write_hull_text();
        EXPECT_EQ(undone, loaded_text(example(c.hull))) << c.script;
    }
}

// The examples' stems end in straight pieces, which no quadratic can turn into the profile; a
// curved piece can be faired, and Ctrl-Z takes it back.
TEST_F(Session, FairStemTellsWhenItCannotAndIsUndoneWhenItDid) {
    EXPECT_EQ(run("ELF{Snap told}{Wait 400}{Esc}{Esc}", example("sailer.hud")), 2);
    EXPECT_TRUE(has(snap("told"), "the stem curve is straight:")) << snap("told");
    EXPECT_TRUE(has(snap("told"), "bend the section-0 curve first")) << snap("told");
    EXPECT_EQ(hull.design_changed, 0);
    const std::string told = write_hull_text();
    EXPECT_EQ(told, loaded_text(example("sailer.hud")));

    // The stem line's section-0 curve bent outwards.
    hull.y_control[3][0] = 0.2f;
    hull.z_control[3][0] = 0.5f;
    ASSERT_TRUE(save_hull_file(folder / "bent.hud").ok);
    const std::string bent = (folder / "bent.hud").string();
    reset_everything();
    EXPECT_EQ(run("ELF{Snap faired}{Esc}{Esc}", bent), 2);
    EXPECT_FALSE(has(snap("faired"), CANNOT_FAIR_STEM)) << snap("faired");
    EXPECT_EQ(hull.design_changed, 1);
    EXPECT_NE(hull.z_control[3][0], 0.5f);
    const std::string faired = write_hull_text();
    EXPECT_NE(faired, loaded_text(bent));

    reset_everything();
    EXPECT_EQ(run("ELF{Esc}{Esc}{Ctrl-Z}{Snap undone}", bent), 2);
    EXPECT_TRUE(has(snap("undone"), "Undone: Fair stem to stem line")) << snap("undone");
    const std::string undone = write_hull_text();
    EXPECT_EQ(undone, loaded_text(bent));
}

TEST_F(Session, InsertShowsItsDialogAndALineBetweenRemovedAgainLeavesTheOtherLines) {
    EXPECT_EQ(run("EI{Snap dialog}3{Enter}R{Snap remove}3{Enter}{Esc}", example("sailer.hud")), 2);
    const std::string dialog = snap("dialog");
    for (const char* line : {"Line number     [", "Start section   [", "End section     [", "At this line",
                             "Between this and prev"})
        EXPECT_TRUE(has(dialog, line)) << line << "\n" << dialog;
    // Eight rows: four hull lines and a tank of four; one more after the insertion.
    EXPECT_TRUE(has(snap("remove"), "Hull lines now range from 1 to  9.")) << snap("remove");
    EXPECT_TRUE(has(snap("remove"), "Which line must be removed? [")) << snap("remove");
    EXPECT_EQ(hull.line_count, 4);
    EXPECT_EQ(hull.stem_line, 3);
    const Offsets after = offsets();
    const Offsets before = loaded_offsets(example("sailer.hud"));
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
}

TEST_F(Session, InsertAtLineOneMakesTwoLinesAMillionthApart) {
    EXPECT_EQ(run("EI1{Alt-A}{Enter}{Esc}", example("trawler.hud")), 2);
    ASSERT_EQ(hull.line_count, 6);
    const Offsets after = offsets();
    const Offsets before = loaded_offsets(example("trawler.hud"));
    for (std::size_t s = 0; s < before.y[0].size(); ++s) {
        EXPECT_EQ(after.y[0][s], before.y[0][s]) << s;
        EXPECT_EQ(after.y[1][s], before.y[0][s] + 0.000001f) << s;
        EXPECT_EQ(after.z[1][s], before.z[0][s]) << s;
    }
}

// The stem moves to the line the user names by its number before the removal: line 5 of five is
// line 4 once line 3 has gone.
TEST_F(Session, RemovingTheStemLineAsksForTheNewOneInThePreDeletionNumbering) {
    EXPECT_EQ(run("ELN3{Enter}{Esc}R3{Enter}{Snap question}5{Enter}{Esc}", example("trawler.hud")), 2);
    const std::string question = snap("question");
    for (const char* line : {"You have asked to delete the line to  which", "the stem ties. Please enter a new stem line",
                             "number (using the PRE-DELETION set)  ["})
        EXPECT_TRUE(has(question, line)) << line << "\n" << question;
    EXPECT_EQ(hull.line_count, 4);
    EXPECT_EQ(hull.stem_line, 3);
    const Offsets after = offsets();
    const Offsets before = loaded_offsets(example("trawler.hud"));
    EXPECT_EQ(after.y[3], before.y[4]);
    EXPECT_EQ(after.z[3], before.z[4]);
}

// Numbers the commands would store unchecked are refused with a message, the design unchanged.
TEST_F(Session, NumbersOutsideTheLinesAreRefusedAndNothingChanges) {
    const struct {
        const char* script;  // ends with the message on the screen
        const char* hull;
        const char* message;
    } cases[] = {
        {"EI9{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},
        {"EI{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},  // between line 1 and nothing above
        {"EI5{Enter}", "sailer.hud", LINE_NUMBER_OUT_OF_RANGE},  // the tank's first line
        {"EI3{Tab}{Tab}99{Enter}", "trawler.hud", SECTION_OUT_OF_RANGE},
        {"EI3{Tab}5{Tab}3{Enter}", "trawler.hud", SECTION_OUT_OF_RANGE},
        {"EI2{Enter}", "trawler.hud", SECTION_OUT_OF_RANGE},  // line 2 stops at section 8
        {"ER{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},
        {"ER9{Enter}", "sailer.hud", LINE_NUMBER_OUT_OF_RANGE},
        {"ER5{Enter}9{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},  // no such new stem line
        {"ER5{Enter}5{Enter}", "trawler.hud", "THE STEM CANNOT TIE TO"},
        {"ELN9{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},
        {"ELN0{Enter}", "trawler.hud", LINE_NUMBER_OUT_OF_RANGE},
        {"ELR9{Tab}", "trawler.hud", "VALUE OUT OF RANGE"},  // the radius dialog has hull lines only
        {"ELR2{Tab}-0.5{Enter}", "trawler.hud", "THE RADIUS MUST NOT BE"},
        {"ELR2{Tab}1e30{Enter}", "trawler.hud", "THE VALUE MUST LIE"},
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(std::string(c.script) + "{Snap told}{Wait 400}{Esc}{Esc}{Esc}", example(c.hull)), 2) << c.script;
        EXPECT_TRUE(has(snap("told"), c.message)) << c.script << "\n" << snap("told");
        EXPECT_EQ(hull.design_changed, 0) << c.script;
        const std::string now = write_hull_text();
        EXPECT_EQ(now, loaded_text(example(c.hull))) << c.script;
    }
}

TEST_F(Session, TheLastHullLinesAndATanksLastLineCannotBeRemoved) {
    // Four hull lines and a tank of four: two hull lines go, the third is refused; then three of
    // the tank's lines (now lines 3 to 6) go, the last is refused.
    EXPECT_EQ(run("ER1{Enter}R1{Enter}R1{Enter}{Snap hull}{Wait 400}R3{Enter}R3{Enter}R3{Enter}R3{Enter}{Snap tank}",
                  example("sailer.hud")),
              2);
    EXPECT_TRUE(has(snap("hull"), HULL_NEEDS_TWO_LINES)) << snap("hull");
    EXPECT_TRUE(has(snap("tank"), "THE ONLY LINE OF A TANK")) << snap("tank");
    EXPECT_EQ(hull.line_count, 2);
    EXPECT_EQ(hull.total_line_count, 3);
}

TEST_F(Session, AThirtyThirdLineIsRefused) {
    make_hull(32, 3);
    for (int s = 0; s < 3; ++s) hull.section_x[s] = float(s);
    hull.tanks.first_line[0] = 32;
    ASSERT_TRUE(save_hull_file(folder / "full.hud").ok);
    reset_everything();
    EXPECT_EQ(run("EI1{Alt-A}{Enter}{Snap told}", (folder / "full.hud").string()), 2);
    EXPECT_TRUE(has(snap("told"), LINE_TABLE_FULL)) << snap("told");
    EXPECT_EQ(hull.total_line_count, 32);
}

// A line cut in below a rounded line takes its stem radius and starts aft of the stem: its end
// and the lines down to the stem line are put on the stem line at its first section.
TEST_F(Session, AnInsertedRoundedLineStartingAftMeetsTheStemLine) {
    EXPECT_EQ(run("EI2{Tab}2{Enter}{Snap told}", example("sailer.hud")), 2);
    const std::string told = snap("told");
    for (const char* line : {"You have defined a stem radius for a line which", "starts aft of the stem. The ends of lines from",
                             "this to the stem line have been made coincident", "with the stem line at the start section."})
        EXPECT_TRUE(has(told, line)) << line << "\n" << told;
    EXPECT_EQ(hull.first_section[1], 2);
    EXPECT_EQ(hull.stem_line, 4);
    for (int l = 1; l < 4; ++l) {
        EXPECT_EQ(hull.y_offset[l][2], hull.y_offset[4][2]) << l;
        EXPECT_EQ(hull.z_offset[l][2], hull.z_offset[4][2]) << l;
    }
}

TEST_F(Session, LinesAtStemStaysOpenUntilEscape) {
    EXPECT_EQ(run("EL{Snap menu}N{Enter}{Snap after}{Esc}{Snap closed}", example("trawler.hud")), 2);
    for (const char* item : {"New stem line", "Fair stem to stem line", "Radius of line at stem"})
        EXPECT_TRUE(has(snap("menu"), item)) << item << "\n" << snap("menu");
    EXPECT_TRUE(has(snap("after"), "Fair stem to stem line")) << snap("after");
    EXPECT_FALSE(has(snap("closed"), "Fair stem to stem line")) << snap("closed");
    EXPECT_TRUE(has(snap("closed"), "Insert a line")) << snap("closed");
}

TEST_F(Session, TheRadiusDialogShowsEachLinesRadiusAndSetsTheOneNamed) {
    EXPECT_EQ(run("ELR{Snap first}2{Tab}{Snap second}0.5{Enter}{Esc}{Esc}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("first"), "Radius [0.3")) << snap("first");
    EXPECT_TRUE(has(snap("second"), "Radius [0.2")) << snap("second");
    EXPECT_EQ(hull.stem_radius[1], 0.5f);
    EXPECT_EQ(hull.stem_radius[0], 0.3f);
}

}  // namespace

namespace {

TEST_F(Session, WithoutADesignTheLineCommandsOpenNothing) {
    EXPECT_EQ(run("EI{Snap insert}R{Snap remove}L{Snap stem}"), 2);
    EXPECT_FALSE(has(snap("insert"), "Line number")) << snap("insert");
    EXPECT_FALSE(has(snap("remove"), "Which line must be removed?")) << snap("remove");
    EXPECT_FALSE(has(snap("stem"), "New stem line")) << snap("stem");
    EXPECT_EQ(hull.total_line_count, 0);
}

}  // namespace
