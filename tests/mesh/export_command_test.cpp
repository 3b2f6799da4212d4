// navilune --export run as a user runs it: the file of each format written from an example hull,
// and every bad command line refused with status 1 and one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/meshio_reader.h"

namespace {

namespace fs = std::filesystem;

// Goes two folders up from the running test binary, found through /proc/self/exe, and into
// app/navilune, so the test finds the program wherever the build tree lies.
fs::path executable() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "navilune"; }

std::string example(const std::string& name) { return std::string(NAVILUNE_EXAMPLES) + "/" + name; }

fs::path scratch_file(const std::string& name) {
    // The process id in the name keeps test processes running at once from sharing a scratch file.
    return fs::temp_directory_path() / ("navilune_export_" + std::to_string(::getpid()) + "_" + name);
}

struct ExportRun {
    // Stays -1 when the program did not exit normally, for example when a signal ended it.
    int status = -1;
    std::string out, err;
};

// The exit status and both outputs of the executable with these arguments (quoted for the shell).
ExportRun run_navilune(const std::string& arguments) {
    // Both outputs go to scratch files and stdin comes from /dev/null, so a program that reads
    // input gets end of file at once.
    const fs::path out = scratch_file("stdout"), err = scratch_file("stderr");
    const std::string command =
        executable().string() + " " + arguments + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    ExportRun r;
    const int status = std::system(command.c_str());
    // A program ended by a signal gets -1 rather than a made-up exit code.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Each output file is read whole into its string and then removed, so no scratch file outlives
    // the run.
    for (auto [path, text] : {std::pair{out, &r.out}, std::pair{err, &r.err}}) {
        std::ostringstream s;
        s << std::ifstream(path).rdbuf();
        *text = s.str();
        fs::remove(path);
    }
    return r;
}

