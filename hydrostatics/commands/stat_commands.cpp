// The Stat menu: the floating condition dialog, balancing, evaluating and the statics summary.
#include "hydrostatics/commands/stat_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "geometry/degrees.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/commands/opening_condition.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/statics_summary.h"
#include "ui/command_ui.h"
#include "ui/text_output.h"
#include "ui/value_column.h"

VariablesPlotState variables_plot_state;
DraughtRange tabular_output_range;

namespace {

bool has_sections() { return hull.section_count > 0 && hull.line_count > 0; }

// The last text row the progress lines use before the text window is cleared for more.
constexpr int LAST_PROGRESS_ROW = TEXT_AREA_FIRST_ROW + CHARACTER_BUFFER_ROWS - 2;

// Progress lines on the text screen, starting afresh when they would run off the text window.
void write_progress(const std::string& text) {
    if (text_cells.line > LAST_PROGRESS_ROW) {
        clear_drawing_area();
        set_text_position(text_cells.line_start_column, TEXT_AREA_FIRST_ROW);
    }
    write_text(text);
}

// The status line: the second text row from the bottom, in the menus' quarter of the screen.
void write_status(const std::string& text) {
    const DeviceState& d = current_device;
    const int cell_height = d.cell_height > 0 ? d.cell_height : 16, cell_width = d.cell_width > 0 ? d.cell_width : 8;
    const std::size_t cells = std::size_t(std::max(1, d.area_left / cell_width));
    std::string shown = text;
    shown.resize(cells, ' ');
    text_at(0, d.height / cell_height - 2, shown);
}

void put_heel_and_pitch(FloatCondition& f) {
    f.sin_heel = float(degree_sine(f.heel));
    f.cos_heel = float(degree_cosine(f.heel));
    f.tan_pitch = float(std::tan(double(f.pitch) * DEGREES_TO_RADIANS));
}

}  // namespace

const DialogBox& stat_settings_dialog() {
    static const DialogBox box{{"0103", "&Heel         [         ]", "&Pitch        [         ]",
                                "&Sinkage      [         ]", "&Displacement [         ]", "&X-centre of mass (LCG)",
                                "             [         ]", "&Z-centre of mass (VCG)", "             [         ]", ""}};
    return box;
}

const DialogBox& replace_loading_question() {
    static const DialogBox box{{"0104", "Replace the displacement and LCG with the hull as it floats?", ""}};
    return box;
}

MenuItems summary_page_items() { return {SUMMARY_PAGE_NAMES[0], SUMMARY_PAGE_NAMES[1], SUMMARY_PAGE_NAMES[2]}; }

void stat_settings() {
    // The dialog shows the sinkage and VCG in the displayed vertical sense and edits copies, so
    // that a cancelled dialog leaves the condition exactly as it was.
    FloatCondition edited = float_condition;
    const float z_sign = settings.z_sign;
    edited.sinkage *= z_sign;
    edited.vcg *= z_sign;
    const DialogField fields[] = {real_field(edited.heel),         real_field(edited.pitch), real_field(edited.sinkage),
                                  real_field(edited.displacement), real_field(edited.lcg),   real_field(edited.vcg)};
    if (ui_dialog(stat_settings_dialog(), fields) != 1) return;
    for (float v : {edited.heel, edited.pitch, edited.sinkage, edited.displacement, edited.lcg, edited.vcg})
        if (!std::isfinite(v)) {
            ui_message(NOT_A_NUMBER);
            return;
        }
    edited.sinkage *= z_sign;
    edited.vcg *= z_sign;
    put_heel_and_pitch(edited);
    if (stored_condition_differs(edited, float_condition)) hull.design_changed = 1;
    float_condition = edited;
}

void write_summary_page(int page, bool righting_moment_zero) {
    const StaticsSummary summary = compute_statics_summary(righting_moment_zero);
    clear_drawing_area();
    // The first line goes below the frame's top border, not on it.
    set_text_position(text_cells.line_start_column, frame_inside_row());
    for (const SummaryLine& line : summary_page(summary, page)) {
        write_text(line.label);
        print_value_column(line.value, int(line.unit.size()));
        write_text(line.unit);
    }
}

void show_statics_summary(bool righting_moment_zero) {
    if (!has_sections()) return;
    // Worked out before the first page is asked for, so that a floating-point fault shows before
    // any menu opens.
    compute_statics_summary(righting_moment_zero);
    int page = 0;
    for (;;) {
        page = ui_popup_choice(summary_page_items(), SUMMARY_POPUP_COLUMN, SUMMARY_POPUP_ROW, page);
        if (page < 0 || page >= SUMMARY_PAGE_COUNT) return;
        write_summary_page(page, righting_moment_zero);
    }
}

void stat_balance_hull() {
    if (!has_sections()) return;
    if (!(float_condition.displacement > 0.0f)) {
        ui_message(NO_DISPLACEMENT_MESSAGE);
        return;
    }
    clear_drawing_area();
    balance_hull(false, write_progress);
    show_statics_summary(false);
}

void stat_balance_all() {
    if (!has_sections()) return;
    clear_drawing_area();
    const BalanceAllResult r = balance_all(write_progress, write_status);
    ui_show_status();
    if (!r.message.empty()) ui_message(r.message);
    if (r.repetitions == 0) return;  // refused: nothing was balanced
    show_statics_summary(r.balanced);
}

void stat_evaluate_statics() {
    if (!has_sections()) return;
    const HullStatics floating = evaluate_statics(float_condition.sinkage);
    // The hull file keeps the displacement and LCG, so the user decides before they are replaced;
    // a hull already floating its loading, as far as balancing can tell, keeps them unasked.
    if (loading_differs(floating, float_condition) && ui_dialog(replace_loading_question()) == 1) {
        const FloatCondition before = float_condition;
        float_as_it_lies(floating);
        if (stored_condition_differs(float_condition, before)) hull.design_changed = 1;
    }
    show_statics_summary(true);
}

void reset_stat_commands_for_tests() {
    variables_plot_state = VariablesPlotState{};
    tabular_output_range = DraughtRange{};
}
