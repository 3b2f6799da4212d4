// Keys typed on the host reach the key reader as the program's codes: arrows, function keys,
// Alt-letters and Shift-Tab folded to scan code + 128, and F10 closing seven levels.
#include <gtest/gtest.h>

#include "devices/screen_fixture.h"
#include "ui/host_key_source.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"

namespace {

class HostKeys : public ScreenTest {
protected:
    // The key reader is reset on both sides of each test so queued keys cannot carry over;
    // use_host_keys makes get_key read the keys that screen.play feeds in.
    void SetUp() override {
        ScreenTest::SetUp();
        reset_key_reader_for_tests();
        use_host_keys();
    }
    void TearDown() override {
        reset_key_reader_for_tests();
        ScreenTest::TearDown();
    }
    std::vector<int> read(const std::string& script, int count) {
        screen.play(parse_key_script(script).events);
        std::vector<int> keys;
        for (int k = 0; k < count; ++k) keys.push_back(get_key());
        return keys;
    }
};

TEST_F(HostKeys, ExtendedKeysFoldToScanCodePlus128) {
    // As an example, Up arrives as 200 and Shift-Tab as 143.
    EXPECT_EQ(read("{Up}{Down}{Left}{Right}{PgUp}{PgDn}{ShiftTab}", 7),
              (std::vector<int>{200, 208, 203, 205, 201, 209, 143}));
    EXPECT_EQ(read("{F3}{F4}{F5}{F6}{F7}{F8}{F9}", 7), (std::vector<int>{189, 190, 191, 192, 193, 194, 195}));
}

TEST_F(HostKeys, AltLettersCarryTheirScanCodes) {
    // Alt-F's expected code is written as its scan code 33 plus 128.
    EXPECT_EQ(read("{Alt-O}{Alt-C}{Alt-F}", 3), (std::vector<int>{KEY_ALT_O, KEY_ALT_C, 33 + 128}));
}

TEST_F(HostKeys, PlainKeysAreUpperCasedAndEnterEscapeTabPassThrough) {
    // Letters come back upper-cased, and Enter, Escape, Tab and Backspace come back as their
    // control codes 13, 27, 9 and 8.
    EXPECT_EQ(read("q{Enter}{Esc}{Tab}{Backspace}", 5), (std::vector<int>{'Q', 13, 27, 9, 8}));
}

TEST_F(HostKeys, FTenGivesSevenEscapes) {
    // A single F10 press gives seven Escape codes in a row.
    EXPECT_EQ(read("{F10}", 7), (std::vector<int>(7, 27)));
}

TEST_F(HostKeys, TheScriptRunningOutStopsTheReaderWithStatusTwo) {
    screen.play(parse_key_script("a").events);
    EXPECT_EQ(get_key(), 'A');
    // Once the script is used up, get_key must throw HostExit; FAIL is reached only if it returns
    // instead.
    try {
        get_key();
        FAIL();
    } catch (const HostExit& e) {
        EXPECT_EQ(e.status, 2);
    }
}

}  // namespace