TEST(ExportCommand, EachFormatIsWrittenFromAnExampleHullAndReadsBackClosed) {
    ASSERT_TRUE(fs::exists(executable())) << executable();
    const struct {
        const char* format;
        const char* file;
        const char* options;
        const char* hull;
    } cases[] = {
        {"stl", "trawler.stl", "", "trawler.hud"},
        {"stl-ascii", "planing.stl", "--girth-points 2", "planing.hud"},
        {"obj", "sailer.obj", "--points-between-sections 3 --girth-points 5", "sailer.hud"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const fs::path file = scratch_file(c.file);
        // An empty options field leaves two spaces in a row, which the shell ignores.
        const ExportRun r = run_navilune(std::string("--export ") + c.format + " " + file.string() + " " + c.options + " " +
                                   example(c.hull));
        EXPECT_EQ(r.status, 0) << r.err;
        // A successful export prints nothing on either stream.
        EXPECT_EQ(r.out + r.err, "");
        ASSERT_TRUE(fs::exists(file));
        // The file's existence is always checked; its contents only when the meshio reader is
        // present.
        if (meshio_available()) {
            const ReadMesh m = read_mesh_file(file);
            EXPECT_TRUE(m.read);
            EXPECT_GT(m.triangles, 100);
            // Zero open, overshared and same-way edges together mean the surface is closed and
            // every triangle faces the same way as its neighbours.
            EXPECT_EQ(m.open_edges + m.overshared_edges + m.same_way_edges, 0);
            EXPECT_GT(m.volume, 0.0);
        }
        fs::remove(file);
    }
}

TEST(ExportCommand, TheDensityOptionsSetTheTriangleCount) {
    if (!meshio_available()) GTEST_SKIP() << "python3-meshio is not installed";
    const fs::path file = scratch_file("density.stl");
    // Every run writes the same path, and the file is removed after each count.
    auto triangles = [&](const std::string& options) {
        EXPECT_EQ(run_navilune("--export stl " + file.string() + " " + options + " " + example("planing.hud")).status, 0);
        const long n = read_mesh_file(file).triangles;
        fs::remove(file);
        return n;
    };
    // One girth point and no points between sections give the baseline that each denser setting
    // must exceed.
    const long coarse = triangles("--girth-points 1 --points-between-sections 0");
    EXPECT_GT(triangles("--girth-points 3 --points-between-sections 0"), coarse);
    EXPECT_GT(triangles("--girth-points 1 --points-between-sections 4"), coarse);
}

TEST(ExportCommand, ABadCommandLineHullOrFileGivesStatusOneAndOneLine) {
    // No case may create this output file; this is checked after the loop.
    const std::string out = scratch_file("bad.stl").string(), hull = example("planing.hud");
    const fs::path not_a_hull = scratch_file("not_a_hull.hud");
    // The file exists but holds text that is not a hull, unlike the missing file in the cases
    // below.
    std::ofstream(not_a_hull) << "this is no hull\n";
    // The cases cover missing arguments, an unknown format, out-of-range or non-numeric counts, an
    // option without its value, an unknown option, two hulls, unreadable hulls, an output in a
    // missing folder and a folder as the output.
    const std::string cases[] = {
        "--export",
        "--export stl",
        "--export ply " + out + " " + hull,
        "--export stl " + out,
        "--export stl " + out + " --girth-points 41 " + hull,
        "--export stl " + out + " --girth-points -1 " + hull,
        "--export stl " + out + " --girth-points two " + hull,
        "--export stl " + out + " --points-between-sections 21 " + hull,
        "--export stl " + out + " --points-between-sections " + hull,
        "--export stl " + out + " --heel 5 " + hull,
        "--export stl " + out + " " + hull + " " + hull,
        "--export stl " + out + " " + scratch_file("missing.hud").string(),
        "--export stl " + out + " " + not_a_hull.string(),
        "--export obj /nonexistent-folder/hull.obj " + hull,
        "--export stl " + fs::temp_directory_path().string() + " " + hull,
        // Arguments quoted in the message may hold line ends; the message is still one line.
        "--export stl " + out + " '--girth\npoints' " + hull,
        "--export stl " + out + " '" + scratch_file("missing\nhull.hud").string() + "'",
    };
    for (const std::string& arguments : cases) {
        SCOPED_TRACE(arguments);
        const ExportRun r = run_navilune(arguments);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        // The only newline is the last character, so the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
        // rfind starting at position 0 can only match at the start, so this checks the prefix.
        EXPECT_EQ(r.err.rfind("navilune: ", 0), 0u) << r.err;
    }
    EXPECT_FALSE(fs::exists(out));
    fs::remove(not_a_hull);
}

// An export file that names the hull being read, however spelt, is refused and the hull kept as
// it was; a file beside it is written.
TEST(ExportCommand, AnExportOverTheHullBeingReadIsRefused) {
    const fs::path folder = scratch_file("own");
    // Clears a folder left behind by an earlier run with the same process id.
    fs::remove_all(folder);
    fs::create_directories(folder / "sub");
    const fs::path hull = folder / "s.hud";
    fs::copy_file(example("planing.hud"), hull);
    // The hard link and the symlink are two more names for the same hull file.
    fs::create_hard_link(hull, folder / "hard.hud");
    fs::create_symlink(hull, folder / "link.hud");
    const auto text_of = [](const fs::path& p) {
        std::ostringstream s;
        s << std::ifstream(p, std::ios::binary).rdbuf();
        return s.str();
    };
    const std::string original = text_of(hull), h = hull.string(), f = folder.string();
    const std::pair<std::string, std::string> cases[] = {
        {h, h},
        {f + "/./s.hud", h},
        {f + "/sub/../s.hud", h},
        {f + "//s.hud", h},
        {f + "/hard.hud", h},
        {f + "/link.hud", h},
        {h, f + "/link.hud"},  // the hull read through the link
    };
    for (const auto& [output, read] : cases) {
        SCOPED_TRACE(output + " from " + read);
        const ExportRun r = run_navilune("--export stl " + output + " " + read);
        EXPECT_EQ(r.status, 1);
        // The message repeats the output path as it was typed, not in a resolved form.
        EXPECT_EQ(r.err, "navilune: the export file " + output + " is the hull file being read\n");
        EXPECT_EQ(text_of(hull), original);
    }
    // The symlink must still be a link, not replaced by a written file.
    EXPECT_TRUE(fs::is_symlink(folder / "link.hud"));
    // A different file in the same folder is written, so the refusals above come from the path
    // naming the hull, not from the folder.
    const ExportRun beside = run_navilune("--export stl " + f + "/s.stl " + h);
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_TRUE(fs::exists(folder / "s.stl"));
    fs::remove_all(folder);
}

}  // namespace
