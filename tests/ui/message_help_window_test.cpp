// Message boxes (their lines, place and time on the clock) and help pages on the screen.
#include "ui/engine_fixture.h"

#include <sstream>

#include "ui/help_window.h"
#include "ui/message_box.h"

namespace {

class MessagesAndHelp : public EngineTest {};

// Lines are padded to the widest line, so "a" becomes "a  " next to "bbb". A line of 70 characters
// is cut to 59. Twenty-five lines are kept as 20. An empty text still gives one empty line.
TEST_F(MessagesAndHelp, MessageLinesAreSplitCutAndPadded) {
    EXPECT_EQ(message_lines("a\nbbb"), (std::vector<std::string>{"a  ", "bbb"}));
    EXPECT_EQ(message_lines(std::string(70, 'x')).front(), std::string(59, 'x'));
    std::string many;
    for (int k = 0; k < 25; ++k) many += "line\n";
    EXPECT_EQ(message_lines(many).size(), 20u);
    EXPECT_EQ(message_lines(""), (std::vector<std::string>{""}));
}

// The box is snapped while it is open, and without a key or click it stays for 300 centiseconds of
// the screen clock.
TEST_F(MessagesAndHelp, AMessageIsCentredOverTheTextAreaForThreeSeconds) {
    play("{Snap shown}");
    const long long start = screen->clock_centiseconds();
    message_box("Not available yet", false);
    EXPECT_EQ(screen->clock_centiseconds() - start, 300);
    EXPECT_EQ(window_depth(), 0);
    EXPECT_EQ(row(14), "") << "closed again";
    // w = 17, n = 1: column (22 - 17 + 78) / 2 - 1 = 40, row (30 - 1) / 2 - 1 = 13; text one cell in.
    std::istringstream shown(snap("shown"));
    std::string line;
    // The empty loop stops with line holding the fifteenth line of the snapshot, text row 14.
    for (int r = 0; r <= 14 && std::getline(shown, line); ++r) {
    }
    EXPECT_EQ(line, std::string(41, ' ') + "Not available yet");
}

// The click after 50 centiseconds ends the message there, instead of after 300.
TEST_F(MessagesAndHelp, AClickEndsAMessageEarly) {
    play("{Wait 50}" + click(30, 20), true);
    const long long start = screen->clock_centiseconds();
    message_box("Wait", false);
    EXPECT_EQ(screen->clock_centiseconds() - start, 50);
}

// The key that ends the message is consumed, so none is left waiting.
TEST_F(MessagesAndHelp, AMessageThatWaitsForAKeyTakesIt) {
    play("x");
    message_box("Press a key", true);
    EXPECT_EQ(window_depth(), 0);
    EXPECT_FALSE(key_waiting());
}

// Help files with three records: (3, 2, 0), (3, 2, 5) and a page continued by record 4.
void load_three_pages() {
    help_files.open = true;
    // The fourth number of each record is a byte offset into text. It is 0 for the first page, 13
    // after "ITEM PAGE\n%3\n", and 24 after "FIELD FIVE\n".
    help_files.text = "ITEM PAGE\n%3\nFIELD FIVE\nCONTINUED\n";
    help_files.index = {{3, 2, 0, 0, 2}, {3, 2, 5, 13, 1}, {4, 1, 0, 24, 1}, {9, 9, 9, 0, 1}};
}

// The context is 3 and the two boxes add 2 and the field's number. Field 5 has its own record, (3,
// 2, 5). Fields 4 and 0 have none and show the (3, 2, 0) page. After each page closes, the two
// boxes stay open.
TEST_F(MessagesAndHelp, HelpShowsThePageOfTheContextOfTheOpenLevels) {
    const struct {
        int field;
        const char* page;
    } cases[] = {{5, "FIELD FIVE"}, {4, "ITEM PAGE"}, {0, "ITEM PAGE"}};
    for (const auto& c : cases) {
        play("{Snap help}x");
        load_three_pages();
        set_help_context(3);
        ASSERT_TRUE(open_box({0, 1, 10, 5}, 2));
        ASSERT_TRUE(open_box({1, 2, 10, 5}, c.field));
        show_help();
        const std::string text = snap("help");
        EXPECT_TRUE(has(text, c.page)) << c.field << "\n" << text;
        EXPECT_EQ(window_depth(), 2) << "the page is closed again";
    }
}

// The first page invites the space bar. A space shows the continued page with its closing prompt.
// Any other key ends the help, so the second snap has no prompt for more.
TEST_F(MessagesAndHelp, TheSpaceBarShowsTheContinuationAndOtherKeysEndTheHelp) {
    const struct {
        const char* script;
        const char* last_page;
    } cases[] = {{"{Snap a} {Snap b}x", "CONTINUED"}, {"{Snap a}x{Snap b}", "ITEM PAGE"}};
    for (const auto& c : cases) {
        play(c.script);
        load_three_pages();
        set_help_context(3);
        ASSERT_TRUE(open_box({0, 1, 10, 5}, 2));
        show_help();
        const std::string first = snap("a");
        EXPECT_TRUE(has(first, "ITEM PAGE"));
        EXPECT_TRUE(has(first, "Press space bar for more"));
        const std::string second = snap("b");
        if (std::string(c.last_page) == "CONTINUED") {
            EXPECT_TRUE(has(second, "CONTINUED")) << second;
            EXPECT_TRUE(has(second, "Press any key to proceed"));
        } else {
            EXPECT_FALSE(has(second, "Press space bar for more")) << second;
        }
    }
}

}  // namespace
