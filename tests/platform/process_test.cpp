// Running programs with posix_spawn: exit statuses, a program that cannot start, a signal, and
// arguments that arrive exactly as given, blanks and shell characters included.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/process.h"

namespace fs = std::filesystem;

namespace {

class Process : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("navilune process " + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    ProcessOutcome run(const std::vector<std::string>& argv) { return spawn_process_runner().run(argv); }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
};

TEST_F(Process, ExitStatusesAreReported) {
    using K = ProcessOutcome::Kind;
    const struct {
        std::vector<std::string> argv;
        K kind;
        int status;
    } cases[] = {
        {{"/bin/true"}, K::exited, 0},
        {{"true"}, K::exited, 0},  // found along the search path
        {{"/bin/false"}, K::exited, 1},
        {{"/bin/sh", "-c", "exit 7"}, K::exited, 7},
        {{"/bin/sh", "-c", "kill -9 $$"}, K::signalled, 9},
        {{"/no/such/program"}, K::not_started, 0},
        {{"navilune-no-such-program"}, K::not_started, 0},
        {{""}, K::not_started, 0},
        {{}, K::not_started, 0},
    };
    for (const auto& c : cases) {
        const ProcessOutcome o = run(c.argv);
        const std::string what = c.argv.empty() ? "(none)" : c.argv[0];
        EXPECT_EQ(o.kind, c.kind) << what;
        if (c.kind != K::not_started) EXPECT_EQ(o.status, c.status) << what;
        EXPECT_EQ(o.succeeded(), c.kind == K::exited && c.status == 0) << what;
    }
}

TEST_F(Process, EachArgumentArrivesWholeWithoutAShell) {
    const fs::path script = folder / "write args.sh";
    const fs::path out = folder / "args.txt";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"" << out.string()
                          << "\"\n";
    fs::permissions(script, fs::perms::owner_all);
    const std::string odd = "/boats/my hull; rm -rf $HOME `x` *.hud";
    const ProcessOutcome o = run({script.string(), "one", odd, ""});
    ASSERT_TRUE(o.succeeded());
    EXPECT_EQ(slurp(out), "[one]\n[" + odd + "]\n[]\n");
}

TEST_F(Process, StandardOutputAndErrorAreCollectedInTheOrderWritten) {
    const struct {
        std::vector<std::string> argv;
        std::string output;
    } cases[] = {
        {{"/bin/sh", "-c", "echo out; echo err >&2; printf 'more'"}, "out\nerr\nmore"},
        {{"/bin/sh", "-c", "echo failing >&2; exit 3"}, "failing\n"},
        {{"/bin/true"}, ""},
        {{"/no/such/program"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.argv).output, c.output) << c.argv.back();
}

// A program that writes far more than a pipe holds runs to its end; the tail is kept.
TEST_F(Process, ALongOutputKeepsItsTail) {
    const ProcessOutcome o = run({"/bin/sh", "-c", "yes 'a line' | head -n 40000; echo last"});
    ASSERT_TRUE(o.succeeded());
    EXPECT_EQ(o.output.size(), OUTPUT_KEPT);
    EXPECT_TRUE(o.output.ends_with("a line\na line\nlast\n"));
}

// A program that leaves a child running in the background is done when it exits: its output is
// what it wrote until then (here more than one read takes, all still in the pipe at its exit),
// and neither the child nor the pipe the child holds open is waited for.
TEST_F(Process, AProgramIsDoneWhenItExitsWhateverItLeftRunning) {
    const fs::path child_pid = folder / "child.pid";
    const auto start = std::chrono::steady_clock::now();
    const ProcessOutcome o = run({"/bin/sh", "-c",
                                  "sleep 30 & echo $! >\"$1\"; head -c 20000 /dev/zero | tr \"\\000\" a; "
                                  "echo; echo launched; exit 4",
                                  "sh", child_pid.string()});
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    const std::string child = slurp(child_pid);
    if (!child.empty()) ::kill(std::stoi(child), SIGTERM);
    EXPECT_LT(taken.count(), 5.0) << "the runner waited for the background child";
    EXPECT_EQ(o.kind, ProcessOutcome::Kind::exited);
    EXPECT_EQ(o.status, 4);
    EXPECT_EQ(o.output.size(), 20010u);
    EXPECT_TRUE(o.output == std::string(20000, 'a') + "\nlaunched\n");
}

TEST(ProcessRunnerSeam, TheQuietRunnerStartsNothingUntilOneIsInstalled) {
    install_process_runner(nullptr);
    EXPECT_EQ(process_runner().run({"/bin/true"}).kind, ProcessOutcome::Kind::not_started);
    install_process_runner(&spawn_process_runner());
    EXPECT_TRUE(process_runner().run({"/bin/true"}).succeeded());
    install_process_runner(nullptr);
}

}  // namespace
