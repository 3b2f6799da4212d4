// Whole sessions through the Conf menu: writing and reading the configuration, a configuration
// file with a wrong item count, and a graphics mode change that restarts the screen.
#include <cmath>

#include "shell/session.h"
#include "ui/conf_commands.h"
#include "ui/number_format.h"

namespace {

TEST_F(Session, WriteThenReadConfigurationGivesTheSameSettings) {
    // Units ft and tons, written; then m and kg; reading the file back restarts with ft and tons.
    EXPECT_EQ(run("CUO{Enter}WUK{Enter}R", example("planing.hud")), 2);
    ASSERT_TRUE(fs::exists(folder / CONFIGURATION_FILE_NAME));
    EXPECT_EQ(settings.units, 3);
    EXPECT_EQ(configuration_text(settings), file_text(folder / CONFIGURATION_FILE_NAME));
    // The restart drew the screen again, with the design still there.
    EXPECT_EQ(row(screen->frame.text_rows - 2), "HULL: PLANING");
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(Session, AConfigurationWithAWrongItemCountGivesTheDefaults) {
    Settings feet = settings;
    feet.units = 3;
    feet.output_port = "plot.out";
    const std::string good = *configuration_text(feet);
    // The file ends with its number of Run programs: one announced, none there.
    std::string wrong = good;
    ASSERT_EQ(wrong.substr(wrong.size() - 3), "\n0\n");
    wrong.replace(wrong.size() - 2, 1, "1");

    const struct {
        const std::string& text;
        int units;
        const char* port;
    } cases[] = {{good, 3, "plot.out"}, {wrong, 1, "PRN"}};
    for (const auto& c : cases) {
        reset_everything();
        write_file(CONFIGURATION_FILE_NAME, c.text);
        EXPECT_EQ(run(""), 2);  // no hull file: a design brings its own units
        EXPECT_EQ(settings.units, c.units);
        EXPECT_EQ(settings.output_port, c.port);
    }
}

TEST_F(Session, AGraphicsModeChangeRestartsWithTheOtherModesSize) {
    // "&EGA       16 col/350 line": 640 x 350, cells 8 x 14, so 25 text rows.
    EXPECT_EQ(run("CGE{Enter}", example("planing.hud")), 2);
    EXPECT_EQ(settings.graphics_mode, 6);
    EXPECT_EQ(screen->frame.width(), 640);
    EXPECT_EQ(screen->frame.height(), 350);
    EXPECT_EQ(screen->frame.text_rows, 25);
    EXPECT_EQ(row(0), "File  Edit  View  Stat  Drag  Plate Tanks Run   Conf  Help");
    EXPECT_EQ(row(23), "HULL: PLANING");
    EXPECT_EQ(window_depth(), 0);
}

// Conf > Scale factors after View > Top view: the dialog opens at the scale that fits the view's
// width to the page; a wider page keeps the view on it, a narrower one warns of the overflow.
TEST_F(Session, ScaleFactorsShowTheViewsScaleAndSetThePlotWidth) {
    const struct {
        const char* keys;  // typed in the dialog after it opens
        float page_width;
        int16_t page_unit;
        float scale;  // 0: the scale the dialog opened with
        bool warned;
    } cases[] = {
        {"{Tab}420{Enter}", 420.0f, 0, 0.0f, false},   // twice the page at the same scale
        {"{Tab}100{Enter}", 100.0f, 0, 0.0f, true},    // under half the page: overflow
        {"{Tab}10{Alt-I}{Enter}", 10.0f, 1, 0.0f, false},  // 254 mm
        {"1000{Enter}", 210.0f, 0, 1000.0f, false},  // 210 m of hull to the page
        {"{Tab}0{Enter}", 210.0f, 0, 0.0f, false},     // refused: nothing changes
    };
    for (const auto& c : cases) {
        reset_everything();
        EXPECT_EQ(run(std::string("VT{Esc}CS{Snap dialog}") + c.keys + "{Snap after}", example("planing.hud")), 2);
        const double width = std::fabs(double(view_settings.window_x_max) - double(view_settings.window_x_min));
        ASSERT_GT(width, 1.0);  // the top view fitted its window to the hull
        const float shown = float(width * 1000.0 / 210.0);
        const std::string dialog = snap("dialog");
        EXPECT_TRUE(has(dialog, "Scale (true/page)     [" + format_real(shown))) << dialog;
        EXPECT_TRUE(has(dialog, "Width of page         [210")) << dialog;
        EXPECT_EQ(settings.page_width, c.page_width) << c.keys;
        EXPECT_EQ(settings.page_unit, c.page_unit) << c.keys;
        EXPECT_EQ(has(snap("after"), "BEWARE: the view will"), c.warned) << c.keys;
        if (c.page_width == 210.0f && c.scale == 0.0f) {
            EXPECT_TRUE(has(snap("after"), "VALUE OUT OF RANGE")) << c.keys;
            EXPECT_EQ(view_settings.plot_window_width, 0.0f);
            continue;
        }
        const double scale = c.scale > 0.0f ? c.scale : shown;
        const double page_mm = c.page_width * (c.page_unit == 1 ? 25.4 : 1.0);
        // The top view puts larger x on the left, so the plot window runs right to left.
        EXPECT_NEAR(view_settings.plot_window_width, -page_mm * 0.001 * scale, 1e-4 * width) << c.keys;
    }
}

}  // namespace

namespace {

// The hull file keeps the units and the points between sections, so the Conf commands that change
// them change the design and File > eXit asks; the same value chosen again changes nothing.
TEST_F(Session, ConfChangesToWhatTheHullFileKeepsMakeExitAsk) {
    Settings same = settings;  // as planing.hud gives them: m and tonne, 2 points between sections
    same.units = 1;
    same.points_between_sections = 2;
    Settings feet = same;
    feet.units = 3;
    const struct {
        const char* name;
        const Settings* file;  // the configuration file Read configuration reads, if any
        std::string keys;
        int status;            // 0: eXit ended the program; 2: it asked (and was cancelled)
    } cases[] = {
        {"units ft and tons", nullptr, "CUO{Enter}{Esc}", 2},
        {"units unchanged", nullptr, "CUT{Enter}{Esc}", 0},
        {"line detail unchanged", nullptr, "CEL2{Enter}{Esc}{Esc}", 0},
        {"read other units", &feet, "CR", 2},
        {"read the same", &same, "CR", 0},
    };
    for (const auto& c : cases) {
        reset_everything();
        fs::remove(folder / CONFIGURATION_FILE_NAME);
        // Start-up reads the configuration before the hull file, which brings its own values.
        if (c.file) write_file(CONFIGURATION_FILE_NAME, *configuration_text(*c.file));
        EXPECT_EQ(run(c.keys + "FX{Snap exit}{Esc}", example("planing.hud")), c.status) << c.name;
        EXPECT_EQ(hull.design_changed, c.status == 2 ? 1 : 0) << c.name;
        if (c.status == 2) {
            EXPECT_TRUE(has(snap("exit"), "The design has been changed.")) << c.name;
        }
    }
}

}  // namespace
