// File, Conf and Help commands run against a scripted dialog engine in place of the screen.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include "core/config_file.h"
#include "core/far_memory.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "ui/command_tree.h"
#include "ui/command_ui.h"
#include "ui/conf_commands.h"
#include "ui/file_commands.h"
#include "ui/help_commands.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the user at the dialogs: each answer edits the fields and gives OK (1) or Cancel.
using Answer = std::function<int(std::span<const DialogField>)>;

// Each test gets its own temporary folder, and the screen is replaced by the collectors and the
// scripted answers below.
class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        reset_command_ui_for_tests();
        reset_key_queue_for_tests();
        restart_flag = false;
        // The folder name joins the process id and the test name, so concurrent runs and different
        // tests never share one. Any leftover folder is removed first.
        folder = fs::temp_directory_path() /
                 ("navilune_cmd_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
        // Each dialog must bind its fields to its layout. Its first text is a position code such
        // as "2505", recorded in `positions`. Answers are used up in order, and once none remain
        // the dialog returns 0, as Cancel would.
        command_ui.dialog = [this](const DialogBox& box, std::span<const DialogField> fields) {
            const DialogBinding binding = bind_dialog(box, fields);
            EXPECT_TRUE(binding.layout) << box.texts[0] << ": " << binding.problem;
            positions.push_back(box.texts[0]);
            boxes.push_back(box);
            if (answers.empty()) return 0;
            const Answer answer = answers.front();
            answers.erase(answers.begin());
            return answer(fields);
        };
    }
    void TearDown() override {
        fs::remove_all(folder);
        reset_command_ui_for_tests();
        reset_key_queue_for_tests();
        // Restored because some tests point the configuration at the temporary folder.
        configuration_path = CONFIGURATION_FILE_NAME;
        restart_flag = false;
        reset_hull_for_tests();
    }

    static Answer ok() {
        return [](std::span<const DialogField>) { return 1; };
    }
    static Answer cancel() {
        return [](std::span<const DialogField>) { return 0; };
    }
    // This writes through the field's int16_t target. If the field holds another type, std::get
    // throws bad_variant_access.
    static Answer set_integer(std::size_t field, int16_t value) {
        return [=](std::span<const DialogField> f) {
            *std::get<int16_t*>(f[field].target) = value;
            return 1;
        };
    }
    static Answer set_real(std::size_t field, float value) {
        return [=](std::span<const DialogField> f) {
            *std::get<float*>(f[field].target) = value;
            return 1;
        };
    }

    // Loads the example hull from the folder named by NAVILUNE_EXAMPLES, failing the test if it
    // does not load.
    void load_example() { ASSERT_TRUE(load_hull_file(fs::path(NAVILUNE_EXAMPLES) / "planing.hud").ok); }

    // The file is read in binary, so a byte-for-byte comparison with the hull text is exact.
    static std::string slurp(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path folder;
    std::vector<Answer> answers;
    std::vector<std::string> messages, positions;
    std::vector<DialogBox> boxes;
};

TEST_F(CommandsTest, EveryConfDialogMatchesItsFieldsAndCancelChangesNothing) {
    const Settings before = settings;
    // No answers are queued, so every dialog is cancelled. Its position code is still recorded, in
    // call order.
    for (CommandHandler h : {conf_plotter_printer, conf_font_size, conf_file_directory, conf_water_density,
                             conf_x_direction, conf_z_direction, conf_colours, conf_graphics_mode, conf_mouse_motion,
                             conf_line_detail, conf_section_detail})
        h();
    EXPECT_EQ(positions, (std::vector<std::string>{"2505", "0105", "0106", "0108", "0109", "0110", "0111", "0112",
                                                   "0216", "0215", "0217"}));
    // Comparing the whole configuration text catches a change to any setting.
    EXPECT_EQ(configuration_text(settings), configuration_text(before));
    EXPECT_FALSE(restart_flag);
    EXPECT_EQ(hull.design_changed, 0);
}

