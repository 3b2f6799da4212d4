// Key scripts: parsing the brace names and playing the events on a host's clock.
#include "platform/key_script.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/host.h"

namespace {

// Wraps one keystroke's bytes as a KEYS event; every typed character and every key brace goes
// through here.
ScriptEvent keystroke(std::vector<int> bytes) {
    ScriptEvent e;
    e.kind = ScriptEvent::KEYS;
    e.bytes = std::move(bytes);
    return e;
}

// One brace name with the bytes it types; lookups compare names case-insensitively and the first
// match wins.
struct NamedKey {
    const char* name;
    std::vector<int> bytes;
};

// Keys with a byte of their own, and extended keys as 0 and the scan code.
const std::vector<NamedKey>& named_keys() {
    // Built once on the first call and shared by every later parse.
    static const std::vector<NamedKey> keys = {
        {"Enter", {13}},      {"Esc", {27}},        {"Tab", {9}},         {"ShiftTab", {0, 15}},
        {"Backspace", {8}},   {"Up", {0, 72}},      {"Down", {0, 80}},    {"Left", {0, 75}},
        {"Right", {0, 77}},   {"PgUp", {0, 73}},    {"PgDn", {0, 81}},    {"Home", {0, 71}},
        {"End", {0, 79}},     {"Ins", {0, 82}},     {"Del", {0, 83}},     {"F1", {0, 59}},
        {"F2", {0, 60}},      {"F3", {0, 61}},      {"F4", {0, 62}},      {"F5", {0, 63}},
        {"F6", {0, 64}},      {"F7", {0, 65}},      {"F8", {0, 66}},      {"F9", {0, 67}},
        {"F10", {0, 68}},     {"Brace", {'{'}},
    };
    return keys;
}

// Case-insensitive comparison of whole names: "pgup" matches "PgUp", but "PgU" and "PgUpX" do not,
// because both strings must end at the same index.
bool same_name(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Splits on any run of whitespace, so "Click  10\t20" gives three words and blank braces give
// none.
std::vector<std::string> words_of(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// True only when the whole string is a decimal integer that fits a long long; "12px", a leading
// blank or plus sign, and an overflowing number all fail.
bool read_int(const std::string& s, long long& value) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && p == end;
}

// One brace, without its braces, appended as events; an error text when it is not understood.
std::string parse_brace(const std::string& inside, std::vector<ScriptEvent>& out) {
    // The kind is decided from the words, so "{ Enter }" is the same key as "{Enter}".
    const std::vector<std::string> words = words_of(inside);
    if (words.empty()) return "empty braces";
    const std::string& head = words[0];
    // Key names and the Ctrl- and Alt- forms are single words; anything longer falls through to
    // the commands below.
    if (words.size() == 1) {
        for (const NamedKey& k : named_keys())
            if (same_name(head, k.name)) {
                out.push_back(keystroke(k.bytes));
                return "";
            }
        // Exactly one character must follow "Ctrl-": "Ctrl-c" uppercases to 'C' and types byte 3,
        // that is 'C' - 'A' + 1.
        if (head.size() == 6 && same_name(head.substr(0, 5), "Ctrl-")) {
            const char letter = char(std::toupper(static_cast<unsigned char>(head[5])));
            if (letter < 'A' || letter > 'Z') return "{" + inside + "}: Ctrl- takes a letter";
            out.push_back(keystroke({letter - 'A' + 1}));
            return "";
        }
        // "Alt-x" sends 0 and then the scan code for 'x'; a character without a scan code gets 0
        // back and becomes an error.
        if (head.size() == 5 && same_name(head.substr(0, 4), "Alt-")) {
            const int scan = alt_scan_code(head[4]);
            if (scan == 0) return "{" + inside + "}: Alt- takes a letter or a digit";
            out.push_back(keystroke({0, scan}));
            return "";
        }
    }
    // A pointer word standing alone also reaches this branch, and then fails the three-word check
    // below.
    const bool click = same_name(head, "Click"), right = same_name(head, "RightClick");
    // A drag is the left button pressed, moves while it is held, and the release.
    const bool press = same_name(head, "Press"), release = same_name(head, "Release");
    if (click || right || press || release || same_name(head, "Move")) {
        long long x = 0, y = 0;
        // The upper bound keeps both values well inside int for the casts that follow.
        if (words.size() != 3 || !read_int(words[1], x) || !read_int(words[2], y) || x < 0 || y < 0 ||
            x > 100000 || y > 100000)
            return "{" + inside + "}: needs two pixel numbers, X and Y";
        ScriptEvent e;
        e.x = int(x);
        e.y = int(y);
        // A click is two events at the same point: a press of the button, then its release, with
        // no wait between them.
        if (click || right) {
            e.button = click ? LEFT_BUTTON : RIGHT_BUTTON;
            e.kind = ScriptEvent::PRESS;
            out.push_back(e);
            e.kind = ScriptEvent::RELEASE;
        } else if (press || release) {
            e.button = LEFT_BUTTON;
            e.kind = press ? ScriptEvent::PRESS : ScriptEvent::RELEASE;
        } else {
            e.kind = ScriptEvent::MOVE;
        }
        out.push_back(e);
        return "";
    }
    if (same_name(head, "Snap")) {
        // The name starts after the first run of blanks that follows the head, so inner spaces
        // survive: "{Snap two words }" gives "two words" after the trailing trim. When no blank
        // follows the head, both finds give npos and the name is reported missing.
        const std::size_t start = inside.find_first_not_of(" \t", inside.find_first_of(" \t"));
        if (words.size() < 2 || start == std::string::npos) return "{Snap NAME}: the name is missing";
        std::string name = inside.substr(start);
        name.erase(name.find_last_not_of(" \t") + 1);
        ScriptEvent e;
        e.kind = ScriptEvent::SNAP;
        e.name = name;
        out.push_back(e);
        return "";
    }
    if (same_name(head, "Wait")) {
        long long n = 0;
        // Negative counts are refused; zero is accepted and only marks the next event as timed.
        if (words.size() != 2 || !read_int(words[1], n) || n < 0)
            return "{" + inside + "}: needs a number of hundredths of a second";
        ScriptEvent e;
        e.kind = ScriptEvent::WAIT;
        e.centiseconds = n;
        out.push_back(e);
        return "";
    }
    // Reached both by an unknown single word and by a known key name given extra words, such as
    // "{Enter now}".
    return "unknown name {" + inside + "}";
}

}  // namespace

// Letters are looked up by their position from 'A' after uppercasing, so 'a' and 'A' agree. Digits
// '1' to '9' give 120 to 128 ('3' gives 122), and '0' gives 129. Any other character gives 0,
// which parse_brace reports as an error.
int alt_scan_code(char key) {
    static const int letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    const int c = std::toupper(static_cast<unsigned char>(key));
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    if (c >= '1' && c <= '9') return 120 + (c - '1');
    if (c == '0') return 129;
    return 0;
}

// Scans one character at a time; each '{' jumps to the next '}', and the text between them goes to
// parse_brace. A '}' outside braces is typed like any other character. On the first error, ok
// turns false and the message names the 1-based position of the opening brace; events parsed
// before it stay in the list.
KeyScript parse_key_script(const std::string& text) {
    KeyScript script;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') continue;
        if (c != '{') {
            // The cast keeps bytes above 127 positive rather than negative chars.
            script.events.push_back(keystroke({static_cast<unsigned char>(c)}));
            continue;
        }
        // The first '}' ends the brace, so a brace never contains one.
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string::npos) {
            script.ok = false;
            script.error = "key script: '{' at character " + std::to_string(i + 1) + " is never closed";
            return script;
        }
        const std::string problem = parse_brace(text.substr(i + 1, close - i - 1), script.events);
        if (!problem.empty()) {
            script.ok = false;
            script.error = "key script: " + problem + " at character " + std::to_string(i + 1);
            return script;
        }
        // The loop's ++i then steps past the '}'.
        i = close;
    }
    return script;
}

// Time counts from now: if the list starts with {Wait 50}, the first event is due at now + 50.
void ScriptPlayer::load(std::vector<ScriptEvent> list, long long now) {
    events = std::move(list);
    next_index = 0;
    base_time = now;
    is_loaded = true;
    gather_waits();
}

// Skips every wait ahead of the next event and adds up their counts, so {Wait 30}{Wait 20}x makes
// x due 50 after the base time, with timed true. With no wait ahead, delay is 0 and timed is
// false. Afterwards next() never points at a wait.
void ScriptPlayer::gather_waits() {
    delay = 0;
    timed = false;
    while (next_index < events.size() && events[next_index].kind == ScriptEvent::WAIT) {
        delay += events[next_index].centiseconds;
        timed = true;
        ++next_index;
    }
}

// The base time becomes the moment the event actually ran, not the moment it was due, so a late
// event pushes every later one back by the same amount.
void ScriptPlayer::pop(long long now) {
    if (finished()) return;
    ++next_index;
    base_time = now;
    gather_waits();
}
