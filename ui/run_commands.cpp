// The Run menu's commands: the user's program table and running a program without a shell.
#include "ui/run_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "core/far_memory.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/program_command.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "hydrostatics/commands/opening_condition.h"
#include "platform/process.h"
#include "ui/command_ui.h"
#include "ui/file_commands.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"
#include "ui/trimmed_text.h"

namespace {

std::string outcome_text(const ProcessOutcome& outcome) {
    char text[64];
    switch (outcome.kind) {
    // The exit status or the signal number is written into the message's %d; any other kind of
    // outcome gets the fixed can-not-run text.
    case ProcessOutcome::Kind::exited: std::snprintf(text, sizeof text, PROGRAM_FAILED, outcome.status); break;
    case ProcessOutcome::Kind::signalled: std::snprintf(text, sizeof text, PROGRAM_KILLED, outcome.status); break;
    default: return CANNOT_RUN_PROGRAM;
    }
    return text;
}

// The design goes to its hull file before the program sees it; false when it could not be saved.
bool save_for_program() {
    if (hull.section_count == 0) return true;  // nothing in memory to save: the file is as it is
    // Declining the read-only question stops the run before anything is written.
    if (!read_only_agreed(hull.hull_path)) return false;
    const HullFileResult saved = save_hull_file(hull.hull_path, ReadOnlyTarget::write_over);
    if (!saved.ok) ui_message(saved.message);
    ui_show_status();
    return saved.ok;
}

void reopen_hull_file() {
    // Cancelling keeps the changed design in memory and skips the re-read.
    if (hull.design_changed && ui_dialog(reopen_changed_question()) != 1) return;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(hull.hull_path, ec)) {
        ui_message(CANNOT_REOPEN);
        return;
    }
    const HullFileResult result = load_hull_file(hull.hull_path);
    if (result.ok) float_opened_hull();
    else ui_message(result.message == FILE_NOT_ACCESSIBLE ? CANNOT_REOPEN : result.message);
    ui_show_status();
}

// One function per slot, because a menu handler takes no arguments; run_program_handler hands
// these out.
template <int K>
void run_slot() {
    run_user_program(K);
}

}  // namespace

const DialogBox& add_program_dialog() {
    static const DialogBox box{{"0103", "&Menu entry         [                 ]",
                                "&Program to run [                     ]",
                                "&Add hull file as argument (Y/N)   [  ]",
                                "&Re-open hull file on return (Y/N) [  ]", ""}};
    return box;
}

const std::vector<std::string>& delete_program_note() {
    static const std::vector<std::string> note{"Select the tool item", "you wish to delete.."};
    return note;
}

const DialogBox& reopen_changed_question() {
    static const DialogBox box{{"0104", "The design has been changed.", "       Are you sure?", ""}};
    return box;
}

std::string run_menu_entry(const std::string& name) {
    std::string out = name;
    bool hot = false;
    for (char& c : out) {
        // hot is set after the character is converted, so only the character that follows '&' is
        // made upper case: "My &Tool" becomes "my &Tool".
        c = char(hot ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
        hot = c == '&';
    }
    return out;
}

void run_add_program() {
    if (int(settings.run_programs.size()) >= MAX_RUN_PROGRAMS) {
        ui_message(RUN_MENU_FULL);
        return;
    }
    RunProgram p;
    // The command field takes one character more than the setting holds, so that a longer command
    // is refused with its reason rather than cut short without a word.
    const DialogField fields[] = {text_field(p.name), text_field(p.command, RUN_COMMAND_LENGTH + 1),
                                  yes_no_field(p.add_hull_file), yes_no_field(p.reopen)};
    // Cancelling adds nothing.
    if (ui_dialog(add_program_dialog(), fields) != 1) return;
    // The name is trimmed before the length checks, so surrounding blanks do not count against the
    // limits.
    p.name = run_menu_entry(trimmed(p.name));
    p.command = trimmed(p.command);
    if (p.name.empty() || p.command.empty()) {
        ui_message(RUN_ENTRY_MISSING);
        return;
    }
    // The configuration file keeps no more than these; a longer one would not read back.
    if (int(p.name.size()) > RUN_NAME_LENGTH) {
        ui_message(RUN_ENTRY_TOO_LONG);
        return;
    }
    if (int(p.command.size()) > RUN_COMMAND_LENGTH) {
        ui_message(RUN_COMMAND_TOO_LONG);
        return;
    }
    // Any nonzero yes/no answer is stored as 1.
    p.add_hull_file = p.add_hull_file ? 1 : 0;
    p.reopen = p.reopen ? 1 : 0;
    settings.run_programs.push_back(std::move(p));
}

void run_delete_program() {
    if (settings.run_programs.empty()) return;
    MenuItems items;
    for (const RunProgram& p : settings.run_programs) items.push_back(p.name);
    // Only the first name is padded; a name already 16 shown characters or longer is left as it
    // is.
    const int pad = DELETE_MENU_WIDTH - shown_length(items[0]);
    if (pad > 0) items[0].append(std::size_t(pad), ' ');
    const int opened = open_window(delete_program_note(), DELETE_NOTE_COLUMN, DELETE_NOTE_ROW, -1);
    const int choice = ui_popup_choice(items, DELETE_MENU_COLUMN, DELETE_MENU_ROW, 0);
    // The note's window is closed only when it opened.
    if (opened) close_window();
    // A cancelled choice (negative) or an index past the table deletes nothing.
    if (choice < 0 || choice >= int(settings.run_programs.size())) return;
    settings.run_programs.erase(settings.run_programs.begin() + choice);
}

void run_user_program(int k) {
    if (k < 0 || k >= int(settings.run_programs.size())) return;
    // p is a copy, so it stays valid whatever later steps do to the table.
    const RunProgram p = settings.run_programs[std::size_t(k)];
    // The file is passed, and so saved first, only when the program asks for it and the design has
    // a hull file; an unsaved design is neither saved nor passed.
    const bool with_file = p.add_hull_file && !hull.hull_path.empty();
    if (with_file && !save_for_program()) return;
    release_temporary();
    // The restart is requested before the program runs, so a failed run also ends with a restart,
    // and pull_down discards its window.
    request_restart();
    const std::vector<std::string> argv = program_arguments(p.command, with_file ? hull.hull_path : std::string());
    // An empty argument list starts no process and keeps a default outcome.
    const ProcessOutcome outcome = argv.empty() ? ProcessOutcome{} : process_runner().run(argv);
    // Its output is read before any failure is reported: it usually says why.
    if (!outcome.output.empty()) ui_show_program_output(outcome.output);
    if (!outcome.succeeded()) {
        ui_message(outcome_text(outcome));
        return;
    }
    // The re-read happens only after the program succeeded, and only when the design has a hull
    // file.
    if (p.reopen && !hull.hull_path.empty()) reopen_hull_file();
}

CommandHandler run_program_handler(int k) {
    static const CommandHandler handlers[MAX_RUN_PROGRAMS] = {run_slot<0>, run_slot<1>, run_slot<2>, run_slot<3>,
                                                              run_slot<4>, run_slot<5>, run_slot<6>, run_slot<7>};
    // An out-of-range k gets the first or the last slot's handler; run_user_program then does
    // nothing when that slot holds no program.
    return handlers[std::clamp(k, 0, MAX_RUN_PROGRAMS - 1)];
}
