// Host input for the key reader: key bytes as characters, a click as the button it was.
#include "ui/host_key_source.h"

#include "platform/host.h"
#include "ui/mouse.h"

bool HostKeySource::input_waiting() { return host().key_pending(); }

HostInput HostKeySource::next_input() {
    for (;;) {
        if (host().key_pending()) return {HostInput::Kind::character, host().take_key_byte()};
        int x = 0, y = 0;
        const int buttons = mouse_state(x, y);
        if (buttons) {
            wait_buttons_released();
            return {buttons & LEFT_BUTTON ? HostInput::Kind::left_button : HostInput::Kind::other_button, 0};
        }
        host().wait_for_input();
    }
}

void use_host_keys() {
    static HostKeySource source;
    set_key_source(&source);
}
