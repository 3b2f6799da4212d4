// A headless 640 x 480 screen with the Stat commands' state reset, scripted popups and dialogs,
// and the text grid within reach.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/hull.h"
#include "devices/screen_fixture.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"
#include "hydrostatics/commands/stat_commands.h"
#include "ui/command_ui.h"
#include "ui/key_reader.h"

class StatTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reset_hull_for_tests();
        reset_float_condition();
        reset_hull_statics();
        reset_stat_commands_for_tests();
        reset_command_ui_for_tests();
        reset_key_reader_for_tests();
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
        command_ui.dialog = [this](const DialogBox& box, std::span<const DialogField> fields) {
            const DialogBinding binding = bind_dialog(box, fields);
            EXPECT_TRUE(binding.layout) << box.texts[0] << ": " << binding.problem;
            dialogs.push_back(box.texts[0]);
            if (answers.empty()) return 0;
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer(fields);
        };
        // The summary popup: each call first keeps the page the last choice wrote, then gives
        // the next scripted choice (-1, leaving the popup, when none is left).
        command_ui.popup_choice = [this](const MenuItems& items, int, int, int) {
            popup_items = items;
            if (popups > 0) pages.push_back(text_rows());
            ++popups;
            if (choices.empty()) return -1;
            const int c = choices.front();
            choices.erase(choices.begin());
            return c;
        };
    }
    void TearDown() override {
        reset_command_ui_for_tests();
        reset_key_reader_for_tests();
        ScreenTest::TearDown();
        reset_hull_for_tests();
    }
    void open_screen() {
        open(VGA_16_SLOT);
        clear_drawing_area();
    }
    // The text grid, one string per row, trailing blanks removed.
    std::vector<std::string> text_rows() {
        std::vector<std::string> rows;
        for (int r = 0; r < frame().text_rows; ++r) rows.push_back(frame().text_line(r));
        return rows;
    }

    using Answer = std::function<int(std::span<const DialogField>)>;
    static Answer cancel_answer() {
        return [](std::span<const DialogField>) { return 0; };
    }
    static Answer ok_answer() {
        return [](std::span<const DialogField>) { return 1; };
    }
    std::vector<Answer> answers;
    std::vector<std::string> messages, dialogs;
    std::vector<int> choices;
    int popups = 0;
    MenuItems popup_items;
    std::vector<std::vector<std::string>> pages;
};
