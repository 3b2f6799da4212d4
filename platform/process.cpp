// Starting a program with posix_spawn and an argument vector, collecting what it writes, and
// waiting for its exit status.
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Reads the pipe to its end (every writer gone), keeping the last OUTPUT_KEPT bytes. Reading while
// the child runs keeps a talkative program from blocking on a full pipe.
std::string drain(int fd) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buffer, std::size_t(n));
        if (out.size() > 2 * OUTPUT_KEPT) out.erase(0, out.size() - OUTPUT_KEPT);
    }
    if (out.size() > OUTPUT_KEPT) out.erase(0, out.size() - OUTPUT_KEPT);
    return out;
}

ProcessOutcome wait_for(pid_t pid) {
    int status = 0;
    pid_t done = 0;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done != pid) return {};
    if (WIFEXITED(status)) return {ProcessOutcome::Kind::exited, WEXITSTATUS(status), {}};
    if (WIFSIGNALED(status)) return {ProcessOutcome::Kind::signalled, WTERMSIG(status), {}};
    return {};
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
        writer.close();  // so that the pipe ends when the child (and what it started) is done
        std::string output = drain(reader.fd);
        ProcessOutcome outcome = wait_for(pid);
        outcome.output = std::move(output);
        return outcome;
    }
};

}  // namespace

ProcessRunner& spawn_process_runner() {
    static SpawnRunner runner;
    return runner;
}