TEST_F(CommandsTest, PlotterKeepsTextsLeftBlankAndMapsTheOptionToTheDevice) {
    settings.text_device = "report.txt";
    // A text of only blanks leaves text_device as it was. Option 11 sets output device 21.
    answers = {[](std::span<const DialogField> f) {
        *std::get<std::string*>(f[0].target) = "   ";
        *std::get<std::string*>(f[1].target) = "plot.dxf";
        *std::get<int16_t*>(f[2].target) = 11;
        return 1;
    }};
    conf_plotter_printer();
    EXPECT_EQ(settings.text_device, "report.txt");
    EXPECT_EQ(settings.output_port, "plot.dxf");
    EXPECT_EQ(settings.output_device, 21);

    // Option 0 maps to device 10, and the port is kept.
    answers = {set_integer(2, 0)};
    conf_plotter_printer();
    EXPECT_EQ(settings.output_device, 10);  // "&NONE"
    EXPECT_EQ(settings.output_port, "plot.dxf");
}

TEST_F(CommandsTest, ExtraDrawingPointsAreCheckedAndClamped) {
    // 8 is refused: the setting stays 0 and the design is not marked changed. 7 is accepted and
    // marks the design changed.
    answers = {set_integer(0, 8)};
    conf_line_detail();
    EXPECT_EQ(settings.points_between_sections, 0);
    EXPECT_EQ(hull.design_changed, 0);

    answers = {set_integer(0, 7)};
    conf_line_detail();
    EXPECT_EQ(settings.points_between_sections, 7);
    EXPECT_EQ(hull.design_changed, 1);

    load_example();
    // 50 is clamped down to 40 and −3 up to 0. The girth point count is recomputed from the line
    // count.
    answers = {set_integer(0, 50), set_integer(0, -3)};
    conf_section_detail();
    EXPECT_EQ(settings.points_between_lines, 40);
    EXPECT_EQ(hull.girth_point_count, girth_points_for(hull.total_line_count));
    conf_section_detail();
    EXPECT_EQ(settings.points_between_lines, 0);
}

TEST_F(CommandsTest, ColoursOutsideThePaletteAreRefused) {
    const auto before = settings.colours;
    // Field 9 set to 64 is refused as a whole. Nothing changes, one message is shown and no
    // palette update is queued.
    answers = {set_integer(9, 64)};
    conf_colours();
    EXPECT_EQ(settings.colours, before);
    EXPECT_EQ(messages, std::vector<std::string>{VALUE_OUT_OF_RANGE});
    EXPECT_FALSE(settings.palette_update_pending);

    // Fields map to colour slots that are not in the same order: field 0 → slot 0, field 8 → slot
    // 11, field 9 → slot 12.
    answers = {[](std::span<const DialogField> f) {
        *std::get<int16_t*>(f[0].target) = 1;   // background
        *std::get<int16_t*>(f[8].target) = 2;   // borders/cursor
        *std::get<int16_t*>(f[9].target) = 3;   // text highlight
        return 1;
    }};
    conf_colours();
    EXPECT_EQ(settings.colours[0], 1);
    EXPECT_EQ(settings.colours[11], 2);
    EXPECT_EQ(settings.colours[12], 3);
    EXPECT_EQ(settings.colours[8], before[8]);
    EXPECT_TRUE(settings.palette_update_pending);
}

TEST_F(CommandsTest, DensityOfWaterMustBePositive) {
    // The first call gives 0.0, which is refused with a message and leaves 1.025. The second gives
    // 1.0, from which the stored densities are derived: 1000 and 62.5.
    answers = {set_real(0, 0.0f), set_real(0, 1.0f)};
    conf_water_density();
    EXPECT_EQ(settings.water_specific_gravity, 1.025f);
    EXPECT_EQ(messages, std::vector<std::string>{VALUE_OUT_OF_RANGE});
    conf_water_density();
    EXPECT_EQ(settings.water_density[0], 1000.0f);
    EXPECT_EQ(settings.water_density[2], 62.5f);
    EXPECT_EQ(boxes.back().texts[1], "Enter new value [        ]");
}

TEST_F(CommandsTest, DirectionsUnitsAndGraphicsMode) {
    // Option 0 flips each axis sign to −1. A units change does not request a restart, but a
    // graphics mode change does.
    answers = {set_integer(0, 0), set_integer(0, 0), set_integer(0, 3), set_integer(0, 7)};
    conf_x_direction();
    EXPECT_EQ(settings.x_direction, -1.0f);
    conf_z_direction();
    EXPECT_EQ(settings.z_sign, -1.0f);
    conf_units();
    EXPECT_EQ(settings.units, 3);
    EXPECT_FALSE(restart_flag);
    conf_graphics_mode();
    EXPECT_EQ(settings.graphics_mode, 7);
    EXPECT_TRUE(restart_flag);
}

