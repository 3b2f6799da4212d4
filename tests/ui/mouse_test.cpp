// The mouse: the XOR arrow and its visibility stack, positions and ranges, the middle button,
// menu-bar clicks turned into keys, clicks through the key reader, and the cell grid.
#include <gtest/gtest.h>

#include "devices/screen_fixture.h"
#include "ui/host_key_source.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"

namespace {

class Mouse : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        reset_key_reader_for_tests();
        open(7);
        settings.mouse = 1;
        mouse_init();
    }
    void TearDown() override {
        reset_key_reader_for_tests();
        ScreenTest::TearDown();
    }
    void play(const std::string& text) { screen.play(parse_key_script(text).events); }
};

TEST_F(Mouse, WithoutAMouseEverythingIsANoOperation) {
    settings.mouse = 0;
    mouse_init();
    show_pointer();
    mouse_place(100, 100);
    play("{Click 10 100}");
    screen.wait_for_input();  // the press
    int x = -1, y = -1;
    EXPECT_EQ(mouse_state(x, y), 0);
    EXPECT_TRUE(lit().empty());
}

TEST_F(Mouse, ThePointerIsTheArrowMaskXoredIn) {
    frame().pixel(101, 51) = 1;
    mouse_place(100, 50);
    show_pointer();
    for (int r = 0; r < 14; ++r)
        for (int k = 0; k < 16; ++k) {
            const bool in_mask = POINTER_SHAPE[std::size_t(r)] & (0x8000 >> k);
            const int under = (r == 1 && k == 1) ? 1 : 0;
            ASSERT_EQ(at(100 + k, 50 + r), in_mask ? (under ^ 15) : under) << r << "," << k;
        }
    hide_pointer();
    EXPECT_EQ(lit(), (std::set<std::pair<int, int>>{{101, 51}}));
}

TEST_F(Mouse, TheVisibilityStackHidesForADrawingAndRestores) {
    show_pointer();
    const std::vector<uint8_t> with_pointer = frame().pixels;
    push_pointer_hidden();
    EXPECT_TRUE(lit().empty());
    push_pointer_hidden();  // nested: still hidden after the inner pop
    pop_pointer();
    EXPECT_TRUE(lit().empty());
    pop_pointer();
    EXPECT_EQ(frame().pixels, with_pointer);
    pop_pointer();  // one too many: harmless
    EXPECT_TRUE(mouse.pointer_shown);
}

TEST_F(Mouse, ReadingTheStateMovesTheDrawnPointer) {
    show_pointer();
    play("{Move 200 300}");
    screen.wait_for_input();
    int x = 0, y = 0;
    EXPECT_EQ(mouse_state(x, y), 0);
    EXPECT_EQ(x, 200);
    EXPECT_EQ(y, 300);
    EXPECT_EQ(at(0, 0), 0);
    EXPECT_EQ(at(200, 300), 15);
}

TEST_F(Mouse, TheRangeKeepsThePointerInside) {
    set_mouse_range(630, 465);
    mouse_place(900, -5);
    EXPECT_EQ(screen.mouse().x, 630);
    EXPECT_EQ(screen.mouse().y, 0);
}

TEST_F(Mouse, SpeedAndNarrowRangeFollowTheSettings) {
    settings.mouse_speed = 2.0f;
    apply_mouse_settings();
    EXPECT_EQ(mouse.mickeys_x, 5);  // 6400 / 640 / 2
    EXPECT_EQ(mouse.mickeys_y, 5);  // 4800 / 480 / 2
    mouse_place(1000, 1000);
    EXPECT_EQ(screen.mouse().x, 631);
    EXPECT_EQ(screen.mouse().y, 465);
    settings.mouse = 2;
    apply_mouse_settings();
    mouse_place(1000, 1000);
    EXPECT_EQ(screen.mouse().x, 623);
    EXPECT_EQ(screen.mouse().y, 451);
}

TEST_F(Mouse, ALeftPressOnTheMenuBarIsAnEscapeThatOpensTheTitleUnderIt) {
    play("{Click 140 5}");  // column group 140 / 48 = 2: View
    screen.wait_for_input();
    int x = 0, y = 0;
    EXPECT_EQ(mouse_state(x, y), RIGHT_BUTTON);
    EXPECT_EQ(mouse.last_click_x, 140);
    // Through the key reader: the button's Escape, four more, then the title's hot letter.
    screen.wait_for_input();  // the release
    clear_pending_keys();
    use_host_keys();
    play("{Click 140 5}");
    std::vector<int> keys;
    for (int k = 0; k < 6; ++k) keys.push_back(get_key());
    EXPECT_EQ(keys, (std::vector<int>{27, 27, 27, 27, 27, 'V'}));
}

TEST_F(Mouse, ClicksReachTheKeyReaderAsEnterAndEscape) {
    use_host_keys();
    play("{Click 300 200}a{RightClick 300 200}");
    EXPECT_EQ(get_key(), KEY_ENTER);
    EXPECT_EQ(get_key(), 'A');
    EXPECT_EQ(get_key(), KEY_ESCAPE);
    EXPECT_EQ(button_key(LEFT_BUTTON), 13);
    EXPECT_EQ(button_key(RIGHT_BUTTON), 27);
}

TEST_F(Mouse, TheMiddleButtonAloneCountsAsTheLeft) {
    ScriptEvent press;
    press.kind = ScriptEvent::PRESS;
    press.x = 300;
    press.y = 200;
    press.button = MIDDLE_BUTTON;
    screen.play({press});
    screen.wait_for_input();
    int x = 0, y = 0;
    EXPECT_EQ(mouse_state(x, y), LEFT_BUTTON);
}

TEST_F(Mouse, GridChoiceGivesTheClickedCellOrEscape) {
    // Cells 10 columns wide from the line start column 22, 3 to a row, from text row 4. A click
    // at x 360 is column 45, cell column (45 - 22) / 10 = 2; at y 90 it is row 5, cell row 1.
    play("{Click 360 90}");
    EXPECT_EQ(grid_choice(4, 10, 3, 9), 5);
    // Index 5 is beyond a grid of 5: ignored; then a right click gives -1 and leaves an Escape.
    play("{Click 360 90}{RightClick 360 90}");
    EXPECT_EQ(grid_choice(4, 10, 3, 5), -1);
    EXPECT_EQ(pending_key_count(), 1);
    clear_pending_keys();
    // A click above the grid counts as a right click; a waiting key ends the wait at once.
    play("{Click 360 40}");
    EXPECT_EQ(grid_choice(4, 10, 3, 9), -1);
    clear_pending_keys();
    use_host_keys();
    screen.type_keys({'x'});
    EXPECT_EQ(grid_choice(4, 10, 3, 9), -1);
}

}  // namespace
