// The window host: SDL2 shows the framebuffer and turns the desktop's keyboard and mouse into
// the program's input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/key_script.h"

// Opens the window; nullptr with `error` set when there is no display to open it on. A script,
// when given, is typed into the window before the user's own input.
std::unique_ptr<Host> make_sdl_host(std::vector<ScriptEvent> script, std::string& error);

// The bytes a PC keyboard gives for a key pressed on the desktop (ASCII, or 0 and the scan code
// of an extended key), from its SDL key code and the modifiers held. Printable characters come
// from text input instead and give nothing here.
std::vector<int> pc_key_bytes(int sdl_keycode, bool shift, bool ctrl, bool alt);
