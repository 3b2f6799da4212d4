// The shell's screens pixel for pixel: the opening screen, a pull-down, a dialog and a dialog with
// the focus on its options, on the 640 x 480 16-colour screen and on the 640 x 480 two-colour
// screen.
#include "shell/session.h"

#include "devices/golden.h"

namespace {

struct GoldenCase {
    int mode;
    const char* script;
    const char* name;
};

class GoldenScreens : public Session {
protected:
    void use_graphics_mode(int mode) {
        Settings chosen = settings;
        chosen.graphics_mode = int16_t(mode);
        write_file(CONFIGURATION_FILE_NAME, *configuration_text(chosen));
    }
};

TEST_F(GoldenScreens, MatchTheirImages) {
    const GoldenCase cases[] = {
        {7, "", "shell_opening_16_colour"},
        {7, "C{Down}{Down}", "shell_pull_down_16_colour"},
        {7, "CP", "shell_dialog_16_colour"},
        {4, "", "shell_opening_2_colour"},
        {4, "C{Down}{Down}", "shell_pull_down_2_colour"},
        {4, "CP", "shell_dialog_2_colour"},
        // The focus on the options, two below the current choice.
        {7, "CP{Tab}{Tab}{Down}{Down}", "shell_dialog_option_focus_16_colour"},
        {4, "CP{Tab}{Tab}{Down}{Down}", "shell_dialog_option_focus_2_colour"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        use_graphics_mode(c.mode);
        EXPECT_EQ(run(c.script, example("planing.hud")), 2);
        EXPECT_EQ(current_device.slot, c.mode);
        expect_golden(screen->frame, c.name);
    }
}

// Screens whose text must keep inside the drawing area's frame, and a new hull's plan: the three
// statics pages of the planing hull, the hull-file chooser over a folder of the example hulls, the
// plan of a new hull with the offered dimensions, plain and with its sections numbered.
TEST_F(GoldenScreens, FramedTextAndTheNewHullsPlanMatchTheirImages) {
    // The listing's heading shows the folder's tail: a folder named for this test, not the run.
    const fs::path hulls = folder / "hulls";
    fs::create_directories(hulls);
    for (const char* name : {"planing.hud", "sailer.hud", "trawler.hud"}) fs::copy_file(example(name), hulls / name);
    const struct {
        const char *script, *hull, *name;
    } cases[] = {
        {"SE{Wait 400}G", "planing.hud", "stat_planing_general_page"},
        {"SE{Wait 400}F", "planing.hud", "stat_planing_form_page"},
        {"SE{Wait 400}C", "planing.hud", "stat_planing_centres_page"},
        {"FO", "", "file_open_chooser"},
        {"FN{Enter}{Esc}VT", "", "view_new_hull_top"},
        {"FN{Enter}{Esc}VO{Alt-U}Y{Enter}T", "", "view_new_hull_top_numbered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        Settings chosen = settings;
        chosen.hull_directory = hulls.string();
        write_file(CONFIGURATION_FILE_NAME, *configuration_text(chosen));
        EXPECT_EQ(run(c.script, *c.hull ? example(c.hull) : std::string()), 2);
        expect_golden(screen->frame, c.name);
    }
}

}  // namespace
