// Starting a program with posix_spawnp and an argument vector, and waiting for its exit status.
#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace {

class SpawnRunner : public ProcessRunner {
public:
    ProcessOutcome run(const std::vector<std::string>& argv) override {
        if (argv.empty() || argv[0].empty()) return {};
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_t pid = 0;
        if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return {};
        int status = 0;
        pid_t done = 0;
        do {
            done = ::waitpid(pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        if (done != pid) return {};
        if (WIFEXITED(status)) return {ProcessOutcome::Kind::exited, WEXITSTATUS(status)};
        if (WIFSIGNALED(status)) return {ProcessOutcome::Kind::signalled, WTERMSIG(status)};
        return {};
    }
};

}  // namespace

ProcessRunner& spawn_process_runner() {
    static SpawnRunner runner;
    return runner;
}