TEST_F(CommandsTest, MouseSwitchClosesItsSubMenuAndMotionRefusesTinyFactors) {
    int applied = 0;
    command_ui.apply_mouse_settings = [&] { ++applied; };
    settings.mouse = 0;
    // Switching the mouse queues an Escape key to close the mouse sub-menu. Any non-zero setting,
    // such as 2, switches it off.
    conf_mouse_switch();
    EXPECT_EQ(settings.mouse, 1);
    EXPECT_EQ(take_pending_key(), KEY_ESCAPE);
    settings.mouse = 2;
    conf_mouse_switch();
    EXPECT_EQ(settings.mouse, 0);
    EXPECT_EQ(applied, 2);

    // 0.0004 is refused and leaves the factor at 1.0. Each accepted change, and each switch,
    // applies the mouse settings once, for 3 in all.
    answers = {set_real(0, 0.0004f), set_real(0, 2.0f)};
    conf_mouse_motion();
    EXPECT_EQ(settings.mouse_speed, 1.0f);
    conf_mouse_motion();
    EXPECT_EQ(settings.mouse_speed, 2.0f);
    EXPECT_EQ(applied, 3);
}

TEST_F(CommandsTest, FileDirectoryIsCreatedOnRequestAndFilesAreRefused) {
    const fs::path file = folder / "a file";
    std::ofstream(file) << "x";
    const fs::path fresh = folder / "hulls";
    const auto set_name = [](std::string name) {
        return [name](std::span<const DialogField> f) {
            *std::get<std::string*>(f[0].target) = name;
            return 1;
        };
    };
    // The answers are used across three calls. Call one names a file, which is refused. Call two
    // names a new folder and then cancels the creation question. Call three names it again and
    // confirms.
    answers = {set_name(file.string()), set_name(fresh.string()), cancel(), set_name(fresh.string()), ok()};
    conf_file_directory();
    EXPECT_EQ(messages, std::vector<std::string>{NOT_A_DIRECTORY});
    EXPECT_EQ(settings.hull_directory, "");
    conf_file_directory();  // the question is cancelled
    EXPECT_FALSE(fs::exists(fresh));
    conf_file_directory();
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_EQ(settings.hull_directory, fresh.string());
}

TEST_F(CommandsTest, ListingShowsTheSettings) {
    settings.units = 0;
    settings.water_specific_gravity = 1.0f;
    settings.z_sign = -1.0f;
    settings.output_device = 21;
    // The listing is built directly, without opening a dialog.
    const DialogBox listing = configuration_listing();
    EXPECT_EQ(listing.texts[0], "2505");
    EXPECT_EQ(listing.texts[1], "NAVILUNE 6 for Linux");
    EXPECT_EQ(listing.texts[2], "Graphics device is: DXF file");
    EXPECT_EQ(listing.texts[4], "Y/X scale factor is: 1.000");
    EXPECT_EQ(listing.texts[6], "Units used are: m and kg");
    EXPECT_EQ(listing.texts[8], "Vertical co-ordinate increases: upwards");
    EXPECT_EQ(listing.texts[9], "Stem points to right");
    EXPECT_EQ(listing.texts[10], "Water specific gravity is:  1.0000   ");
    EXPECT_EQ(listing.texts[11], "Mouse is present");  // on unless the configuration turns it off
    EXPECT_EQ(listing.texts[12], "Mouse speed factor 1.000");
    // The listing binds with no fields, since it only shows text.
    EXPECT_TRUE(bind_dialog(listing, {}).layout);
}

TEST_F(CommandsTest, WriteThenReadConfigurationGivesTheSameSettingsAndRestarts) {
    configuration_path = folder / "navilune.cfg";
    settings.units = 2;
    settings.water_specific_gravity = 1.0f;
    conf_write_configuration();
    EXPECT_TRUE(messages.empty());
    // The settings are reset so that the values read back can only have come from the file.
    // Reading the configuration requests a restart.
    reset_settings();
    conf_read_configuration();
    EXPECT_EQ(settings.units, 2);
    EXPECT_EQ(settings.water_density[2], 62.5f);
    EXPECT_TRUE(restart_flag);

    // Writing into a folder that does not exist reports CONFIG_OPEN_ERROR.
    configuration_path = folder / "missing folder" / "navilune.cfg";
    conf_write_configuration();
    EXPECT_EQ(messages, std::vector<std::string>{CONFIG_OPEN_ERROR});
}

