// A Run-menu command split into words without a shell, and the hull file as one more argument.
#include <gtest/gtest.h>

#include "core/program_command.h"

namespace {

using Words = std::vector<std::string>;

TEST(ProgramCommand, WordsAreSplitAtBlanksAndQuotesKeepBlanks) {
    const struct {
        const char* command;
        Words words;
    } cases[] = {
        {"fair", {"fair"}},
        {"  fair   -v\tfast ", {"fair", "-v", "fast"}},
        {"\"/my tools/fair\" -v", {"/my tools/fair", "-v"}},
        {"a\"b c\"d", {"ab cd"}},
        {"x \"\" y", {"x", "", "y"}},
        {"$HOME/bin/fair *.hud;rm", {"$HOME/bin/fair", "*.hud;rm"}},  // nothing expanded
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(command_words(c.command), c.words) << c.command;
}

TEST(ProgramCommand, TheHullFileIsOneArgumentAfterTheCommandsWords) {
    EXPECT_EQ(program_arguments("fair -v", "/boats/my hull.hud"), (Words{"fair", "-v", "/boats/my hull.hud"}));
    EXPECT_EQ(program_arguments("fair", ""), (Words{"fair"}));
    EXPECT_EQ(program_arguments("  ", "/boats/a.hud"), Words{});
}

}  // namespace
