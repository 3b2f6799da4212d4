// A test fixture that loads the help files the build makes next to the executable, and a check
// that a context finds a page of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ui/help_file.h"

class BuiltHelpFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path tests = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        ASSERT_TRUE(load_help_files({tests.parent_path() / "app"})) << "help files not built";
    }
    void TearDown() override { reset_help_files_for_tests(); }

    // The context (title, item and field, all from 0 as the menus count) has an index record of
    // its own whose page holds at least three lines.
    static void expect_page(int title, int item, int context, const std::string& what) {
        const int r = find_help_record(help_files.index, uint32_t(title + 1), uint32_t(item + 1), uint32_t(context));
        ASSERT_GE(r, 0) << what;
        EXPECT_EQ(help_files.index[std::size_t(r)].key2, uint32_t(context)) << what << " has no page of its own";
        HelpWalk walk(help_files, uint32_t(title + 1), uint32_t(item + 1), uint32_t(context));
        const auto page = walk.next_page();
        ASSERT_TRUE(page) << what;
        EXPECT_GE(page->lines.size(), 3u) << what;
    }
};
