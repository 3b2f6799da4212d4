// The stringer layout dialog with its two mode buttons, and the stringer table's output file.
#include "stringers/commands/stringer_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "core/undo_stack.h"
#include "stringers/stringer_layout.h"
#include "stringers/stringer_store.h"
#include "stringers/stringer_table.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"
#include "views/view_options.h"

namespace {

const OutputFileKind STRINGER_FILE{"Write the stringer table to the file", "_stringers", ".txt", true};

// A mode button: records the mode and asks for its values; cancelling leaves the mode unset.
void choose_mode(int mode) {
    StringerSettings& s = stringer_settings;
    // Mode 0 means uniform intervals and any other value the fixed number. The mode is set before
    // the dialog so that a cancel can reset it.
    s.mode = int16_t(mode);
    int answer;
    if (mode == 0) {
        const DialogField fields[] = {real_field(s.interval), real_field(s.first_interval)};
        answer = ui_dialog(uniform_intervals_dialog(), fields);
        // A negative first interval or fraction is raised to 0, even after a cancel.
        s.first_interval = std::max(s.first_interval, 0.0f);
    } else {
        const DialogField fields[] = {integer_field(s.number), real_field(s.fraction)};
        answer = ui_dialog(fixed_number_dialog(), fields);
        s.fraction = std::max(s.fraction, 0.0f);
    }
    // A mode of -1 makes layout_stringers_command refuse with STRINGER_MODE_UNSET.
    if (answer != 1) s.mode = -1;
}

// How many stringers the layout would need on a section, and for uniform intervals the interval
// that needs them.
std::string too_many_stringers(int a, const StringerSettings& s) {
    const double needed = stringers_needed(a, s);
    char number[32], opening[64], text[160];
    // Whole numbers as long as they print in full; a walk that cannot advance needs more than that.
    std::snprintf(number, sizeof number, needed < 1e15 ? "%.0f" : "%.3g", needed);
    if (s.mode == 0) std::snprintf(opening, sizeof opening, "An interval of %g", double(s.interval));
    else std::snprintf(opening, sizeof opening, "The layout");
    std::snprintf(text, sizeof text, STRINGERS_TOO_MANY, opening, number, MAX_STRINGERS_ON_SECTION);
    return text;
}

// Shows the message for the refusal and returns true for every reason except none.
bool refused(LayoutRefusal why, int a, const StringerSettings& s) {
    switch (why) {
    case LayoutRefusal::none: return false;
    case LayoutRefusal::bad_pair: ui_message(STRINGER_BAD_PAIR); break;
    case LayoutRefusal::bad_interval: ui_message(STRINGER_BAD_INTERVAL); break;
    case LayoutRefusal::bad_number: ui_message(STRINGER_BAD_NUMBER); break;
    case LayoutRefusal::too_many: ui_message(too_many_stringers(a, s)); break;
    }
    return true;
}

}  // namespace

const DialogBox& stringer_layout_dialog() {
    static const DialogBox box{{"0116", "higher-indexed &Line    [    ]", "stringer &Width      [         ]",
                                "stringer &Thickness  [         ]", "Select one spacing option ....",
                                "&Back (up) from higher-indexed", "&Forward (down) from lower-indexed", " ",
                                "&Uniform intervals", "&Fixed number of stringers", ""}};
    return box;
}

const DialogBox& uniform_intervals_dialog() {
    static const DialogBox box{{"3016", "&Interval       [         ]", "&First interval [         ]", ""}};
    return box;
}

const DialogBox& fixed_number_dialog() {
    static const DialogBox box{
        {"3016", "&Number of stringers [    ]", "fraction of", "interval to &First   [         ]", ""}};
    return box;
}

void layout_stringers_command() {
    StringerSettings& s = stringer_settings;
    // When unset (0 or less), the line becomes one past the stem line.
    if (s.line <= 0) s.line = int16_t(hull.stem_line + 1);
    // The clamp serves only to read the remembered width and thickness. The line itself is checked
    // afterwards by layout_refusal.
    const int remembered = std::clamp<int>(s.line - 1, 0, STRINGER_PAIRS - 1);
    float width = stringers.pairs[std::size_t(remembered)].width;
    float thickness = stringers.pairs[std::size_t(remembered)].thickness;
    const DialogField fields[] = {integer_field(s.line), real_field(width), real_field(thickness),
                                  option_field(s.direction), callback_field(choose_mode)};
    if (ui_dialog(stringer_layout_dialog(), fields) != 1) return;
    // A mode left at -1 by a cancelled mode dialog stops here, even though the main dialog closed
    // with OK.
    if (s.mode < 0) return ui_message(STRINGER_MODE_UNSET);
    const int a = s.line - 1;
    // The check runs before the undo step opens, so a refused layout never opens one.
    if (refused(layout_refusal(a, s), a, s)) return;
    // The layout, the pair's width and thickness and the view flag all change while this step is
    // open, before keep_if_changed.
    UndoStep step("Stringers");
    layout_stringers(a, s);
    stringers.pairs[std::size_t(a)].width = width;
    stringers.pairs[std::size_t(a)].thickness = thickness;
    // Turns the stringer display on so the new layout is shown.
    view_options.show_stringers = 1;
    step.keep_if_changed();
}

void stringers_output() {
    // The low two bits of settings.units pick one of four length-unit names.
    const std::string text = stringer_table_text(LENGTH_UNIT_NAMES[settings.units & 3]);
    // An empty table text means there is nothing to write, so no file is asked for.
    if (text.empty()) return ui_message(NO_STRINGERS);
    const std::filesystem::path path = ask_output_file(STRINGER_FILE);
    // An empty path ends the command without a message.
    if (path.empty()) return;
    // Both the failure and the success message show the path on a line of its own.
    if (write_file_safely(path, text, ReadOnlyTarget::write_over) != SafeWriteResult::ok)
        return ui_message(std::string(STRINGER_WRITE_FAILED) + "\n" + path.string());
    ui_message(std::string(STRINGER_TABLE_WRITTEN) + "\n" + path.string());
}
