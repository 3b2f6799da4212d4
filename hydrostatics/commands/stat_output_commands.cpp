// Stat > Write variables and Tabular output: the variables and the hydrostatic table as text files.
#include <cmath>

#include "core/hull.h"
#include "core/safe_write.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/commands/stat_commands.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"

namespace {

bool has_sections() { return hull.section_count > 0 && hull.line_count > 0; }

const OutputFileKind VARIABLES_FILE{"Write the variables to the file", "_variables", ".txt", true};
const OutputFileKind TABLE_FILE{"Write the hydrostatic table to the file", "_hydrostatics", ".txt", true};

// Asks for the file, writes the whole text through a temporary file and says where it went, or
// that it failed.
void write_text_output(const OutputFileKind& kind, const std::string& text, const char* done) {
    const std::filesystem::path path = ask_output_file(kind);
    if (path.empty()) return;
    if (write_file_safely(path, text, ReadOnlyTarget::write_over) != SafeWriteResult::ok) {
        ui_message(std::string(WRITE_FAILED) + "\n" + path.string());
        return;
    }
    ui_message(std::string(done) + "\n" + path.string());
}

// Three decimals of a length, for the range first offered.
float rounded(double value) { return float(std::round(value * 1000.0) / 1000.0); }

// The first range offered: from half the present draught to a quarter above it, in tenths.
DraughtRange first_range() {
    const double t = evaluate_statics(float_condition.sinkage).draught;
    if (!(t > 0.0)) return {0.0f, 1.0f, 0.1f};
    return {rounded(0.5 * t), rounded(1.25 * t), rounded(0.075 * t) > 0.0f ? rounded(0.075 * t) : 0.001f};
}

}  // namespace

const DialogBox& tabular_output_dialog() {
    static const DialogBox box{{"0110", "Hydrostatic table by draught", "&From draught [         ]",
                                "&To draught   [         ]", "&Increment    [         ]", ""}};
    return box;
}

void stat_write_variables() {
    if (!has_sections()) return;
    const StaticsVariableValues values = current_statics_variables(variables_plot_state.request.freeboard);
    write_text_output(VARIABLES_FILE, statics_variables_text(values), VARIABLES_WRITTEN);
}

void stat_tabular_output() {
    if (!has_sections()) return;
    if (!(tabular_output_range.increment > 0.0f)) tabular_output_range = first_range();
    DraughtRange range = tabular_output_range;
    const DialogField fields[] = {real_field(range.start), real_field(range.end), real_field(range.increment)};
    if (ui_dialog(tabular_output_dialog(), fields) != 1) return;
    const int rows = table_row_count(range);
    if (rows <= 0) {
        ui_message(NO_DRAUGHT_RANGE);
        return;
    }
    if (rows > MAX_TABLE_ROWS) {
        ui_message(TOO_MANY_ROWS);
        return;
    }
    tabular_output_range = range;
    write_text_output(TABLE_FILE, hydrostatic_table_text(hydrostatic_table(range)), TABLE_WRITTEN);
}
