// The key reader: host input turned into the program's key codes, with F1, F2, F10, '#' and '|'.
#pragma once

#include <functional>

// One input from the host: a character typed (ASCII, or 0 announcing an extended key whose scan
// code is the next input) or a mouse button, pressed and released.
struct HostInput {
    enum class Kind { character, left_button, other_button };
    Kind kind = Kind::character;
    int code = 0;
};

// What the host feeds the key reader: the window's keyboard and mouse, or a key script.
class KeySource {
public:
    virtual ~KeySource() = default;
    // True when an input is waiting, without taking it.
    virtual bool input_waiting() = 0;
    // The next input, waiting for it when none is there.
    virtual HostInput next_input() = 0;
};

// The reader's calls into the rest of the program, filled in by the shell.
struct KeyHooks {
    std::function<void()> wait_buttons_released;  // before each read, when a mouse is present
    std::function<void()> show_help;              // F1
    std::function<void()> save_design;            // F2: File > Save
    std::function<void()> pause_second;           // '|'
};

void set_key_source(KeySource* source);
void set_key_hooks(KeyHooks hooks);

// Letters are upper-cased for menus, hot letters and numbers; text fields (paths, commands, names)
// keep the case typed, since file names on this host are case-sensitive.
enum class KeyCase { upper, as_typed };

// One code: a pending key first, else the host's next input. A left button gives 13, another 27.
// 0 or '#' announce an extended key: F1 shows help and F2 saves (both empty the pending keys and
// reading goes on), F10 gives 27 and leaves six more Escapes pending, any other scan code is left
// pending alone and 0 is returned. A line feed is ignored and '|' pauses a second. Without a key
// source every read gives Escape.
int read_key(KeyCase letters = KeyCase::upper);
// As read_key, with an extended key folded into its scan code + 128.
int get_key(KeyCase letters = KeyCase::upper);
// True when the host has input waiting or a key is pending.
bool key_waiting();
// True when the code the last read_key returned came from the left mouse button (13 then stands
// for a click at the mouse's last click position, not for Enter).
bool last_read_was_click();

// The code that ended the most recent menu, field or entry, for the caller to act on.
extern int last_key;

void reset_key_reader_for_tests();
