// Fuzz target for the key script reader: any text is parsed safely, and what it accepts is a
// timeline a host can play: keystrokes of one byte, or 0 and a scan code; buttons, points and
// waits within range; snapshots with names.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/key_script.h"

namespace {

void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "key_script_fuzz: %s\n--- script ---\n%s\n", what, text.c_str());
    std::abort();
}

bool playable(const ScriptEvent& e) {
    switch (e.kind) {
    case ScriptEvent::KEYS:
        if (e.bytes.empty() || e.bytes.size() > 2) return false;
        for (int b : e.bytes)
            if (b < 0 || b > 255) return false;
        return e.bytes.size() == 1 || e.bytes[0] == 0;
    case ScriptEvent::MOVE: return e.x >= 0 && e.y >= 0;
    case ScriptEvent::PRESS:
    case ScriptEvent::RELEASE: return e.x >= 0 && e.y >= 0 && e.button != 0;
    case ScriptEvent::SNAP: return !e.name.empty();
    case ScriptEvent::WAIT: return e.centiseconds >= 0;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const KeyScript script = parse_key_script(text);
    if (!script.ok) {
        if (script.error.empty()) fail("a refused script without a reason", text);
        return 0;
    }
    for (const ScriptEvent& e : script.events)
        if (!playable(e)) fail("an event a host cannot play", text);
    return 0;
}
