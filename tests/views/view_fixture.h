// A headless 640 x 480 16-colour screen with an example hull loaded, for the view tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hull.h"
#include "core/hull_file.h"
#include "hydrostatics/commands/opening_condition.h"
#include "devices/screen_fixture.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "views/drawing_context.h"
#include "views/last_view.h"
#include "views/view_options.h"

class ViewTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reset_hull_for_tests();
        create_hull_arrays();
        reset_view_options();
        reset_float_condition();
        reset_last_view();
        reset_drawing_context();
        reset_command_ui_for_tests();
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
    }
    void TearDown() override {
        reset_command_ui_for_tests();
        ScreenTest::TearDown();
        reset_hull_for_tests();
    }
    // Loads examples/NAME.hud floating as the program opens it (balanced to its displacement) and
    // opens the 16-colour 640 x 480 screen with its drawing area.
    void load_example(const std::string& name) {
        const HullFileResult r = load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name + ".hud");
        ASSERT_TRUE(r.ok) << r.message;
        float_opened_hull();
        open(VGA_16_SLOT);
        clear_drawing_area();
    }
    std::vector<std::string> messages;
};
