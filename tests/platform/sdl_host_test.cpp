// The window host: desktop keys as PC keyboard bytes, and a clear refusal without a display.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl_host.h"

namespace {

// The flags after the key are shift, control and alt, as the results in the next test show. The
// extended pairs match the key script's brace names, so a windowed run receives the same bytes as
// a scripted one. Shift changes only Tab.
TEST(SdlKeys, ExtendedKeysAreZeroAndTheirScanCode) {
    struct Case {
        int key;
        bool shift;
        std::vector<int> bytes;
    };
    const Case cases[] = {
        {SDLK_UP, false, {0, 72}},     {SDLK_DOWN, false, {0, 80}},    {SDLK_LEFT, false, {0, 75}},
        {SDLK_RIGHT, false, {0, 77}},  {SDLK_PAGEUP, false, {0, 73}},  {SDLK_PAGEDOWN, false, {0, 81}},
        {SDLK_HOME, false, {0, 71}},   {SDLK_END, false, {0, 79}},     {SDLK_INSERT, false, {0, 82}},
        {SDLK_DELETE, false, {0, 83}}, {SDLK_F1, false, {0, 59}},      {SDLK_F10, false, {0, 68}},
        {SDLK_TAB, true, {0, 15}},     {SDLK_TAB, false, {9}},         {SDLK_RETURN, false, {13}},
        {SDLK_KP_ENTER, false, {13}},  {SDLK_ESCAPE, false, {27}},     {SDLK_BACKSPACE, false, {8}},
        {SDLK_a, false, {}},  // printable keys come as text
    };
    for (const Case& c : cases) EXPECT_EQ(pc_key_bytes(c.key, c.shift, false, false), c.bytes) << c.key;
    // SDL's F1 to F10 keycodes are consecutive, and so are the scan codes; for example, F5 gives
    // {0, 63}.
    for (int f = 0; f < 10; ++f) EXPECT_EQ(pc_key_bytes(SDLK_F1 + f, false, false, false), (std::vector<int>{0, 59 + f}));
}

// Alt on a letter follows the same scan table as the key script, and Alt on a digit gives a scan
// code too (1 gives 120). Ctrl-C gives control code 3.
TEST(SdlKeys, AltLettersAndControlLetters) {
    EXPECT_EQ(pc_key_bytes(SDLK_f, false, false, true), (std::vector<int>{0, 33}));
    EXPECT_EQ(pc_key_bytes(SDLK_x, false, false, true), (std::vector<int>{0, 45}));
    EXPECT_EQ(pc_key_bytes(SDLK_1, false, false, true), (std::vector<int>{0, 120}));
    EXPECT_EQ(pc_key_bytes(SDLK_c, false, true, false), (std::vector<int>{3}));
}

TEST(SdlHost, NoDisplayGivesAMessageInsteadOfAWindow) {
    // The value is copied before unsetenv, since the pointer getenv returns may not survive the
    // change.
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    // Forcing the x11 driver with no DISPLAY set means the window cannot open whatever display the
    // test machine has.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    std::string error;
    std::unique_ptr<Host> h = make_sdl_host({}, error);
    EXPECT_EQ(h, nullptr);
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    unsetenv("SDL_VIDEODRIVER");
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
