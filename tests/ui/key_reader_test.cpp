// Key codes, the pending-key queue, the out-of-memory keys and the key reader's special keys.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>

#include "core/far_memory.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"

namespace {

// Host input from a string of characters, with mouse buttons added by hand.
class ScriptSource : public KeySource {
public:
    // Each byte becomes one character input, in string order. Mouse buttons are added by assigning
    // to inputs directly.
    explicit ScriptSource(const std::string& keys) {
        for (unsigned char c : keys) inputs.push_back({HostInput::Kind::character, c});
    }
    bool input_waiting() override { return !inputs.empty(); }
    HostInput next_input() override {
        // Reading past the script throws, so a test that reads more keys than it scripted fails
        // instead of waiting.
        if (inputs.empty()) throw std::runtime_error("script ran out");
        const HostInput in = inputs.front();
        inputs.pop_front();
        return in;
    }
    std::deque<HostInput> inputs;
};

class KeyReaderTest : public ::testing::Test {
protected:
    // The key reader's pending queue, source and hooks carry over from one test to the next, so
    // they are reset before each test and again after it.
    void SetUp() override { reset_key_reader_for_tests(); }
    // The out-of-memory seam and the far-memory budget are set by some tests, so they are undone
    // here as well.
    void TearDown() override {
        reset_key_reader_for_tests();
        set_out_of_memory_key_seam(nullptr);
        reset_far_memory();
    }
};

TEST(KeyCodes, MatchTheDocumentedNumbers) {
    const struct {
        int code, expected;
    } cases[] = {
        {KEY_UP, 200},    {KEY_DOWN, 208},   {KEY_LEFT, 203},   {KEY_RIGHT, 205},         {KEY_PGUP, 201},
        {KEY_PGDN, 209},  {KEY_SHIFT_TAB, 143}, {KEY_OUT_OF_MEMORY, 128}, {KEY_ALT_O, 152}, {KEY_ALT_C, 174},
        {SCAN_F1, 59},    {SCAN_F2, 60},     {SCAN_F10, 68},    {KEY_ENTER, 13},         {KEY_ESCAPE, 27},
        {KEY_TAB, 9},
    };
    for (const auto& c : cases) EXPECT_EQ(c.code, c.expected);
}

// Alt-letter codes map back to their letter. Scan codes 120 to 129 map to '1' to '9' and then '0',
// so 127 is '8'. Every other code, 128 included, comes back unchanged.
TEST(KeyCodes, HotKeysTranslateAltLettersAndAltDigitsOnly) {
    const struct {
        int code, hot;
    } cases[] = {
        {alt_code('F'), 'F'}, {alt_code('X'), 'X'}, {alt_code('Z'), 'Z'}, {120, '1'}, {127, '8'}, {129, '0'},
        {128, 128},           {'2', '2'},           {'0', '0'},           {'F', 'F'}, {KEY_UP, KEY_UP},
        {KEY_ENTER, KEY_ENTER},
        // Alt and a digit as the key reader folds it: 0 and the scan codes 120 to 129.
        {120 + 128, '1'},     {123 + 128, '4'},     {128 + 128, '9'},     {129 + 128, '0'}, {130 + 128, 130 + 128},
    };
    for (const auto& c : cases) EXPECT_EQ(hot_key_of(c.code), c.hot) << c.code;
}

// The pending queue is a stack. After A, B and C, the keys come out as C and then B. D then lands
// on top of A, so D comes out before A, and an empty queue gives nullopt.
TEST_F(KeyReaderTest, PendingKeysComeOutLastPushedFirst) {
    push_key('A');
    push_key('B');
    push_key('C');
    EXPECT_EQ(take_pending_key(), 'C');
    EXPECT_EQ(take_pending_key(), 'B');
    push_key('D');
    EXPECT_EQ(take_pending_key(), 'D');
    EXPECT_EQ(take_pending_key(), 'A');
    EXPECT_EQ(take_pending_key(), std::nullopt);
}

// Pushing 1 to 9 fills the slots, and the keys pushed after that (8 and 9) are dropped. The top is
// therefore 7, the last key that fitted.
TEST_F(KeyReaderTest, AFullQueueDropsFurtherKeys) {
    for (int k = 1; k <= 9; ++k) push_key(k);
    EXPECT_EQ(pending_key_count(), PENDING_KEY_SLOTS);
    EXPECT_EQ(take_pending_key(), 7);
}

// The recovery replaces the pending 'Q' with six Escapes stacked over KEY_OUT_OF_MEMORY. Pending
// keys are read before host input, so 'N' from the source comes last.
TEST_F(KeyReaderTest, OutOfMemoryQueuesSixEscapesAboveTheCode128) {
    install_out_of_memory_key_seam();
    push_key('Q');  // whatever was pending is replaced
    out_of_memory_recovery();
    ScriptSource source("N");
    set_key_source(&source);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(read_key(), KEY_ESCAPE) << k;
    EXPECT_EQ(read_key(), KEY_OUT_OF_MEMORY);
    EXPECT_EQ(read_key(), 'N');
}

// With a budget of 16 bytes, a 1024-byte allocation fails and returns 0. The failure queues the
// same seven keys without the test calling the recovery itself.
TEST_F(KeyReaderTest, AnExhaustedRegistryQueuesTheSameKeys) {
    install_out_of_memory_key_seam();
    set_memory_budget(16);
    FarBlock block;
    EXPECT_EQ(allocate_far(&block, 1024), 0);
    EXPECT_EQ(pending_key_count(), 7);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(take_pending_key(), KEY_ESCAPE);
    EXPECT_EQ(take_pending_key(), KEY_OUT_OF_MEMORY);
}

// By default letters are upper-cased and digits pass through unchanged. KeyCase::as_typed keeps
// 'b' lower-case.
TEST_F(KeyReaderTest, LettersAreUpperCasedExceptInTextFields) {
    ScriptSource source("ab1");
    set_key_source(&source);
    EXPECT_EQ(read_key(), 'A');
    EXPECT_EQ(read_key(KeyCase::as_typed), 'b');
    EXPECT_EQ(read_key(), '1');
}

// Both '#' and a zero byte mark the next byte as a scan code, which is returned plus 128. 'H' is
// 72, giving 200 (KEY_UP). 'P' is 80, giving 208 (KEY_DOWN). 0x0f is 15, giving 143
// (KEY_SHIFT_TAB).
TEST_F(KeyReaderTest, ExtendedKeysFoldToScanCodePlus128) {
    ScriptSource source(std::string("#H") + '\0' + "P" + "#\x0f");
    set_key_source(&source);
    EXPECT_EQ(get_key(), KEY_UP);
    EXPECT_EQ(get_key(), KEY_DOWN);
    EXPECT_EQ(get_key(), KEY_SHIFT_TAB);
}

// 'D' is 68, which is SCAN_F10. It yields seven Escapes, and then reading goes on to 'X'.
TEST_F(KeyReaderTest, F10GivesSevenEscapes) {
    ScriptSource source("#DX");
    set_key_source(&source);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(get_key(), KEY_ESCAPE) << k;
    EXPECT_EQ(get_key(), 'X');
}

// After "#", ';' is 59 (SCAN_F1) and '<' is 60 (SCAN_F2). The hooks are given in the order wait,
// help, save, pause, and the calls are recorded in the order they ran. The pending Enter comes out
// first, and then the next key returned is 'Y'.
TEST_F(KeyReaderTest, F1ShowsHelpAndF2SavesThenReadingGoesOn) {
    std::string calls;
    // Keys left pending by the help page (its own reads) are dropped once it closes.
    set_key_hooks({nullptr, [&] { calls += "help "; push_key('Q'); }, [&] { calls += "save "; },
                   [&] { calls += "pause "; }});
    ScriptSource source("#;\n#<|Y");
    set_key_source(&source);
    push_key(KEY_ENTER);
    EXPECT_EQ(read_key(), KEY_ENTER);  // pending keys come before the host's
    EXPECT_EQ(read_key(), 'Y');
    EXPECT_EQ(calls, "help save pause ");
    EXPECT_EQ(pending_key_count(), 0);
}

// The left button reads as Enter and any other button as Escape. The first hook is the wait hook,
// and it has run twice by the end.
TEST_F(KeyReaderTest, MouseButtonsGiveEnterAndEscape) {
    ScriptSource source("");
    source.inputs = {{HostInput::Kind::left_button, 0}, {HostInput::Kind::other_button, 0}};
    int waits = 0;
    set_key_hooks({[&] { ++waits; }, nullptr, nullptr, nullptr});
    set_key_source(&source);
    EXPECT_TRUE(key_waiting());
    EXPECT_EQ(read_key(), KEY_ENTER);
    EXPECT_EQ(read_key(), KEY_ESCAPE);
    EXPECT_FALSE(key_waiting());
    EXPECT_EQ(waits, 2);
}

// With no source, every read is Escape and key_waiting is false. A pushed key alone makes
// key_waiting true.
TEST_F(KeyReaderTest, WithoutASourceEveryReadIsEscape) {
    EXPECT_EQ(read_key(), KEY_ESCAPE);
    EXPECT_FALSE(key_waiting());
    push_key('Z');
    EXPECT_TRUE(key_waiting());
}

}  // namespace
