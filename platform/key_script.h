// Key scripts: the text a user would type, with braces naming special keys, clicks, snapshots
// and pauses, parsed into a timeline of events that a host plays while the program waits.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ScriptEvent {
    enum Kind { KEYS, MOVE, PRESS, RELEASE, SNAP, WAIT };
    Kind kind = KEYS;
    std::vector<int> bytes;  // KEYS: one keystroke (an ASCII code, or 0 and a scan code)
    int x = 0, y = 0;        // MOVE, PRESS, RELEASE: framebuffer pixels
    int button = 0;          // PRESS, RELEASE: LEFT_BUTTON or RIGHT_BUTTON
    std::string name;        // SNAP: the file name without its extension
    long long centiseconds = 0;  // WAIT

    bool is_input() const { return kind == KEYS || kind == MOVE || kind == PRESS || kind == RELEASE; }
};

struct KeyScript {
    bool ok = true;
    std::string error;  // what is wrong and where, when not ok
    std::vector<ScriptEvent> events;
};

// Each character is one keystroke as the key reader receives it; line breaks are ignored.
// Braces: {Enter} {Esc} {Tab} {ShiftTab} {Backspace} {Up} {Down} {Left} {Right} {PgUp} {PgDn}
// {Home} {End} {Ins} {Del} {F1}..{F10} {Alt-X} {Ctrl-X} {Brace} {Click X Y} {RightClick X Y} {Move X Y}
// {Press X Y} {Release X Y} (the left button held for a drag) {Snap NAME} {Wait N}.
KeyScript parse_key_script(const std::string& text);

// The PC scan code of the letter or digit on a key (Alt-letters and Alt-digits send these), or 0.
int alt_scan_code(char key);

// Plays a parsed script. Every event is due a while after the one before it: the sum of the
// {Wait N} between them. An input event that no wait precedes is typed only when the program
// waits for input; one after a wait, and every snapshot, also arrives during a timed wait.
class ScriptPlayer {
public:
    void load(std::vector<ScriptEvent> events, long long now);
    bool loaded() const { return is_loaded; }
    bool finished() const { return next_index >= events.size(); }
    // The next event that is not a wait, or nullptr at the end.
    const ScriptEvent* next() const { return finished() ? nullptr : &events[next_index]; }
    // When the next event is due, on the host's clock.
    long long due_time() const { return base_time + delay; }
    // Whether a {Wait} put the next event on the clock, so that it may arrive during a timed wait.
    bool next_is_timed() const { return timed; }
    // Marks the next event done at `now`; the delay of the one after it starts counting there.
    void pop(long long now);

private:
    void gather_waits();
    std::vector<ScriptEvent> events;
    std::size_t next_index = 0;
    long long base_time = 0, delay = 0;
    bool timed = false;
    bool is_loaded = false;
};
