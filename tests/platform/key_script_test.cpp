// Key scripts: every brace name as the bytes a PC keyboard sends, clicks, snapshots, waits, the
// characters typed as they are, and scripts that cannot be read.
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/key_script.h"

namespace {

// Flattens the bytes of every event into one list, and expects every event to be a keystroke. A
// parse failure is recorded, but whatever events were returned are still flattened.
std::vector<int> bytes_of(const std::string& text) {
    const KeyScript s = parse_key_script(text);
    EXPECT_TRUE(s.ok) << s.error;
    std::vector<int> out;
    for (const ScriptEvent& e : s.events) {
        EXPECT_EQ(e.kind, ScriptEvent::KEYS) << text;
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    }
    return out;
}

// A bare '{' starts a name, so {Brace} is the only way to type it. Shift-Tab uses the extended
// form, while plain Tab is the single byte 9.
TEST(KeyScript, EveryNamedKeyGivesItsBytes) {
    struct Case {
        const char* name;
        std::vector<int> bytes;
    };
    // Extended keys are 0 and the scan code: the key reader folds them to 200, 208, 203, 205 ...
    const Case cases[] = {
        {"{Enter}", {13}},        {"{Esc}", {27}},         {"{Tab}", {9}},           {"{ShiftTab}", {0, 15}},
        {"{Backspace}", {8}},     {"{Up}", {0, 72}},       {"{Down}", {0, 80}},      {"{Left}", {0, 75}},
        {"{Right}", {0, 77}},     {"{PgUp}", {0, 73}},     {"{PgDn}", {0, 81}},      {"{Home}", {0, 71}},
        {"{End}", {0, 79}},       {"{Ins}", {0, 82}},      {"{Del}", {0, 83}},       {"{F1}", {0, 59}},
        {"{F2}", {0, 60}},        {"{F3}", {0, 61}},       {"{F4}", {0, 62}},        {"{F5}", {0, 63}},
        {"{F6}", {0, 64}},        {"{F7}", {0, 65}},       {"{F8}", {0, 66}},        {"{F9}", {0, 67}},
        {"{F10}", {0, 68}},       {"{Brace}", {'{'}},
    };
    for (const Case& c : cases) EXPECT_EQ(bytes_of(c.name), c.bytes) << c.name;
}

// The scan codes are listed in alphabetical order, indexed by c - 'A'. The upper-case and
// lower-case letter must give the same pair. For example, 'F' is index 5, giving {0, 33}, which is
// the same pair the window host produces for Alt-F.
TEST(KeyScript, AltLettersFollowTheScanCodeTable) {
    const int scans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                           49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    for (char c = 'A'; c <= 'Z'; ++c) {
        EXPECT_EQ(bytes_of(std::string("{Alt-") + c + "}"), (std::vector<int>{0, scans[c - 'A']})) << c;
        EXPECT_EQ(bytes_of(std::string("{Alt-") + char(c - 'A' + 'a') + "}"), (std::vector<int>{0, scans[c - 'A']}));
    }
}

// The code is the letter's place in the alphabet, whatever its case: Z is 26, a is 1. Ctrl-M gives
// 13, the same byte as {Enter}.
TEST(KeyScript, CtrlLettersAreTheControlCodes) {
    EXPECT_EQ(bytes_of("{Ctrl-Z}{ctrl-a}{Ctrl-M}"), (std::vector<int>{26, 1, 13}));
}

// A '}' outside a name is an ordinary character. Carriage returns and line feeds are dropped. Each
// remaining character becomes its own event rather than one run of bytes.
TEST(KeyScript, CharactersAreTypedAsTheyAreAndLineBreaksIgnored) {
    EXPECT_EQ(bytes_of("a#;|}\nZ\r\n"), (std::vector<int>{'a', '#', ';', '|', '}', 'Z'}));
    EXPECT_EQ(parse_key_script("ab").events.size(), 2u);  // one keystroke each
}

// Each click expands into a press followed by a release at the same point, so three tags give five
// events. Move is a single event.
TEST(KeyScript, ClicksPressAndReleaseMovesOnlyMove) {
    const KeyScript s = parse_key_script("{Click 10 20}{RightClick 3 4}{Move 5 6}");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.events.size(), 5u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::PRESS);
    EXPECT_EQ(s.events[0].button, LEFT_BUTTON);
    EXPECT_EQ(s.events[0].x, 10);
    EXPECT_EQ(s.events[0].y, 20);
    EXPECT_EQ(s.events[1].kind, ScriptEvent::RELEASE);
    EXPECT_EQ(s.events[2].button, RIGHT_BUTTON);
    EXPECT_EQ(s.events[3].kind, ScriptEvent::RELEASE);
    EXPECT_EQ(s.events[4].kind, ScriptEvent::MOVE);
    EXPECT_EQ(s.events[4].x, 5);
}

// Unlike Click, Press and Release are one event each, both with the left button, so a Move can
// fall between them to make a drag.
TEST(KeyScript, PressAndReleaseHoldTheLeftButtonForADrag) {
    const KeyScript s = parse_key_script("{Press 10 20}{Move 30 40}{Release 50 60}");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::PRESS);
    EXPECT_EQ(s.events[0].button, LEFT_BUTTON);
    EXPECT_EQ(s.events[0].x, 10);
    EXPECT_EQ(s.events[0].y, 20);
    EXPECT_EQ(s.events[1].kind, ScriptEvent::MOVE);
    EXPECT_EQ(s.events[2].kind, ScriptEvent::RELEASE);
    EXPECT_EQ(s.events[2].button, LEFT_BUTTON);
    EXPECT_EQ(s.events[2].x, 50);
    EXPECT_EQ(s.events[2].y, 60);
}

// The snapshot name keeps its inner blank. The wait is in centiseconds, as the host's clock
// counts.
TEST(KeyScript, SnapshotsAndWaits) {
    const KeyScript s = parse_key_script("{Snap after open}{Wait 150}");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::SNAP);
    EXPECT_EQ(s.events[0].name, "after open");
    EXPECT_EQ(s.events[1].kind, ScriptEvent::WAIT);
    EXPECT_EQ(s.events[1].centiseconds, 150);
}

// The cases cover a missing close brace, unknown names, too few or too many numbers, negative or
// non-numeric numbers, an empty name, and Alt or Ctrl on a non-letter. Every error message gives a
// position.
TEST(KeyScript, UnreadableScriptsSayWhatAndWhere) {
    const char* bad[] = {"ab{Enter", "{Nope}", "{Click 1}", "{Click -1 2}", "{Wait x}", "{Wait -3}",
                         "{Snap}", "{Alt-#}", "{}", "{Move 1 2 3}", "{Ctrl-1}", "{Press 1}",
                         "{Release x 2}"};
    for (const char* text : bad) {
        const KeyScript s = parse_key_script(text);
        EXPECT_FALSE(s.ok) << text;
        EXPECT_NE(s.error.find("character"), std::string::npos) << s.error;
    }
    // The '{' is the third character, so positions count from one and point at the opening brace.
    EXPECT_NE(parse_key_script("xy{Nope}").error.find("character 3"), std::string::npos);
}

}  // namespace
