// Drawing on a hard-copy device in a test: a small figure of known lines, an example hull's
// general arrangement or a variables plot, and the bytes the device wrote; and the independent
// readers (ghostscript, hp2xx, python's XML parser) run on them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "tests/devices/pbm_reader.h"
#include "devices/hardcopy/hard_copy_output.h"
#include "devices/text_cells.h"
#include "hydrostatics/commands/stat_commands.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/statics_variables.h"
#include "platform/headless_host.h"
#include "platform/process.h"
#include "ui/command_ui.h"
#include "views/commands/view_commands.h"
#include "views/drawing_context.h"
#include "views/last_view.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace fs = std::filesystem;

// One line of the figure, in device units (x right, y up from the page's bottom).
struct FigureLine {
    float x0, y0, x1, y1;
};

class HardCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_view_settings();
        reset_device_for_tests();
        reset_text_cells();
        reset_hull_for_tests();
        create_hull_arrays();
        reset_view_options();
        reset_float_condition();
        reset_last_view();
        reset_drawing_context();
        reset_stat_commands_for_tests();
        reset_command_ui_for_tests();
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
        install_host(&screen);
        folder = fs::temp_directory_path() /
                 ("navilune_hardcopy_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        install_host(nullptr);
        reset_device_for_tests();
        reset_view_settings();
        reset_command_ui_for_tests();
        reset_hull_for_tests();
        fs::remove_all(folder);
    }

    // Opens the slot in hard copy, runs the drawing and closes it; the device's output.
    static std::string draw_on(int slot, const std::function<void()>& drawing) {
        view_settings.hard_copy = true;
        EXPECT_EQ(begin_output(slot), 1);
        drawing();
        current_device.ops.close();
        view_settings.hard_copy = false;
        return hard_copy_output();
    }

    // The figure's lines in world co-ordinates equal to device units: the window is the device.
    // Role 2 (the sections) draws solid lines on paper; role 1 would be dotted.
    static void draw_figure(const std::vector<FigureLine>& lines, int role = 2) {
        const DeviceState& d = current_device;
        set_window(0.0f, float(d.width), 0.0f, float(d.height));
        set_horizontal_range(0.0f, float(d.width));
        set_vertical_range(0.0f, float(d.height));
        clear_drawing_area();
        d.ops.set_colour(role);
        for (const FigureLine& l : lines) {
            d.ops.pen_up();
            d.ops.draw_to(l.x0, l.y0);
            d.ops.draw_to(l.x1, l.y1);
        }
    }

    static void load_example(const std::string& name) {
        const HullFileResult r = load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name + ".hud");
        ASSERT_TRUE(r.ok) << r.message;
    }

    // A variables plot of made-up points, as the Stat menu keeps them, drawn again.
    static void variables_plot() {
        variables_plot_state.request.x = statics_variable::HEEL;
        variables_plot_state.request.y = statics_variable::GZ;
        variables_plot_state.points.xs = {0.0f, 10.0f, 20.0f, 30.0f, 40.0f};
        variables_plot_state.points.ys = {0.0f, 0.12f, 0.21f, 0.24f, 0.18f};
        stat_variables_plot();
    }

    fs::path write(const std::string& name, const std::string& bytes) const {
        const fs::path p = folder / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs an independent reader; its outcome (a reader that is missing fails the test).
    static ProcessOutcome run_reader(const std::vector<std::string>& argv) {
        ProcessOutcome o = spawn_process_runner().run(argv);
        EXPECT_NE(o.kind, ProcessOutcome::Kind::not_started) << argv[0] << " is missing: scripts/install-deps installs it";
        return o;
    }

    HeadlessHost screen;
    fs::path folder;
    std::vector<std::string> messages;
};
