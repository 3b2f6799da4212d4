// The menu and dialog engine on the headless screen, driven by a key script, without the main
// loop around it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "core/far_memory.h"
#include "core/hull.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "platform/headless_host.h"
#include "platform/key_script.h"
#include "ui/command_ui.h"
#include "ui/help_file.h"
#include "ui/host_key_source.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"
#include "ui/main_loop.h"
#include "ui/mouse.h"
#include "ui/window_stack.h"
#include "views/view_transform.h"

class EngineTest : public ::testing::Test {
protected:
    static constexpr int SCRIPT_RAN_OUT = -99;

    void SetUp() override {
        reset();
        snaps = std::filesystem::temp_directory_path() /
                ("navilune_engine_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(snaps);
    }
    void TearDown() override {
        reset();
        install_host(nullptr);
        std::filesystem::remove_all(snaps);
    }
    static void reset() {
        reset_shell_for_tests();
        reset_hull_for_tests();
        reset_settings();
        reset_view_settings();
        reset_device_for_tests();
        reset_text_cells();
        reset_mouse_for_tests();
        reset_key_reader_for_tests();
        reset_help_files_for_tests();
        reset_command_ui_for_tests();
        restart_flag = false;
    }

    // A fresh 640 x 480 16-colour screen whose keys come from the script.
    void play(const std::string& script, bool with_mouse = false) {
        KeyScript parsed = parse_key_script(script);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        screen = std::make_unique<HeadlessHost>(std::move(parsed.events));
        screen->snapshot_folder = snaps.string();
        install_host(screen.get());
        use_host_keys();
        reset_key_reader_for_tests();
        use_host_keys();
        begin_output(VGA_16_SLOT);
        set_palette();
        clear_window_stack();
        settings.mouse = with_mouse ? 1 : 0;
        if (with_mouse) mouse_init();
    }

    // What f returns, or SCRIPT_RAN_OUT when the script ended while it waited for a key.
    template <class F>
    static int until_script_ends(F f) {
        try {
            return f();
        } catch (const HostExit&) {
            return SCRIPT_RAN_OUT;
        }
    }

    std::string row(int r) const { return screen->frame.text_line(r); }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // The script text of a click in the middle of a text cell.
    static std::string click(int column, int line) {
        return "{Click " + std::to_string(column * 8 + 4) + " " + std::to_string(line * 16 + 8) + "}";
    }

    // The text grid a {Snap NAME} of the script wrote.
    std::string snap(const std::string& name) const {
        std::ifstream in(snaps / (name + ".txt"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::unique_ptr<HeadlessHost> screen;
    std::filesystem::path snaps;
};
