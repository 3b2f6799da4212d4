// The headless host: when script events arrive on the virtual clock, the end of the script, and
// snapshots of the screen and its text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless_host.h"
#include "platform/png_file.h"

namespace {

// Parse errors are recorded without stopping the test, and the host is still built from whatever
// events came back. Each test then moves the host's virtual clock only through wait_for_input and
// wait_centiseconds.
HeadlessHost host_playing(const std::string& text) {
    const KeyScript s = parse_key_script(text);
    EXPECT_TRUE(s.ok) << s.error;
    return HeadlessHost(s.events);
}

// "a{Up}" is two keystrokes: 'a' and the extended pair {0, 72}. Nothing is pending before the
// first wait. After 'a' is taken, the Up key is not yet pending. Its two bytes then come out one
// per take_key_byte call, in order.
TEST(HeadlessHost, TypedKeysArriveOneKeystrokeAtEachWaitForInput) {
    HeadlessHost h = host_playing("a{Up}");
    EXPECT_FALSE(h.key_pending());
    h.wait_for_input();
    EXPECT_EQ(h.take_key_byte(), 'a');
    EXPECT_FALSE(h.key_pending());
    EXPECT_EQ(h.take_key_byte(), 0);  // waits for the next keystroke
    EXPECT_EQ(h.take_key_byte(), 72);
}

// A timed wait never delivers a keystroke, so the 300 centiseconds pass in full with 'x' still
// queued. {Wait 50} counts from the moment 'x' is delivered at 300, not from the start of the
// script.
TEST(HeadlessHost, TimedWaitsPassWithoutTypingButStopAtInputAfterAWait) {
    HeadlessHost h = host_playing("x{Wait 50}y");
    h.wait_centiseconds(300);  // 'x' waits for the program to ask for input
    EXPECT_EQ(h.clock_centiseconds(), 300);
    EXPECT_FALSE(h.key_pending());
    h.wait_for_input();
    EXPECT_EQ(h.take_key_byte(), 'x');
    // 'y' is due half a second after 'x' arrived, at 350: the wait ends there.
    h.wait_centiseconds(1000);
    EXPECT_EQ(h.clock_centiseconds(), 350);
    EXPECT_EQ(h.take_key_byte(), 'y');
}

// Consecutive waits add up: 120 + 30 puts 'k' at 150. wait_for_input jumps straight to that time
// instead of stepping through it.
TEST(HeadlessHost, WaitingForInputJumpsTheClockToTheNextEvent) {
    HeadlessHost h = host_playing("{Wait 120}{Wait 30}k");
    h.wait_for_input();
    EXPECT_EQ(h.clock_centiseconds(), 150);
    EXPECT_EQ(h.take_key_byte(), 'k');
}

// Once 'q' has been delivered nothing is left, so the next wait_for_input throws HostExit. The
// final timed wait would fail the test by throwing if it did not pass quietly.
TEST(HeadlessHost, TheEndOfTheScriptStopsTheProgramWithStatusTwo) {
    HeadlessHost h = host_playing("q");
    h.wait_for_input();
    try {
        h.wait_for_input();
        FAIL() << "the script had ended";
    } catch (const HostExit& e) {
        EXPECT_EQ(e.status, 2);
        EXPECT_NE(e.message.find("ran out"), std::string::npos);
    }
    // Timed waits still pass after the end.
    h.wait_centiseconds(10);
}

// {Click} becomes a press and then a release. The first wait delivers only the press, and the
// second delivers the release.
TEST(HeadlessHost, AClickHoldsTheButtonUntilTheNextWait) {
    HeadlessHost h = host_playing("{Click 30 40}");
    h.wait_for_input();
    EXPECT_EQ(h.mouse().buttons, LEFT_BUTTON);
    EXPECT_EQ(h.mouse().x, 30);
    h.wait_centiseconds(300);  // a held button ends a timed wait at once
    EXPECT_EQ(h.clock_centiseconds(), 0);
    h.wait_for_input();
    EXPECT_EQ(h.mouse().buttons, 0);
}

// Press, Move and Release are each delivered at their own wait_for_input. The button stays down
// through the move, which updates x and y.
TEST(HeadlessHost, APressHoldsTheButtonThroughMovesUntilTheRelease) {
    HeadlessHost h = host_playing("{Press 30 40}{Move 50 60}{Release 70 80}");
    h.wait_for_input();
    EXPECT_EQ(h.mouse().buttons, LEFT_BUTTON);
    h.wait_for_input();
    EXPECT_EQ(h.mouse().buttons, LEFT_BUTTON);
    EXPECT_EQ(h.mouse().x, 50);
    EXPECT_EQ(h.mouse().y, 60);
    h.wait_for_input();
    EXPECT_EQ(h.mouse().buttons, 0);
    EXPECT_EQ(h.mouse().x, 70);
}

// The snapshot is written when the wait reaches the Snap event, and the same wait goes on to
// deliver 'z'. Pixel (3, 2) lands at index 2 * 64 + 3 = 131 of the row-major image. In the text,
// cells left unset before "Hi" come out as blanks and no line has trailing blanks.
TEST(HeadlessHost, SnapshotsWriteTheScreenAndItsTextGrid) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "navilune_snap_test";
    std::filesystem::create_directories(dir);
    HeadlessHost h = host_playing("{Snap screen one}z");
    h.snapshot_folder = dir.string();
    h.open_screen({64, 32, 8, 16, 16});
    h.frame.pixel(3, 2) = 4;
    h.frame.palette[4] = {10, 20, 30};
    for (char c : std::string("Hi")) h.frame.cell(2 + (c == 'i'), 1) = c;
    h.frame.cell(0, 0) = 'T';
    h.wait_for_input();
    EXPECT_EQ(h.take_key_byte(), 'z');
    ASSERT_EQ(h.snapshots, (std::vector<std::string>{"screen one"}));
    RgbImage image;
    ASSERT_EQ(read_png((dir / "screen one.png").string(), image), "");
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 32);
    EXPECT_EQ(image.pixels[2 * 64 + 3], (Rgb{10, 20, 30}));
    EXPECT_EQ(image.pixels[0], (Rgb{0, 0, 0}));
    std::ifstream text(dir / "screen one.txt");
    std::stringstream all;
    all << text.rdbuf();
    EXPECT_EQ(all.str(), "T\n  Hi\n");
    std::filesystem::remove_all(dir);
}

// A snapshot that fails to write ends the run through HostExit, thrown from the wait that reaches
// it.
TEST(HeadlessHost, ASnapshotThatCannotBeWrittenStopsTheProgram) {
    HeadlessHost h = host_playing("{Snap /nonexistent-folder/x}");
    h.open_screen({16, 16, 8, 16, 2});
    EXPECT_THROW(h.wait_for_input(), HostExit);
}

}  // namespace
