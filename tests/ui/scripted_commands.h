// A scripted user for command tests: answers to dialogs, popups and the hull-file chooser in
// turn, with every message, dialog and chooser call recorded, over a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/hull.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "ui/command_ui.h"
#include "ui/key_queue.h"
#include "ui/window_stack.h"

// Replaces the command_ui hooks with recorders that take answers from queues, front first. When a
// queue is empty, the recorder answers Cancel, Escape or "no file".
class ScriptedCommands : public ::testing::Test {
protected:
    // Edits the fields and gives OK (1) or Cancel (0).
    using Answer = std::function<int(std::span<const DialogField>)>;
    // The arguments of one choose_hull_file call, kept in the order the calls came.
    struct ChooserCall {
        int column, row;
        bool list, show;
    };

    void SetUp() override {
        reset_hull_for_tests();
        reset_command_ui_for_tests();
        reset_key_queue_for_tests();
        reset_window_stack_for_tests();
        restart_flag = false;
        // The pid and the test name keep runs and tests from sharing a folder. Anything left from
        // an earlier run is removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("navilune scripted " + std::to_string(::getpid()) + " " +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
        command_ui.dialog = [this](const DialogBox& box, std::span<const DialogField> fields) {
            // Each dialog is bound before it is answered. A layout problem fails the test with the
            // dialog's first text, but the box is still recorded.
            const DialogBinding binding = bind_dialog(box, fields);
            EXPECT_TRUE(binding.layout) << box.texts[0] << ": " << binding.problem;
            boxes.push_back(box);
            // With no answers left, the dialog returns 0, which is Cancel.
            if (answers.empty()) return 0;
            const Answer answer = answers.front();
            answers.pop_front();
            return answer(fields);
        };
        command_ui.popup_choice = [this](const MenuItems& items, int column, int row, int) {
            popups.push_back({items, column, row});
            // With no answers left, the popup returns -1.
            if (popup_answers.empty()) return -1;
            const int choice = popup_answers.front();
            popup_answers.pop_front();
            return choice;
        };
        command_ui.choose_hull_file = [this](int column, int row, std::string& result, bool list, bool show) {
            chooser_calls.push_back({column, row, list, show});
            // The result is cleared first. A queued empty name then counts as no choice, returning
            // 0 just as an empty queue does.
            result.clear();
            if (chosen_names.empty()) return 0;
            result = chosen_names.front();
            chosen_names.pop_front();
            return result.empty() ? 0 : 1;
        };
        command_ui.show_status = [this] { ++status_shown; };
    }
    void TearDown() override {
        // The folder is removed and the shared state reset, leaving the next test the same state
        // that SetUp gives.
        std::filesystem::remove_all(folder);
        reset_command_ui_for_tests();
        reset_key_queue_for_tests();
        reset_window_stack_for_tests();
        restart_flag = false;
        reset_hull_for_tests();
    }

    static Answer ok() {
        return [](std::span<const DialogField>) { return 1; };
    }
    static Answer cancel() {
        return [](std::span<const DialogField>) { return 0; };
    }
    // Runs the edit on the bound fields and then returns result, which is OK (1) unless given.
    static Answer with(std::function<void(std::span<const DialogField>)> edit, int result = 1) {
        return [=](std::span<const DialogField> f) {
            edit(f);
            return result;
        };
    }
    template <class T>
    static T& field(std::span<const DialogField> f, std::size_t k) {
        // The field's target holds a pointer of the field's own type. std::get throws
        // std::bad_variant_access if T is a different type, so a wrong type fails loudly instead
        // of writing elsewhere.
        return *std::get<T*>(f[k].target);
    }

    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary) << text;
    }
    // The first text of each recorded dialog, in the order they were shown.
    std::vector<std::string> positions() const {
        std::vector<std::string> out;
        for (const DialogBox& b : boxes) out.push_back(b.texts[0]);
        return out;
    }

    std::filesystem::path folder;
    std::deque<Answer> answers;
    std::deque<int> popup_answers;
    std::deque<std::string> chosen_names;  // full paths the chooser gives; "" for a blank name
    std::vector<std::string> messages;
    std::vector<DialogBox> boxes;
    struct Popup {
        MenuItems items;
        int column, row;
    };
    std::vector<Popup> popups;
    std::vector<ChooserCall> chooser_calls;
    // The number of show_status calls.
    int status_shown = 0;
};
