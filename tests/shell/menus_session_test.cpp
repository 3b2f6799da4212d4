// Whole sessions through the menus: walking the bar, pull-downs, F10 and F1, the mouse on the bar,
// and a dialog left with Cancel.
#include "shell/session.h"

namespace {

TEST_F(Session, TheBarIsWalkedWithArrowsAndHotLetters) {
    const struct {
        const char* script;
        const char* shown;  // an item of the pull-down that should be open at the end
    } cases[] = {
        {"F", "save As"},
        {"{Right}{Enter}", "Delete a section"},
        {"{Right}{Right}{Right}{Enter}", "Balance hull"},
        {"{Left}{Enter}", "save As"},  // Left on the first title stays there
        {"s", "Balance hull"},         // lower case
        {"{Alt-T}", "Add tank"},
        {"{Esc}{Esc}C", "Plotter/printer"},   // Escape on the bar does nothing
        {"FQ", "save As"},                     // no hot letter of File: ignored by the pull-down
        {"F{Esc}{Right}{Right}{Enter}", "General orthogonal"},  // the bar remembers File
        {"H{Esc}{Enter}", "Using help"},
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(c.script, example("planing.hud")), 2) << c.script;
        EXPECT_TRUE(has(grid(), c.shown)) << c.script << "\n" << grid();
        EXPECT_EQ(window_depth(), 1) << c.script;
    }
}

TEST_F(Session, EscapeClosesAPullDownAndTheTitleIsNoLongerOpen) {
    EXPECT_EQ(run("F{Esc}", example("planing.hud")), 2);
    EXPECT_FALSE(has(grid(), "save As"));
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(Session, ViewOpensOnlyWithSections) {
    EXPECT_EQ(run("V"), 2);
    EXPECT_FALSE(has(grid(), "General orthogonal"));
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(Session, F10FromADialogInAPullDownReturnsToTheBar) {
    EXPECT_EQ(run("CF{Snap dialog}{F10}{Snap bar}", example("planing.hud")), 2);
    EXPECT_TRUE(has(snap("dialog"), "Name of directory to store files"));
    EXPECT_FALSE(has(snap("bar"), "Name of directory to store files"));
    EXPECT_FALSE(has(snap("bar"), "Plotter/printer"));
    EXPECT_EQ(window_depth(), 0);

    // The Escapes F10 leaves over are spent on the bar, which ignores them.
    reset_everything();
    EXPECT_EQ(run("CEL{F10}H", example("planing.hud")), 2);
    EXPECT_TRUE(has(grid(), "Using help"));
    EXPECT_EQ(window_depth(), 1);
}

TEST_F(Session, F1ShowsTheHelpPageOfTheItemOrField) {
    const struct {
        const char* script;
        const char* page;  // the page's first line, from data/help
    } cases[] = {
        {"{F1}{Snap help}", "FILE MENU"},
        {"F{F1}{Snap help}", "NEW"},
        {"F{Down}{F1}{Snap help}", "OPEN"},
        {"F{Down}#;{Snap help}", "OPEN"},  // '#' and ';' (scan code 59) is F1
        {"CP{F1}{Snap help}", "TEXT OUTPUT"},
        {"CP{Tab}{F1}{Snap help}", "GRAPHICS OUTPUT"},
        {"CD{F1}{Snap help}", "SPECIFIC GRAVITY"},  // the prompt's one field
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(std::string(c.script) + "{Esc}", example("planing.hud")), 2) << c.script;
        const std::string page = snap("help");
        EXPECT_TRUE(has(page, c.page)) << c.script << "\n" << page;
        EXPECT_TRUE(has(page, "Press any key to proceed")) << c.script;
        EXPECT_FALSE(has(grid(), "Press any key to proceed")) << "the page stays after a key: " << c.script;
    }
}

TEST_F(Session, AClickOnAMenuBarTitleOpensItEvenFromADialog) {
    Settings with_mouse = settings;
    with_mouse.mouse = 1;
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_mouse));
    // Titles are six cells of eight pixels: x = 100 is in the third (View), 150 in the fourth.
    EXPECT_EQ(run("{Click 100 5}", example("planing.hud")), 2);
    EXPECT_TRUE(has(grid(), "General orthogonal"));

    reset_everything();
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(with_mouse));
    EXPECT_EQ(run("CF{Click 150 5}", example("planing.hud")), 2);
    EXPECT_TRUE(has(grid(), "Balance hull"));
    EXPECT_FALSE(has(grid(), "Name of directory"));
    EXPECT_EQ(window_depth(), 1);
}

TEST_F(Session, ACancelledDialogKeepsTheFieldsCompletedBeforeIt) {
    // Units: the hot letter P chooses "ft and Pounds" and stays in the list; Escape cancels.
    EXPECT_EQ(run("CUP{Esc}L{Snap list}", example("planing.hud")), 2);
    EXPECT_EQ(settings.units, 2);
    EXPECT_TRUE(has(snap("list"), "Units used are: ft and lb"));
}

TEST_F(Session, ListConfigurationShowsChangedUnitsAndDensity) {
    EXPECT_EQ(run("CUK{Enter}D1{Enter}L{Snap list}", example("planing.hud")), 2);
    const std::string list = snap("list");
    EXPECT_TRUE(has(list, "NAVILUNE 6 for Linux")) << list;
    EXPECT_TRUE(has(list, "Units used are: m and kg")) << list;
    EXPECT_TRUE(has(list, "Water specific gravity is:  1.0000")) << list;
    EXPECT_EQ(settings.water_density[0], 1000.0f);
}

}  // namespace
