// The navilune executable: reads the command line, picks a host and runs the program.
//
//   navilune [HULL_FILE]                          the program in a window
//   navilune [--headless] --keys SCRIPT [HULL]    run a key script, with or without a window
//   navilune [--headless] --keys-file FILE [HULL] the script from a file
//   navilune --help | --version
//   navilune --report KIND [options] HULL     a report on standard output (see README)
//   navilune --export FORMAT FILE [options] HULL   the hull surface as a mesh (see README)
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/export_options.h"
#include "core/config_file.h"
#include "core/whole_file.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/process.h"
#include "platform/sdl_host.h"
#include "reports/batch_report.h"
#include "ui/main_loop.h"

namespace {

struct Options {
    bool help = false, version = false;
    bool headless = false;
    bool has_keys = false;
    std::string keys;
    std::string hull_file;
};

const char* const USAGE =
    "usage: navilune [HULL_FILE]\n"
    "       navilune [--headless] --keys SCRIPT [HULL_FILE]\n"
    "       navilune [--headless] --keys-file FILE [HULL_FILE]\n"
    "       navilune --report hydrostatics|statics|gz|drag|tanks [OPTIONS] HULL_FILE\n"
    "       navilune --export stl|stl-ascii|obj FILE [OPTIONS] HULL_FILE\n"
    "       navilune --help | --version\n";

const char* const HELP =
    "Navilune: hull design, hydrostatics and drawings of boats and ships.\n"
    "\n"
    "  HULL_FILE          a hull data file (.hud) to open at start\n"
    "  --headless         no window: keys come from the key script only, waits take no time\n"
    "  --keys SCRIPT      type the key script (e.g. 'VT{Snap top}' draws the top view and\n"
    "                     writes top.png and top.txt)\n"
    "  --keys-file FILE   the key script from a file\n"
    "  --report KIND      print a report of the hull and exit; --format text|csv|json and the\n"
    "                     options of each kind are in the README (\"Batch reports\")\n"
    "  --export FORMAT    write the hull surface as a closed triangle mesh and exit; the\n"
    "                     options are in the README (\"Hull surface export\")\n"
    "  --help, --version  this text, the version\n"
    "\n"
    "Exit status: 0 after File > eXit, 2 when a key script runs out, 1 for a bad command line.\n";

const char* const VERSION_TEXT = "navilune 6.0\n";

// Empty when the command line is understood, else what is wrong.
std::string parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--keys" || a == "--keys-file") {
            if (i + 1 >= argc) return a + " needs an argument";
            if (o.has_keys) return "only one key script can be given";
            o.has_keys = true;
            if (a == "--keys") {
                o.keys = argv[++i];
                continue;
            }
            // A folder, a FIFO or an endless device is no script (nor an empty one).
            const std::optional<std::string> text = read_whole_file(argv[++i]);
            if (!text) return std::string("cannot read the key script ") + argv[i];
            o.keys = *text;
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else if (o.hull_file.empty()) {
            o.hull_file = a;
        } else {
            return "only one hull file can be given";
        }
    }
    return "";
}

// The folder of the running executable, where the build puts the help files.
std::filesystem::path executable_folder(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::absolute(argv0, ec).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    if (asks_for_export(argc, argv)) return run_export(argc, argv);
    if (asks_for_report(argc, argv)) return run_report(argc, argv, data_file_folders(executable_folder(argv[0])));
    Options o;
    if (const std::string problem = parse_options(argc, argv, o); !problem.empty()) {
        std::fprintf(stderr, "navilune: %s\n%s", problem.c_str(), USAGE);
        return 1;
    }
    if (o.help || o.version) {
        std::fputs(o.help ? USAGE : VERSION_TEXT, stdout);
        if (o.help) std::fputs(HELP, stdout);
        return 0;
    }
    KeyScript script = parse_key_script(o.keys);
    if (!script.ok) {
        std::fprintf(stderr, "navilune: %s\n", script.error.c_str());
        return 1;
    }
    const ProgramOptions program{o.hull_file, data_file_folders(executable_folder(argv[0]))};
    install_process_runner(&spawn_process_runner());  // the Run menu's programs
    if (o.headless) {
        HeadlessHost h(std::move(script.events));
        return run_program(h, program);
    }
    std::string error;
    std::unique_ptr<Host> window = make_sdl_host(std::move(script.events), error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return run_program(*window, program);
}
