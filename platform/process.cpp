// Starting a program with posix_spawn and an argument vector, collecting what it writes, and
// waiting for its exit status.
#include "platform/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace {

// Closes a descriptor once, whichever way the run ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

struct FileActions {
    posix_spawn_file_actions_t actions;
    bool ok = ::posix_spawn_file_actions_init(&actions) == 0;
    ~FileActions() {
        if (ok) ::posix_spawn_file_actions_destroy(&actions);
    }
};

// How long a wait for output lasts before the runner looks again whether the program has ended.
constexpr int EXIT_CHECK_MILLISECONDS = 20;

void keep_tail(std::string& out, const char* data, std::size_t n) {
    out.append(data, n);
    if (out.size() > 2 * OUTPUT_KEPT) out.erase(0, out.size() - OUTPUT_KEPT);
}

// Takes what is in the pipe now and no more: children the program left running may hold the pipe
// open, and write to it, for as long as they live.
void read_waiting(int fd, std::string& out) {
    int waiting = 0;
    if (::ioctl(fd, FIONREAD, &waiting) != 0) return;
    char buffer[4096];
    while (waiting > 0) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, std::size_t(waiting)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        keep_tail(out, buffer, std::size_t(n));
        waiting -= int(n);
    }
}

ProcessOutcome outcome_of(int status) {
    if (WIFEXITED(status)) return {ProcessOutcome::Kind::exited, WEXITSTATUS(status), {}};
    if (WIFSIGNALED(status)) return {ProcessOutcome::Kind::signalled, WTERMSIG(status), {}};
    return {};
}

ProcessOutcome wait_for(pid_t pid) {
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    return done == pid ? outcome_of(status) : ProcessOutcome{};
}

// Reads the program's output as it comes, so that a talkative program never blocks on a full pipe,
// until the program itself ends; what is in the pipe then is the rest of its output. The end of
// the pipe does not wait for the children it left running, and neither does the runner.
ProcessOutcome collect(pid_t pid, int fd) {
    std::string out;
    ProcessOutcome outcome;
    char buffer[4096];
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            read_waiting(fd, out);
            outcome = outcome_of(status);
            break;
        }
        if (done < 0 && errno != EINTR) break;  // not ours to wait for: the outcome stays unknown
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, EXIT_CHECK_MILLISECONDS) <= 0) continue;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n > 0) {
            keep_tail(out, buffer, std::size_t(n));
            continue;
        }
        // Every writer is gone (or the pipe failed): only the program's end is left to wait for.
        outcome = wait_for(pid);
        break;
    }
    if (out.size() > OUTPUT_KEPT) out.erase(0, out.size() - OUTPUT_KEPT);
    outcome.output = std::move(out);
    return outcome;
}

class SpawnRunner : public ProcessRunner {
public:
    ProcessOutcome run(const std::vector<std::string>& argv) override {
        if (argv.empty() || argv[0].empty()) return {};
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return {};
        Descriptor reader{ends[0]}, writer{ends[1]};
        // The duplicates on 1 and 2 lose close-on-exec; both pipe ends themselves close at exec.
        FileActions fa;
        if (!fa.ok || ::posix_spawn_file_actions_adddup2(&fa.actions, writer.fd, 1) != 0 ||
            ::posix_spawn_file_actions_adddup2(&fa.actions, writer.fd, 2) != 0)
            return {};
        pid_t pid = 0;
        if (::posix_spawnp(&pid, args[0], &fa.actions, nullptr, args.data(), environ) != 0) return {};
        writer.close();  // only the child (and what it starts) holds the pipe open now
        return collect(pid, reader.fd);
    }
};

}  // namespace

ProcessRunner& spawn_process_runner() {
    static SpawnRunner runner;
    return runner;
}