TEST_F(CommandsTest, SaveWithNoCurrentFileAsksForAName) {
    load_example();
    hull.hull_path.clear();
    settings.hull_directory = folder.string();
    int asked = 0;
    // With no current path, the name is asked for once. ".hud" is added in the hull directory, and
    // the hull name becomes the upper-cased name.
    command_ui.choose_save_name = [&] {
        ++asked;
        return std::string("trial");
    };
    file_save();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fs::exists(folder / "trial.hud"));
    EXPECT_EQ(hull.hull_path, (folder / "trial.hud").string());
    EXPECT_EQ(hull.hull_name, "TRIAL");
    EXPECT_TRUE(positions.empty()) << "no question for a new file";

    hull.design_changed = 1;
    // The new path is now current, so saving again asks no name and clears design_changed.
    file_save();  // the current file now: no name asked
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(hull.design_changed, 0);
}

TEST_F(CommandsTest, SaveAsAsksBeforeWritingOverAFile) {
    load_example();
    const fs::path existing = folder / "old.hud";
    std::ofstream(existing) << "keep me";
    command_ui.choose_save_name = [&] { return existing.string(); };
    // Cancelling the overwrite question leaves the old file's bytes intact.
    answers = {cancel()};
    file_save_as();
    EXPECT_EQ(slurp(existing), "keep me");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts, overwrite_confirmation().texts);

    answers = {ok()};
    file_save_as();
    EXPECT_EQ(slurp(existing), write_hull_text());

    // A name of blanks ends the command before the overwrite question, so no second box appears.
    command_ui.choose_save_name = [] { return std::string("  "); };
    file_save_as();  // a blank name ends the command
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(CommandsTest, SaveReportsAFailure) {
    load_example();
    // Writing into a missing folder fails and reports CANNOT_WRITE_FILE.
    hull.hull_path = (folder / "no such folder" / "x.hud").string();
    file_save();
    EXPECT_EQ(messages, std::vector<std::string>{CANNOT_WRITE_FILE});
}

TEST_F(CommandsTest, ExitAsksOnlyWhenTheDesignChanged) {
    std::vector<int> exits;
    command_ui.exit_program = [&](int status) { exits.push_back(status); };
    // An unchanged design exits at once with status 0 and shows no dialog.
    file_exit();
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_TRUE(boxes.empty());

    hull.design_changed = 1;
    // A changed design asks first. Cancel keeps the program running, and OK exits with status 0.
    answers = {cancel(), ok()};
    file_exit();
    EXPECT_EQ(exits.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].texts,
              (std::vector<std::string>{"0115", "The design has been changed.", "       Are you sure?", ""}));
    file_exit();
    EXPECT_EQ(exits, (std::vector<int>{0, 0}));
}

TEST_F(CommandsTest, HullPathForName) {
    settings.hull_directory = "/data/hulls";
    // ".hud" is added only when the name has no such extension. An upper-case ".HUD" counts and is
    // kept as typed. An absolute name ignores the hull directory.
    EXPECT_EQ(hull_path_for_name("trawler"), fs::path("/data/hulls/trawler.hud"));
    EXPECT_EQ(hull_path_for_name("trawler.HUD"), fs::path("/data/hulls/trawler.HUD"));
    EXPECT_EQ(hull_path_for_name("/tmp/x"), fs::path("/tmp/x.hud"));
    settings.hull_directory.clear();
    EXPECT_EQ(hull_path_for_name("x"), fs::path("x.hud"));
}

TEST_F(CommandsTest, HelpMenuTexts) {
    reset_far_memory();
    // A budget of 512 × 1024 bytes is shown as "512K".
    set_memory_budget(512 * 1024);
    EXPECT_EQ(memory_free_text(), "Memory free is  512K");
    std::vector<std::string> waited;
    command_ui.message_wait = [&](const std::string& text) { waited.push_back(text); };
    help_using();
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(waited[0],
              "To access the Navilune help system:\n \n- select the menu or dialog box item for which\n"
              "  help is required,\n- press function key F1\n \nContext-sensitive on-line help is available to\n"
              "three levels of the program's menu and dialog\nbox system.");
}

}  // namespace
