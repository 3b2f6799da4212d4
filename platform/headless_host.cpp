// The headless host: the key-script timeline on a virtual clock, and snapshots.
#include "platform/headless_host.h"

#include <algorithm>

#include "platform/png_file.h"

// Plays the event player.next() points at, so callers must first check that one is left; the clock
// moves up to its due time, never back.
void HeadlessHost::run_next() {
    const ScriptEvent& e = *player.next();
    virtual_clock = std::max(virtual_clock, player.due_time());
    switch (e.kind) {
    case ScriptEvent::KEYS: type_keys(e.bytes); break;
    case ScriptEvent::MOVE: mouse_event(e.x, e.y, pointer.buttons); break;
    // PRESS adds its button to those already held and RELEASE clears only its own, so several
    // buttons can be down at once.
    case ScriptEvent::PRESS: mouse_event(e.x, e.y, pointer.buttons | e.button); break;
    case ScriptEvent::RELEASE: mouse_event(e.x, e.y, pointer.buttons & ~e.button); break;
    case ScriptEvent::SNAP: {
        const std::string path = snapshot_folder.empty() ? e.name : snapshot_folder + "/" + e.name;
        const std::string problem = write_snapshot(frame, path);
        // A snapshot that cannot be written ends the program with status 1.
        if (!problem.empty()) throw HostExit{1, "navilune: {Snap " + e.name + "}: " + problem};
        snapshots.push_back(e.name);
        break;
    }
    case ScriptEvent::WAIT: break;
    }
    player.pop(virtual_clock);
}

void HeadlessHost::wait_centiseconds(long long n) {
    if (n <= 0 || input_pending()) return;
    const long long target = virtual_clock + n;
    while (const ScriptEvent* e = player.next()) {
        // An untimed input event ends the wait here; wait_for_input plays it.
        if (e->is_input() && !player.next_is_timed()) break;  // typed only when input is awaited
        if (player.due_time() > target) break;
        run_next();
        // Pending input ends the wait early, leaving the clock at the last event's time rather
        // than the target.
        if (input_pending()) return;
    }
    virtual_clock = target;
}

void HeadlessHost::wait_for_input() {
    for (;;) {
        const ScriptEvent* e = player.next();
        if (!e) throw HostExit{2, "navilune: the key script ran out while the program was waiting for input"};
        const bool input = e->is_input();
        // Snapshots and waits on the way are played too; only an input event ends the loop.
        run_next();
        if (input) return;
    }
}
