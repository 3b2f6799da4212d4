// Reading keys from the host through the pending-key queue, with the global function keys.
#include "ui/key_reader.h"

#include "ui/key_codes.h"
#include "ui/key_queue.h"

int last_key = 0;

namespace {

KeySource* key_source = nullptr;
KeyHooks key_hooks;
// This is set only by button_code and cleared at the start of each read and each retry.
bool read_click = false;

void call(const std::function<void()>& hook) {
    if (hook) hook();
}

int button_code(const HostInput& in) {
    // A left click reads as Enter and any other button as Escape; only the left button counts as a
    // click.
    read_click = in.kind == HostInput::Kind::left_button;
    return read_click ? KEY_ENTER : KEY_ESCAPE;
}

}  // namespace

void set_key_source(KeySource* source) { key_source = source; }

void set_key_hooks(KeyHooks hooks) { key_hooks = std::move(hooks); }

int read_key(KeyCase letters) {
    read_click = false;
    call(key_hooks.wait_buttons_released);
    // Pending keys come before the host. With no source installed, every read gives Escape.
    if (const std::optional<int> pending = take_pending_key()) return *pending;
    if (!key_source) return KEY_ESCAPE;
    for (;;) {
        read_click = false;  // a help page or a save may have read a click meanwhile
        const HostInput in = key_source->next_input();
        if (in.kind != HostInput::Kind::character) return button_code(in);
        int c = in.code;
        if (letters == KeyCase::upper && c >= 'a' && c <= 'z') c += 'A' - 'a';
        // Both 0 and '#' bring in a second code at once; a click arriving in its place returns as
        // a button.
        if (c == EXTENDED_KEY || c == EXTENDED_ESCAPE_CHAR) {
            const HostInput next = key_source->next_input();
            if (next.kind != HostInput::Kind::character) return button_code(next);
            switch (next.code) {
            // F1 and F2 run their hooks, discard the pending keys and go on reading, so neither
            // reaches the caller.
            case SCAN_F1:
                call(key_hooks.show_help);
                clear_pending_keys();
                continue;
            case SCAN_F2:
                clear_pending_keys();
                call(key_hooks.save_design);
                continue;
            case SCAN_F10:
                // F10 returns one Escape and queues six more, seven in all, to back out of open
                // menus and dialogs.
                set_pending_keys({KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE, KEY_ESCAPE});
                return KEY_ESCAPE;
            default:
                // Another extended key returns 0 now and leaves its scan code pending for the next
                // read: get_key turns Up (72) into 200.
                set_pending_keys({next.code});
                return EXTENDED_KEY;
            }
        }
        if (c == KEY_LINE_FEED) continue;
        if (c == PAUSE_CHAR) {
            call(key_hooks.pause_second);
            continue;
        }
        return c;
    }
}

int get_key(KeyCase letters) {
    const int c = read_key(letters);
    return c == EXTENDED_KEY ? read_key(letters) + EXTENDED_OFFSET : c;
}

bool last_read_was_click() { return read_click; }

bool key_waiting() { return pending_key_count() > 0 || (key_source && key_source->input_waiting()); }

void reset_key_reader_for_tests() {
    key_source = nullptr;
    key_hooks = {};
    last_key = 0;
    read_click = false;
    clear_pending_keys();
}
