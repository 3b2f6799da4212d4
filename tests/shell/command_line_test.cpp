// The navilune executable run as a user runs it: headless key scripts on the example hulls and the
// exit statuses of the command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path executable() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "navilune"; }

// The exit status of the executable with these arguments (already quoted for the shell), run
// through the wrapper when one is given.
int run_navilune(const std::string& arguments, const std::string& wrapper = "") {
    const std::string command = wrapper + executable().string() + " " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the executable prints on its standard output with these arguments.
std::string output_of(const std::string& arguments) {
    std::string text;
    if (FILE* pipe = ::popen((executable().string() + " " + arguments + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        ::pclose(pipe);
    }
    return text;
}

std::string example(const std::string& name) { return std::string(NAVILUNE_EXAMPLES) + "/" + name; }

TEST(CommandLine, KeyScriptsEndWithExitOrRunOut) {
    ASSERT_TRUE(fs::exists(executable())) << executable();
    for (const char* hull : {"planing.hud", "sailer.hud", "trawler.hud"}) {
        EXPECT_EQ(run_navilune("--headless --keys FX " + example(hull)), 0) << hull;
        EXPECT_EQ(run_navilune("--headless --keys 'CU{Esc}{Esc}F' " + example(hull)), 2) << hull;
    }
    EXPECT_EQ(run_navilune("--headless --keys FX"), 0);  // no hull file
}

// A hull file that cannot be read does not stop the program: it starts without a design and
// File > eXit ends it as usual.
TEST(CommandLine, AnUnreadableHullFileStillStartsTheProgram) {
    for (const std::string& path : {fs::temp_directory_path().string(), std::string("/proc/self/mem")})
        EXPECT_EQ(run_navilune("--headless --keys FX " + path), 0) << path;
}

TEST(CommandLine, AScriptFileIsReadWithItsLineBreaksIgnored) {
    const fs::path script = fs::temp_directory_path() / ("navilune_script_" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << "C\nU{Esc}\n{Esc}\nF\nX\n";
    EXPECT_EQ(run_navilune("--headless --keys-file " + script.string() + " " + example("planing.hud")), 0);
    fs::remove(script);
}

TEST(CommandLine, ABadCommandLineGivesStatusOne) {
    const char* const bad[] = {"--bogus", "--headless --keys", "--headless --keys FX a.hud b.hud",
                               "--headless --keys '{NoSuchKey}'", "--headless --keys-file /no/such/script"};
    for (const char* arguments : bad) EXPECT_EQ(run_navilune(arguments), 1) << arguments;
}

// Files that never end or are no files are refused at once, not read until memory runs out or a
// writer comes (the FIFO run is bounded, so that waiting on it fails rather than hangs).
TEST(CommandLine, EndlessFilesFifosAndFoldersAreRefused) {
    const fs::path fifo = fs::temp_directory_path() / ("navilune_fifo_" + std::to_string(::getpid()) + ".hud");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = fs::temp_directory_path().string();
    const std::vector<std::string> refused = {
        "--report statics /dev/zero",          "--export stl /dev/null /dev/zero",
        "--report statics " + fifo.string(),   "--headless --keys-file " + folder,
        "--headless --keys-file /dev/zero",    "--headless --keys-file " + fifo.string(),
    };
    for (const std::string& arguments : refused)
        EXPECT_EQ(run_navilune(arguments, "timeout 60 "), 1) << arguments;
    fs::remove(fifo);
}

// An export replaces only a regular file the user may write: a FIFO (or a device) stays what it
// is, a read-only file keeps its bytes, and the status says the export failed.
TEST(CommandLine, AnExportReplacesOnlyAWritableRegularFile) {
    const fs::path dir = fs::temp_directory_path() / ("navilune_export_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "fifo.stl").c_str(), 0644), 0);
    std::ofstream(dir / "kept.stl") << "precious";
    ::chmod((dir / "kept.stl").c_str(), 0444);
    for (const char* name : {"fifo.stl", "kept.stl"})
        EXPECT_EQ(run_navilune("--export stl " + (dir / name).string() + " " + example("planing.hud"), "timeout 60 "), 1)
            << name;
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.stl"));
    std::ifstream kept(dir / "kept.stl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
    EXPECT_EQ(run_navilune("--export stl " + (dir / "new.stl").string() + " " + example("planing.hud")), 0);
    fs::remove_all(dir);
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZero) {
    EXPECT_EQ(run_navilune("--help"), 0);
    EXPECT_EQ(run_navilune("--version"), 0);
    const std::string help = output_of("--help");
    EXPECT_EQ(help.rfind("usage: navilune [HULL_FILE]", 0), 0u) << help;
    for (const char* option : {"--keys-file FILE", "--report KIND", "--export FORMAT"})
        EXPECT_NE(help.find(option), std::string::npos) << option << "\n" << help;
    EXPECT_EQ(output_of("--version"), "navilune 6.0\n");
    EXPECT_EQ(output_of("--headless --help"), help) << "no window opens";
}

}  // namespace
