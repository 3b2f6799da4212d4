// The key reader's source on the host: the keyboard bytes, and mouse buttons as clicks.
#pragma once

#include "ui/key_reader.h"

class HostKeySource : public KeySource {
public:
    // A key byte in the host's keyboard buffer.
    bool input_waiting() override;
    // The next key byte, or a button pressed and released; waits for either.
    HostInput next_input() override;
};

// Installs the host key source for the key reader. (The reader's hook for released buttons is
// wait_buttons_released of ui/mouse.h; the shell sets the hooks.)
void use_host_keys();
