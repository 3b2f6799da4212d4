// The menu engine: choosing by arrows, hot letters and clicks, what ends a menu, the menu bar's
// own rules, pull-downs running their handlers, popups, help contexts and the window stack.
#include "ui/engine_fixture.h"

#include <vector>

#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/menu_choice.h"
#include "ui/pull_down.h"
#include "ui/text_output.h"

namespace {

// '&' marks each item's hot letter, so A, B and G choose items 0, 1 and 2.
const MenuItems THREE{"&Alpha   ", "&Beta", "&Gamma"};

class MenuEngine : public EngineTest {};

// Each case gives the index chosen (or -1 for leaving) and last_key, the key that ended the menu.
// A lower-case 'g' still matches Gamma and is recorded as 'G'. Up at item 0 stays at 0.
TEST_F(MenuEngine, ChoosingAndLeavingAVerticalMenu) {
    const struct {
        const char* script;
        int result;
        int last;  // last_key
    } cases[] = {
        {"{Enter}", 0, KEY_ENTER},
        {"{Down}{Down}{Enter}", 2, KEY_ENTER},
        {"{Down}{Down}{Down}{Enter}", 2, KEY_ENTER},  // no wrap at the last item
        {"{Up}{Enter}", 0, KEY_ENTER},
        {"g", 2, 'G'},
        {"{Alt-B}", 1, 'B'},
        {"{Esc}", -1, KEY_ESCAPE},
        {"{Tab}", -1, KEY_TAB},
        {"{ShiftTab}", -1, KEY_SHIFT_TAB},
        {"Q", -1, alt_code('Q')},     // a letter of no item: its Alt code
        {"{Alt-Q}", -1, alt_code('Q')},
        {"5{Right}{Left}{Enter}", 0, KEY_ENTER},  // digits and sideways arrows do nothing here
    };
    for (const auto& c : cases) {
        play(c.script);
        int selection = 0;
        EXPECT_EQ(until_script_ends([&] { return menu_choice(THREE, 0, 1, selection, false); }), c.result)
            << c.script;
        EXPECT_EQ(last_key, c.last) << c.script;
    }
}

// On the menu bar, Escape is ignored and Right moves the selection along, so two Rights and Enter
// give 2. A pending KEY_OUT_OF_MEMORY ends the bar with that code.
TEST_F(MenuEngine, TheMenuBarIgnoresEscapeAndEndsWithTheOutOfMemoryCode) {
    play("{Esc}{Esc}{Right}{Right}{Enter}");
    int selection = 0;
    EXPECT_EQ(main_menu_choice(selection), 2);
    EXPECT_EQ(selection, 2);

    play("");
    push_key(KEY_OUT_OF_MEMORY);
    EXPECT_EQ(main_menu_choice(selection), KEY_OUT_OF_MEMORY);

    // Any other menu passes over the code.
    play("{Enter}");
    push_key(KEY_OUT_OF_MEMORY);
    // Here the pushed code is passed over and Enter takes the preset selection 1.
    selection = 1;
    EXPECT_EQ(menu_choice(THREE, 0, 1, selection, false), 1);
}

// Choosing item 2 leaves the level-0 help context at 3. The scan below covers text rows 2 to 4 and
// columns 1 to 9, at 8 by 16 pixels a cell.
TEST_F(MenuEngine, TheHighlightMovesTheHelpContextAndIsRemovedOnLeaving) {
    play("{Down}{Down}{Enter}");
    int selection = 0;
    EXPECT_EQ(menu_choice(THREE, 0, 1, selection, false), 2);
    EXPECT_EQ(help_context(0), 3);
    // The items are plain again: no highlight colour left in their cells.
    const Framebuffer& f = screen->frame;
    for (int y = 2 * 16; y < 5 * 16; ++y)
        for (int x = 8; x < 8 * 10; ++x) ASSERT_NE(f.pixel(x, y), HIGHLIGHT_ROLE) << x << "," << y;
}

// Clicks at (2, 3) and (4, 4) land on items 1 and 2. A click at (40, 20) is outside the menu and
// leaves it with -1.
TEST_F(MenuEngine, ClicksChooseAnItemOrLeaveTheMenu) {
    const struct {
        std::string script;
        int result;
    } cases[] = {{click(2, 3), 1}, {click(4, 4), 2}, {click(40, 20), -1}};
    for (const auto& c : cases) {
        play(c.script, true);
        int selection = 0;
        EXPECT_EQ(until_script_ends([&] { return menu_choice(THREE, 0, 1, selection, false); }), c.result)
            << c.script;
        EXPECT_TRUE(last_read_was_click());
    }
}

// An initial selection of 9 is past the three items, and Enter then gives 2, the last item. After
// each case the popup's window is closed and the screen under it is restored.
TEST_F(MenuEngine, APopupReturnsTheChoiceAndClosesItsWindow) {
    const struct {
        const char* script;
        int initial, result;
    } cases[] = {{"B", 0, 1}, {"{Enter}", 2, 2}, {"{Esc}", 0, -1}, {"{Enter}", 9, 2}};
    for (const auto& c : cases) {
        play(c.script);
        EXPECT_EQ(popup_choice(THREE, 1, 10, c.initial), c.result) << c.script;
        EXPECT_EQ(window_depth(), 0);
        EXPECT_EQ(row(11), "") << "the screen under the popup is back";
    }
}

// Handlers append their own number here, so a test can check which ran and in what order.
std::vector<int> ran;
void first_command() { ran.push_back(0); }
void second_command() { ran.push_back(1); }
void restarting_command() {
    ran.push_back(2);
    request_restart();
}

// 'F' runs First. 'Q' matches no item and is passed over. Down and Enter run Second, and 'S' runs
// it again. The false in Second's entry is what keeps it out of last_command.
TEST_F(MenuEngine, APullDownRunsHandlersUntilItIsLeft) {
    const PullDown menu{0, 1, {{"&First  ", first_command}, {"&Second", second_command, nullptr, false}}};
    ran.clear();
    last_command = nullptr;
    play("FQ{Down}{Enter}S{Tab}{Esc}");
    pull_down(menu);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(last_command, first_command);  // Second is not remembered
    EXPECT_EQ(window_depth(), 0);
    EXPECT_EQ(row(2), "");
}

// The restart request ends the pull-down straight after its handler. The window is dropped from
// the stack without being redrawn away.
TEST_F(MenuEngine, ARestartEndsThePullDownAndDiscardsItsWindow) {
    const PullDown menu{0, 1, {{"&First  ", first_command}, {"&Restart", restarting_command}}};
    ran.clear();
    play("R");
    pull_down(menu);
    EXPECT_EQ(ran, (std::vector<int>{2}));
    EXPECT_EQ(window_depth(), 0);
    EXPECT_TRUE(has(row(3), "Restart"));  // left on the screen for the restart to clear
}

// The text written at row 4 is covered by the first box and comes back once both windows close.
// The box at column 2 shows its text one cell in, at column 3. Closing the windows also unwinds
// the help-context levels.
TEST_F(MenuEngine, WindowsStackTheirHelpContextsAndRestoreTheScreen) {
    play("");
    text_at(3, 4, "abc");  // inside the box to come
    EXPECT_EQ(open_window({"one", "two"}, 2, 3, 1), 1);
    EXPECT_EQ(window_depth(), 1);
    EXPECT_EQ(help_context(1), 2);
    EXPECT_EQ(row(4), "   one");
    EXPECT_EQ(open_window({"x"}, 0, 0, -1), 1);
    EXPECT_EQ(help_context(2), 1);
    close_window();
    close_window();
    EXPECT_EQ(window_depth(), 0);
    EXPECT_EQ(help_context(1), 0);
    EXPECT_EQ(row(4), "   abc");
}

// A box that runs past 80 columns or 30 rows is moved back so that it ends at the edge: 75 + 10
// becomes 70, and 28 + 5 becomes 25. A negative column becomes 0.
TEST_F(MenuEngine, ABoxRunningPastTheScreenIsMovedOntoIt) {
    play("");
    const WindowBox b = placed_box(75, 28, 10, 5);
    EXPECT_EQ(b.column, 70);  // 80 columns
    EXPECT_EQ(b.row, 25);     // 30 rows
    EXPECT_EQ(placed_box(-3, 2, 4, 4).column, 0);
}

}  // namespace
