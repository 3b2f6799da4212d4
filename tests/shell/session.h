// A whole program run as a test: a key script played on the headless host, in a folder of its
// own (the current folder for the run, where navilune.cfg and the snapshots go), with the help
// files the build made.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/config_file.h"
#include "core/far_memory.h"
#include "core/hull.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "devices/golden.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "core/hull_file.h"
#include "editing/commands/partial_line_command.h"
#include "editing/commands/remembered_values.h"
#include "editing/commands/smoothing_graphs.h"
#include "editing/commands/transform_commands.h"
#include "hydrostatics/commands/stat_commands.h"
#include "platform/headless_host.h"
#include "plates/commands/plate_plot.h"
#include "plates/plate_settings.h"
#include "resistance/commands/drag_commands.h"
#include "stringers/commands/stringer_commands.h"
#include "stringers/stringer_layout.h"
#include "tanks/commands/tank_commands.h"
#include "platform/key_script.h"
#include "support/program_reset.h"
#include "ui/command_ui.h"
#include "ui/help_file.h"
#include "ui/key_reader.h"
#include "ui/main_loop.h"
#include "ui/mouse.h"
#include "ui/window_stack.h"
#include "views/commands/animation_command.h"
#include "views/shading_settings.h"
#include "views/last_view.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace fs = std::filesystem;

class Session : public ::testing::Test {
protected:
    void SetUp() override {
        reset_everything();
        folder = fs::temp_directory_path() /
                 ("navilune_session_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        old_folder = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(old_folder);
        fs::remove_all(folder);
        reset_everything();
    }

    static void reset_everything() { reset_program_for_tests(); }

    // The folder the build puts the help files in, beside the executable.
    static fs::path help_folder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app"; }
    static std::string example(const std::string& name) { return std::string(NAVILUNE_EXAMPLES) + "/" + name; }

    // Runs the program on the script (and the hull file, when given); the exit status.
    int run(const std::string& script, const std::string& hull_file = "", bool with_help = true) {
        KeyScript parsed = parse_key_script(script);
        EXPECT_TRUE(parsed.ok) << parsed.error;
        screen = std::make_unique<HeadlessHost>(std::move(parsed.events));
        screen->snapshot_folder = folder.string();
        ProgramOptions options{hull_file, {folder}};
        if (with_help) options.data_folders.push_back(help_folder());
        return run_program(*screen, options);
    }

    // A hull file's text as the program writes it, the file being loaded for it (the design a
    // command's undo must give back).
    static std::string loaded_text(const std::string& path) {
        EXPECT_TRUE(load_hull_file(path).ok);
        return write_hull_text();
    }

    // The screen's text when the program stopped, one line per row.
    std::string grid() const { return screen->frame.text_grid(); }
    std::string row(int r) const { return screen->frame.text_line(r); }
    // The text grid a {Snap NAME} wrote.
    std::string snap(const std::string& name) const {
        std::ifstream in(folder / (name + ".txt"));
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
    // The drawing area inside its frame, where the drawings are (the pull-downs and the status
    // line stay outside it).
    static PixelArea drawing_area() {
        const DeviceState& d = current_device;
        return {d.area_left + 1, d.area_top + 1, d.area_right - 1, d.area_bottom - 1};
    }
    // The whole content of a file, as bytes.
    static std::string file_text(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void write_file(const std::string& name, const std::string& text) const {
        std::ofstream out(folder / name, std::ios::binary);
        out << text;
    }

    fs::path folder, old_folder;
    std::unique_ptr<HeadlessHost> screen;
};
