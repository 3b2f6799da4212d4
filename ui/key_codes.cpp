// Translating Alt-letters and the Alt-digit codes into the hot letters menus match.
#include "ui/key_codes.h"

int hot_key_of(int code) {
    if (code >= 120 && code <= 127) return '1' + (code - 120);
    if (code == 129) return '0';
    // Alt and a digit as get_key folds it: the scan codes 120 to 129 (Alt-1 to Alt-9, Alt-0)
    // + 128.
    if (code >= ALT_DIGIT_ONE && code < ALT_DIGIT_ONE + 9) return '1' + (code - ALT_DIGIT_ONE);
    if (code == ALT_DIGIT_ZERO) return '0';
    if (code > KEY_OUT_OF_MEMORY && code < 256) {
        const int scan = code & 0x7f;
        for (int k = 0; k < 26; ++k)
            if (LETTER_SCAN_CODES[k] == scan) return 'A' + k;
    }
    return code;
}
