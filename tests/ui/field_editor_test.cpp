// The field editors on their own: the text entry's length limit and scrolling, and index lists.
#include "ui/engine_fixture.h"

#include <vector>

#include "ui/field_editors.h"
#include "ui/key_codes.h"

namespace {

// Each editor is called directly on the screen that play sets up.
class FieldEditors : public EngineTest {};

TEST_F(FieldEditors, TextIsCutAtItsLengthAndALongTextShowsItsEnd) {
    play("abcdefghij{Enter}");
    std::string text = "old   ";
    // The text may hold 8 characters in a 5-cell window at column 10 of row 3. Of the ten letters
    // typed, the first eight are kept, and the window shows their last five, "defgh".
    EXPECT_EQ(edit_text(text, 8, 5, 10, 3, KeyCase::as_typed), 1);
    EXPECT_EQ(text, "abcdefgh");
    EXPECT_EQ(last_key, KEY_ENTER);
    EXPECT_EQ(row(3), std::string(10, ' ') + "defgh");

    play("x{Esc}");
    text = "kept";
    EXPECT_EQ(edit_text(text, 8, 5, 10, 3), 0);
    // Escape returns 0 and leaves the text empty, not "kept". Row 3 is then blank.
    EXPECT_EQ(text, "");
    EXPECT_EQ(row(3), "");
}

TEST_F(FieldEditors, LettersAreUpperCasedUnlessKeptAsTyped) {
    play("Hull.hud{Tab}");
    std::string typed;
    EXPECT_EQ(edit_text(typed, 20, 20, 0, 3, KeyCase::as_typed), 1);
    EXPECT_EQ(typed, "Hull.hud");
    EXPECT_EQ(last_key, KEY_TAB);
    play("Hull.hud{Tab}");
    std::string upper;
    // Without KeyCase::as_typed, letters are stored upper-cased.
    EXPECT_EQ(edit_text(upper, 20, 20, 0, 3), 1);
    EXPECT_EQ(upper, "HULL.HUD");
}

TEST_F(FieldEditors, IndexListsSetTheirFlagsOrAreRefusedWhole) {
    const struct {
        const char* script;
        int result;
        std::vector<int16_t> flags;
        const char* text;
    } cases[] = {
        {"1,3,5:7{Enter}", 1, {0, 1, 0, 1, 0, 1, 1, 1, 0, 0}, "1,3,5:7"},
        {"5:{Enter}", 1, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, "5:"},
        {"all{Enter}", 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "ALL"},
        {"NONE{Enter}", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "NONE"},
        {"1;2{Enter}", 0, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, "start"},  // refused: flags and text kept
        {"{Esc}", 0, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, "start"},
    };
    for (const auto& c : cases) {
        play(std::string(c.script) + "{Snap after}");
        std::vector<int16_t> flags{1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
        std::string text = "start";
        EXPECT_EQ(edit_index_list(2, 4, 20, flags, text), c.result) << c.script;
        EXPECT_EQ(flags, c.flags) << c.script;
        EXPECT_EQ(text, c.text) << c.script;
        if (std::string(c.script) == "1;2{Enter}")
            EXPECT_TRUE(has(snap("after"), "IMPROPER CHARACTER IN INPUT"));
    }
}

}  // namespace
