// The headless host: no window; keys come from a key script, the clock is virtual, and snapshots
// write the screen to PNG and text files.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/key_script.h"

class HeadlessHost : public Host {
public:
    HeadlessHost() = default;
    explicit HeadlessHost(std::vector<ScriptEvent> script) { play(std::move(script)); }

    void play(std::vector<ScriptEvent> script) { player.load(std::move(script), virtual_clock); }
    bool script_finished() const { return player.finished(); }

    void wait_centiseconds(long long n) override;
    // Plays the script up to its next input event; at the end of the script the program stops
    // with status 2 (HostExit).
    void wait_for_input() override;

    // Where {Snap NAME} files go: NAME as given, or under this folder when it is not empty.
    std::string snapshot_folder;
    // Snapshots taken, as the names given in the script.
    std::vector<std::string> snapshots;

private:
    void run_next();
    ScriptPlayer player;
};
