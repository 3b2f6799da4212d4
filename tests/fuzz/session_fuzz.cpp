// Fuzz target of whole sessions: the bytes choose commands of the menus that change the design
// (Edit, Tanks, Stat > Settings, Conf > Units, File > New, Ctrl-Z) and what is typed into their
// dialogs, numbers taken from a table of the values users mistype; the program plays them on an
// example hull through its own loop, headless. When the keys run out at the menu bar, the design
// the program holds must save, open again and be the same design.
//
// The input is text, one token a line, so that the seeds are key scripts a reader can follow
// (tests/fuzz/session_seeds): the first line names the hull, every other line is a command or a
// key typed from the tables below. A line that is neither (a mutation) stands for the token its
// hash chooses. Each command starts with Esc enough to return to the menu bar.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/hull.h"
#include "core/hull_file.h"
#include "platform/headless_host.h"
#include "platform/key_script.h"
#include "support/hull_snapshot.h"
#include "support/program_reset.h"
#include "ui/window_stack.h"

namespace fs = std::filesystem;

namespace {

const char* const HULLS[] = {"trawler", "sailer", "planing"};

// From the menu bar: every item of Edit (Lines at stem opens its own menu), the tank table, the
// statics settings, the units, a new hull, and undo.
const char* const COMMANDS[] = {
    "EN", "ED", "EE", "EI", "ER", "ES", "ELN", "ELF", "ELR", "EP", "EM", "EU", "EA", "EO", "ET", "EG",
    "TA", "TD", "TF", "SS", "CU", "FN", "{Ctrl-Z}",
};

// What is typed in a dialog: moves between fields and choices, and the values users mistype.
// No arrow that would move the menu bar to another menu. A letter typed at the menu bar may open
// another menu: nothing there starts a program (no process runner is installed) and every file
// it writes lands in the session's own folder.
const char* const TYPED[] = {
    "{Tab}", "{Tab}", "{ShiftTab}", "{Down}", "{Up}", "{Enter}", "{Enter}", "{PgDn}", "{Home}", "{End}",
    "{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}{Backspace}",
    "Y", "N", " ", ",", "0", "-1", "1", "2", "3", "5", "0.5", "-0.25", "1e-30", "1e9", "1e30", "-1e30", "nan",
    "inf", "-inf", "99", "32", "33", "60", "61", "-5", "1e5", "100001", "99999999999", "0.999", "1,3", "2-4", "4-2",
    // The keys of the smoothing screen and of the line and stem dialogs.
    "P", "S", "U", "M", "R", "{Alt-A}",
};

constexpr std::size_t MOST_TOKENS = 400;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

template <std::size_t N>
int index_in(const char* const (&table)[N], std::string_view token) {
    for (std::size_t i = 0; i < N; ++i)
        if (token == table[i]) return int(i);
    return -1;
}

struct Session {
    std::string hull, script;
};

// One token: a command from the menu bar, or keys typed.
std::string token_keys(std::string_view line) {
    const std::string esc = "{Esc}{Esc}{Esc}{Esc}";
    if (const int c = index_in(COMMANDS, line); c >= 0) return esc + COMMANDS[c];
    if (const int t = index_in(TYPED, line); t >= 0) return TYPED[t];
    const std::size_t k = fnv1a(line) % (std::size(COMMANDS) + std::size(TYPED));
    return k < std::size(COMMANDS) ? esc + COMMANDS[k] : TYPED[k - std::size(COMMANDS)];
}

Session session_of(std::string_view text) {
    Session s;
    std::size_t tokens = 0;
    bool first = true;
    while (!text.empty() && tokens < MOST_TOKENS) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (first) {
            const int h = index_in(HULLS, line);
            s.hull = HULLS[h >= 0 ? std::size_t(h) : fnv1a(line) % std::size(HULLS)];
            first = false;
        } else if (!line.empty()) {
            s.script += token_keys(line);
            ++tokens;
        }
    }
    if (first) s.hull = HULLS[0];
    s.script += "{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}{Esc}";
    return s;
}

// Notes whether the program was waiting at the menu bar, with no command under way, when the
// script ran out.
class SessionHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void wait_for_input() override {
        if (script_finished()) ended_at_menu_bar = window_depth() == 0;
        HeadlessHost::wait_for_input();
    }
    bool ended_at_menu_bar = false;
};

void fail(const char* what, const std::string& script) {
    std::fprintf(stderr, "session_fuzz: %s\n--- key script ---\n%s\n", what, script.c_str());
    std::abort();
}

const fs::path& session_folder() {
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / ("navilune_session_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(f);
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// The design in memory is written and opened again: the file must read as the same design.
void check_design_saves_and_opens(const std::string& script) {
    if (hull.section_count == 0) return;  // nothing to save (a new hull left unfinished)
    const hull_file_test::Snapshot held = hull_file_test::snapshot();
    const fs::path path = session_folder() / "saved.hud";
    const HullFileResult saved = save_hull_file(path);
    if (!saved.ok) fail(("the design the program holds does not save: " + saved.message).c_str(), script);
    if (!load_hull_file(path).ok) fail("the saved design does not open", script);
    const hull_file_test::Snapshot opened = hull_file_test::snapshot();
    for (std::size_t i = 0; i < std::min(held.size(), opened.size()); ++i) {
        // The file keeps the transom's angle, not its toggle: a transom switched off in its dialog
        // stays off only until the next refresh, and opening is one.
        if (held[i].first == "transom_active") continue;
        if (held[i] != opened[i]) fail(("the design opened differs from the one saved in " + held[i].first).c_str(), script);
    }
    if (held.size() != opened.size()) fail("the design opened differs from the one saved in its size", script);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Session session = session_of(std::string_view(reinterpret_cast<const char*>(data), size));
    const fs::path folder = session_folder();
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    const fs::path hull_file = folder / (session.hull + ".hud");
    fs::copy_file(fs::path(NAVILUNE_EXAMPLES) / hull_file.filename(), hull_file);

    KeyScript parsed = parse_key_script(session.script);
    if (!parsed.ok) fail(("a script of the fuzz target does not parse: " + parsed.error).c_str(), session.script);
    reset_program_for_tests();
    // The program's folder is left alone (the fuzzer's own paths may be relative to it); the
    // configuration it reads and writes is the session's.
    configuration_path = (folder / CONFIGURATION_FILE_NAME).string();
    SessionHost host(std::move(parsed.events));
    host.snapshot_folder = folder.string();
    run_program(host, ProgramOptions{hull_file.string(), {folder}});
    if (host.ended_at_menu_bar) check_design_saves_and_opens(session.script);
    reset_program_for_tests();
    return 0;
}
