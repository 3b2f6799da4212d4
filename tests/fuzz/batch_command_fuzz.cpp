// Fuzz target of the batch command line as the executable takes it: --report and --export with any
// arguments, run in a scratch folder that holds two example hulls, a file that is no hull, a
// folder and a link to a hull, so that relative paths reach real files and exports are written.
// Whatever the arguments: a refusal is one line, a report made is not empty, and an export never
// writes over the hull it reads. The folder is put back as it was after each run.
//
// The input is the arguments, separated by zero bytes. Arguments that could reach outside the
// scratch folder (an absolute path, a "..") are not run: the fuzzer must not write anywhere else.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/export_options.h"
#include "reports/batch_report.h"

namespace fs = std::filesystem;

namespace {

void fail(const std::string& what) {
    std::fprintf(stderr, "batch_command_fuzz: %s\n", what.c_str());
    std::abort();
}

std::string text_of(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Scratch {
    fs::path folder;
    std::map<std::string, std::string> files;  // the regular files it starts with, by name
};

// Plain characters, so that the folder can still be removed at exit whatever has been destroyed.
char scratch_name[] = "/tmp/navilune-batch-fuzz.XXXXXX";

void remove_scratch() {
    std::error_code ec;
    fs::remove_all(scratch_name, ec);
}

const Scratch& scratch() {
    static const Scratch s = [] {
        Scratch made;
        if (!::mkdtemp(scratch_name)) fail("no scratch folder");
        std::atexit(remove_scratch);
        made.folder = scratch_name;
        for (const char* hull : {"trawler", "planing"}) {
            const std::string copy = std::string(1, hull[0]) + ".hud";
            made.files[copy] = text_of(fs::path(NAVILUNE_EXAMPLES) / (std::string(hull) + ".hud"));
        }
        made.files["junk.hud"] = "not a hull\n1 2 3\n";
        for (const auto& [file, text] : made.files) std::ofstream(made.folder / file, std::ios::binary) << text;
        fs::create_directory(made.folder / "sub");
        fs::create_symlink("t.hud", made.folder / "link.hud");
        fs::current_path(made.folder);
        return made;
    }();
    return s;
}

// Everything a run made goes, and every file it changed gets its old text back.
void restore_scratch() {
    const Scratch& s = scratch();
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(s.folder, ec)) {
        const std::string name = e.path().filename().string();
        const bool kept = s.files.count(name) || name == "sub" || name == "link.hud";
        if (!kept) fs::remove_all(e.path(), ec);
    }
    for (const auto& [file, text] : s.files)
        if (!fs::is_regular_file(fs::symlink_status(s.folder / file, ec)) || text_of(s.folder / file) != text) {
            fs::remove_all(s.folder / file, ec);
            std::ofstream(s.folder / file, std::ios::binary) << text;
        }
    if (!fs::is_symlink(s.folder / "link.hud", ec)) {
        fs::remove_all(s.folder / "link.hud", ec);
        fs::create_symlink("t.hud", s.folder / "link.hud", ec);
    }
    if (!fs::is_directory(fs::symlink_status(s.folder / "sub", ec)) || !fs::is_empty(s.folder / "sub", ec)) {
        fs::remove_all(s.folder / "sub", ec);
        fs::create_directory(s.folder / "sub", ec);
    }
}

bool stays_inside(const std::string& argument) {
    return argument.rfind('/', 0) != 0 && argument.find("..") == std::string::npos;
}

void check_one_line(const std::string& message, const char* what) {
    if (message.empty()) fail(std::string(what) + " without a message");
    if (message.find('\n') != std::string::npos) fail(std::string(what) + " on more than one line: " + message);
}

void try_report(const std::vector<std::string>& arguments) {
    const ReportParse p = parse_report_options(arguments);
    if (!p.error.empty()) return check_one_line(p.error, "a refused report command line");
    const BatchOutcome out = batch_report(p.options, {scratch().folder});
    if (out.status == 0) {
        if (out.output.empty()) fail("a report without output");
        return;
    }
    check_one_line(out.error, "a failed report");
}

void try_export(std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>("navilune")};
    for (std::string& a : arguments) argv.push_back(a.data());
    ExportOptions o;
    const std::string refused = parse_export_options(int(argv.size()), argv.data(), o);
    if (!refused.empty()) return check_one_line(refused, "a refused export command line");
    std::error_code ec;
    const bool readable = fs::is_regular_file(o.hull_file, ec);
    const std::string before = readable ? text_of(o.hull_file) : "";
    const std::string problem = export_hull(o);
    if (!problem.empty()) return check_one_line(problem, "a failed export");
    if (!readable) fail("an export from no hull file succeeded: " + o.hull_file);
    if (text_of(o.hull_file) != before) fail("an export wrote over the hull it read: " + o.output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size && arguments.size() < 32; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back().push_back(char(data[i]));
    }
    for (const std::string& a : arguments)
        if (!stays_inside(a)) return 0;
    scratch();
    bool report = false, mesh = false;
    for (const std::string& a : arguments) {
        report = report || a == "--report";
        mesh = mesh || a == "--export";
    }
    // As main() chooses: an export first.
    if (mesh) try_export(arguments);
    else if (report) try_report(arguments);
    restore_scratch();
    return 0;
}
