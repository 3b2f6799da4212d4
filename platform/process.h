// Running another program and waiting for it to end: the seam the Run menu starts programs through.
//
// Nothing here includes operating-system headers. The program calls process_runner(); main()
// installs the host's runner (process.cpp: posix_spawn with an argument vector, no shell), and
// until then a quiet runner starts nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The tail of a program's output that is kept: far more than one screen shows.
constexpr std::size_t OUTPUT_KEPT = 64 * 1024;

struct ProcessOutcome {
    enum class Kind { not_started, exited, signalled };
    Kind kind = Kind::not_started;
    int status = 0;  // the exit status, or the signal that ended the program
    // What the program wrote to its standard output and standard error, interleaved as written
    // (its last OUTPUT_KEPT bytes when it wrote more).
    std::string output;
    bool succeeded() const { return kind == Kind::exited && status == 0; }
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Runs argv[0] (looked up along the search path when it holds no '/') with argv as its
    // argument vector, each element one argument exactly as given, and waits for it to end,
    // collecting its standard output and standard error. Children it leaves running in the
    // background are not waited for.
    virtual ProcessOutcome run(const std::vector<std::string>& argv) = 0;
};

// Starts nothing: every run is not_started.
class QuietProcessRunner : public ProcessRunner {
public:
    ProcessOutcome run(const std::vector<std::string>&) override { return {}; }
};

namespace process_detail {
inline ProcessRunner*& installed() {
    static ProcessRunner* r = nullptr;
    return r;
}
}  // namespace process_detail

// The runner the program uses: the one installed, or the quiet one.
inline ProcessRunner& process_runner() {
    static QuietProcessRunner quiet;
    ProcessRunner* r = process_detail::installed();
    return r ? *r : quiet;
}
// Installs a runner (nullptr returns to the quiet one); the caller keeps it alive.
inline void install_process_runner(ProcessRunner* r) { process_detail::installed() = r; }

// The host's runner: posix_spawnp with both output streams into one pipe, the parent reading it
// until the child exits and then taking what the pipe holds.
ProcessRunner& spawn_process_runner();
