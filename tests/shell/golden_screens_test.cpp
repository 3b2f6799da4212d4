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

}  // namespace
