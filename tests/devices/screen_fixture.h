// A headless screen for device and text tests: program state reset, a host installed, and the
// framebuffer's pixels and text within reach.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "platform/headless_host.h"
#include "ui/key_queue.h"
#include "ui/mouse.h"
#include "views/view_transform.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_view_settings();
        reset_device_for_tests();
        reset_text_cells();
        reset_mouse_for_tests();
        clear_pending_keys();
        install_host(&screen);
    }
    void TearDown() override {
        install_host(nullptr);
        reset_device_for_tests();
    }
    // Selects a screen slot, opens it and loads the role colours.
    void open(int slot) {
        begin_output(slot);
        set_palette();
    }
    Framebuffer& frame() { return screen.frame; }
    uint8_t at(int x, int y) { return screen.frame.pixel(x, y); }
    // The positions of all pixels that are not 0.
    std::set<std::pair<int, int>> lit() {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < frame().height(); ++y)
            for (int x = 0; x < frame().width(); ++x)
                if (at(x, y)) s.insert({x, y});
        return s;
    }
    HeadlessHost screen;
};
