// What a new user meets first, through the program: the mouse on without a configuration, the
// perspective eye at the bow quarter until the user places it, the units that Conf only renames.
#include "shell/session.h"
#include "ui/conf_commands.h"

namespace {

TEST_F(Session, TheMouseIsOnUnlessTheConfigurationTurnsItOff) {
    EXPECT_EQ(run("", example("planing.hud")), 2);
    EXPECT_EQ(settings.mouse, 1) << "no navilune.cfg";
    EXPECT_TRUE(mouse_present());

    reset_everything();
    Settings off = settings;
    off.mouse = 0;
    write_file(CONFIGURATION_FILE_NAME, *configuration_text(off));
    EXPECT_EQ(run("", example("planing.hud")), 2);
    EXPECT_EQ(settings.mouse, 0);
    EXPECT_FALSE(mouse_present());
}

TEST_F(Session, PerspectivesStartFromTheBowQuarterUntilTheUserPlacesTheEye) {
    // The viewing position offered for the example: 30 degrees, a quarter and three lengths of
    // the hull (its sections span 9 m).
    EXPECT_EQ(run("VV{Snap first}", example("planing.hud")), 2);
    const std::string first = snap("first");
    EXPECT_TRUE(has(first, "Azimuth [30")) << first;
    EXPECT_TRUE(has(first, "Y-pos'n [2.25")) << first;
    EXPECT_TRUE(has(first, "Z-pos'n [27")) << first;

    // Placed by the user, the eye stays where it is when another hull is opened.
    reset_everything();
    fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    EXPECT_EQ(run("VV10{Tab}2{Tab}50{Enter}{Esc}FOtrawler{Enter}{Esc}VV{Snap kept}", example("planing.hud")), 2);
    const std::string kept = snap("kept");
    EXPECT_TRUE(has(kept, "Azimuth [10")) << kept;
    EXPECT_TRUE(has(kept, "Z-pos'n [50")) << kept;
}

TEST_F(Session, ConfUnitsSaysTheNumbersAreNotConverted) {
    EXPECT_EQ(run("CUP{Enter}{Snap said}", example("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("said"), "Only the unit names change:")) << snap("said");
    EXPECT_TRUE(has(snap("said"), "Edit > Units conversion")) << snap("said");
    EXPECT_EQ(settings.units, 2);
    EXPECT_EQ(hull.design_changed, 1);

    reset_everything();
    EXPECT_EQ(run("CU{Enter}{Snap same}", example("trawler.hud")), 2);  // the units it had
    EXPECT_FALSE(has(snap("same"), "Only the unit names change:")) << snap("same");
    EXPECT_EQ(hull.design_changed, 0);
}

}  // namespace
