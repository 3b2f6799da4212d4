// Desktop keys as PC keyboard bytes: control keys as ASCII, the rest as 0 and the scan code.
#include <SDL2/SDL_keycode.h>

#include "platform/sdl_host.h"

// Special keys are checked first, then the table, then Alt and then Ctrl. So an arrow or function
// key held with Alt or Ctrl still gives its plain pair, and a key with both Alt and Ctrl takes the
// Alt pair when alt_scan_code has one.
std::vector<int> pc_key_bytes(int key, bool shift, bool ctrl, bool alt) {
    struct Extended {
        int key, scan;
    };
    static const Extended extended[] = {
        {SDLK_UP, 72},      {SDLK_DOWN, 80},    {SDLK_LEFT, 75},     {SDLK_RIGHT, 77},
        {SDLK_PAGEUP, 73},  {SDLK_PAGEDOWN, 81}, {SDLK_HOME, 71},    {SDLK_END, 79},
        {SDLK_INSERT, 82},  {SDLK_DELETE, 83},  {SDLK_F1, 59},       {SDLK_F2, 60},
        {SDLK_F3, 61},      {SDLK_F4, 62},      {SDLK_F5, 63},       {SDLK_F6, 64},
        {SDLK_F7, 65},      {SDLK_F8, 66},      {SDLK_F9, 67},       {SDLK_F10, 68},
    };
    // Shift-Tab gives the two-byte pair 0, 15; Tab alone gives ASCII 9.
    if (key == SDLK_TAB) return shift ? std::vector<int>{0, 15} : std::vector<int>{9};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return {13};
    if (key == SDLK_ESCAPE) return {27};
    if (key == SDLK_BACKSPACE) return {8};
    // Each table entry gives 0 followed by its scan code, so SDLK_F1 gives {0, 59}.
    for (const Extended& e : extended)
        if (e.key == key) return {0, e.scan};
    // Only key codes 0 to 127 reach alt_scan_code, so the char conversion keeps the ASCII value. A
    // result of 0 means there is no Alt pair, and the key falls through to the Ctrl test.
    if (alt && key >= 0 && key < 128) {
        const int scan = alt_scan_code(char(key));
        if (scan) return {0, scan};
    }
    // The SDL letter codes run from a to z, so Ctrl+A gives 1 and Ctrl+C gives SDLK_c - SDLK_a + 1
    // = 3.
    if (ctrl && key >= SDLK_a && key <= SDLK_z) return {key - SDLK_a + 1};
    // Printable and unknown keys give an empty vector.
    return {};
}
