// The key codes the key reader returns and the menus and dialogs act on.
#pragma once

#include <array>

constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_LINE_FEED = 10;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_SPACE = 32;

// An extended key arrives as 0 followed by its scan code; get_key folds it to scan code + 128.
constexpr int EXTENDED_KEY = 0;
constexpr int EXTENDED_OFFSET = 128;
// A key script or the keyboard writes an extended key as '#' followed by the scan code's character.
constexpr int EXTENDED_ESCAPE_CHAR = '#';
// '|' in the input pauses one second.
constexpr int PAUSE_CHAR = '|';

// Scan codes.
constexpr int SCAN_SHIFT_TAB = 15;
constexpr int SCAN_F1 = 59;
constexpr int SCAN_F2 = 60;
constexpr int SCAN_F3 = 61;
constexpr int SCAN_F4 = 62;
constexpr int SCAN_F5 = 63;
constexpr int SCAN_F6 = 64;
constexpr int SCAN_F7 = 65;
constexpr int SCAN_F8 = 66;
constexpr int SCAN_F9 = 67;
constexpr int SCAN_F10 = 68;
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PGUP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PGDN = 81;
constexpr int SCAN_INS = 82;
constexpr int SCAN_DEL = 83;

// Ctrl-Z at the menu bar undoes the last command that changed the design.
constexpr int KEY_CTRL_Z = 26;

// Folded codes of the extended keys.
constexpr int KEY_OUT_OF_MEMORY = 128;  // never a key: the out-of-memory signal
constexpr int KEY_SHIFT_TAB = SCAN_SHIFT_TAB + EXTENDED_OFFSET;  // 143
constexpr int KEY_HOME = SCAN_HOME + EXTENDED_OFFSET;            // 199
constexpr int KEY_UP = SCAN_UP + EXTENDED_OFFSET;                // 200
constexpr int KEY_PGUP = SCAN_PGUP + EXTENDED_OFFSET;            // 201
constexpr int KEY_LEFT = SCAN_LEFT + EXTENDED_OFFSET;            // 203
constexpr int KEY_RIGHT = SCAN_RIGHT + EXTENDED_OFFSET;          // 205
constexpr int KEY_END = SCAN_END + EXTENDED_OFFSET;              // 207
constexpr int KEY_DOWN = SCAN_DOWN + EXTENDED_OFFSET;            // 208
constexpr int KEY_PGDN = SCAN_PGDN + EXTENDED_OFFSET;            // 209
constexpr int KEY_INS = SCAN_INS + EXTENDED_OFFSET;              // 210
constexpr int KEY_DEL = SCAN_DEL + EXTENDED_OFFSET;              // 211

// The keyboard scan codes of the letters A to Z, which Alt-letters carry.
constexpr std::array<int, 26> LETTER_SCAN_CODES{30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                                49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// The folded code of Alt and a letter ('A' to 'Z'): its scan code + 128.
constexpr int alt_code(char letter) { return LETTER_SCAN_CODES[letter - 'A'] + EXTENDED_OFFSET; }

// The folded codes of Alt-1 (scan code 120) and Alt-0 (scan code 129); Alt-2 to Alt-9 follow
// Alt-1.
constexpr int ALT_DIGIT_ONE = 120 + EXTENDED_OFFSET;   // 248
constexpr int ALT_DIGIT_ZERO = 129 + EXTENDED_OFFSET;  // 257

constexpr int KEY_ALT_O = alt_code('O');  // 152: to a dialog's buttons
constexpr int KEY_ALT_C = alt_code('C');  // 174: to a dialog's buttons

// A key as the menus match it against hot letters: the codes 120 to 127 become the digits '1' to
// '8', 129 becomes '0', Alt and a digit (folded, 248 to 257) becomes that digit, and an extended
// code whose low seven bits are a letter's scan code (an Alt-letter) becomes that upper-case
// letter. Plain characters, and the code 128, are unchanged:
// digits are hot letters themselves, and some digits share their code with a scan code.
int hot_key_of(int code);
