// Stat > Variables plot: choosing the variables and the range on the text screen, the freeboard
// dialog, the stepping and the plot, and the plot again from the kept points.
#include <cmath>
#include <cstdio>
#include <optional>

#include "core/hull.h"
#include "core/number_scanner.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/commands/curve_plot.h"
#include "hydrostatics/commands/stability_criteria_page.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/commands/stat_commands.h"
#include "ui/command_ui.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/number_format.h"
#include "ui/text_output.h"
#include "views/last_view.h"
#include "views/view_transform.h"

namespace {

namespace v = statics_variable;

constexpr int NAMES_ROW = 3;
constexpr int NAME_SPACING = 9;
constexpr int NAMES_PER_ROW = 6;  // a new row where the column would reach 70
constexpr int NAME_LENGTH = 6;
constexpr int REAL_ENTRY_WIDTH = 12;
constexpr int INTEGER_ENTRY_WIDTH = 6;

// How an entry on the text screen ended.
enum class Entry { accepted, escaped, refused };

int left() { return text_cells.line_start_column; }

void name_cell(int k, int& column, int& row) {
    column = left() + NAME_SPACING * (k % NAMES_PER_ROW);
    row = NAMES_ROW + k / NAMES_PER_ROW;
}

void show_name(int k, bool highlighted) {
    int column, row;
    name_cell(k, column, row);
    if (highlighted)
        text_inverted(column, row, STATICS_VARIABLE_NAMES[k]);
    else
        text_at(column, row, STATICS_VARIABLE_NAMES[k]);
}

void show_names() {
    clear_drawing_area();
    text_at(left(), 2, "Plottable variables are:");
    for (int k = 0; k < STATICS_VARIABLE_COUNT; ++k) show_name(k, false);
}

// The answer shown after its prompt, blanked to the width first.
void show_answer(int column, int row, int width, const std::string& text) {
    text_at(column, row, std::string(std::size_t(width), ' '));
    text_at(column, row, text.size() > std::size_t(width) ? text.substr(text.size() - std::size_t(width)) : text);
}

// The field editor of the text screen: the first printable key replaces the offered text,
// Backspace takes one back, Enter, Tab or an extended key accept, Escape gives up.
Entry edit_answer(int column, int row, int width, std::size_t max_length, std::string& text) {
    bool fresh = true;
    show_answer(column, row, width, text);
    for (;;) {
        const int key = get_key();
        if (key == KEY_ESCAPE) {
            text.clear();
            show_answer(column, row, width, text);
            return Entry::escaped;
        }
        if (key == KEY_ENTER || key == KEY_TAB || key >= EXTENDED_OFFSET) return Entry::accepted;
        if (key == KEY_BACKSPACE) {
            if (!text.empty()) text.pop_back();
        } else if (key >= ' ' && key <= '~') {
            if (fresh) text.clear();
            if (text.size() < max_length) text += char(key);
        }
        fresh = false;
        show_answer(column, row, width, text);
    }
}

// select_variable: a name typed, or picked with the arrow keys (left and right by one, up and
// down by a row of six). A name that is none of the first `limit` is refused.
Entry select_variable(const char* prompt, int row, int limit, int offered, int& chosen) {
    text_at(left(), row, prompt);
    const int column = left() + shown_length(prompt);
    int highlight = offered >= 0 ? offered : 0;
    std::string text = offered >= 0 ? STATICS_VARIABLE_NAMES[offered] : "";
    bool fresh = true, picking = false;
    show_answer(column, row, NAME_LENGTH, text);
    for (;;) {
        const int key = get_key();
        if (key == KEY_ESCAPE) {
            if (picking) show_name(highlight, false);
            return Entry::escaped;
        }
        if (key == KEY_ENTER) break;
        int moved = highlight;
        if (key == KEY_LEFT) moved -= 1;
        if (key == KEY_RIGHT) moved += 1;
        if (key == KEY_UP) moved -= NAMES_PER_ROW;
        if (key == KEY_DOWN) moved += NAMES_PER_ROW;
        if (key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN) {
            if (moved >= 0 && moved < STATICS_VARIABLE_COUNT) {
                if (picking) show_name(highlight, false);
                highlight = moved;
            }
            picking = true;
            show_name(highlight, true);
            text = STATICS_VARIABLE_NAMES[highlight];
            fresh = true;
        } else if (key == KEY_BACKSPACE) {
            if (!text.empty()) text.pop_back();
            fresh = false;
        } else if (key >= ' ' && key <= '~') {
            if (fresh) text.clear();
            if (text.size() < std::size_t(NAME_LENGTH)) text += char(key);
            fresh = false;
        }
        show_answer(column, row, NAME_LENGTH, text);
    }
    if (picking) show_name(highlight, false);
    chosen = statics_variable_index(text);
    if (chosen < 0 || chosen >= limit) {
        text_at(left(), row + 1, ILLEGAL_SELECTION);
        chosen = -1;
        return Entry::refused;
    }
    return Entry::accepted;
}

Entry enter_real(const char* prompt, int row, float& value) {
    text_at(left(), row, prompt);
    std::string text = format_real(value);
    const Entry e = edit_answer(left() + shown_length(prompt), row, REAL_ENTRY_WIDTH, 80, text);
    if (e != Entry::accepted) return e;
    float read = 0.0f;
    NumberScanner scanner(text);
    if (scanner.read_real(read) == ScanResult::ok) value = read;  // an unreadable answer keeps the value
    show_answer(left() + shown_length(prompt), row, REAL_ENTRY_WIDTH, format_real(value));
    return Entry::accepted;
}

Entry enter_integer(const char* prompt, int row, int16_t& value) {
    text_at(left(), row, prompt);
    std::string text = std::to_string(value);
    const Entry e = edit_answer(left() + shown_length(prompt), row, INTEGER_ENTRY_WIDTH, 40, text);
    if (e != Entry::accepted) return e;
    int read = 0;
    NumberScanner scanner(text);
    if (scanner.read_int(read) == ScanResult::ok && read >= INT16_MIN && read <= INT16_MAX) value = int16_t(read);
    show_answer(left() + shown_length(prompt), row, INTEGER_ENTRY_WIDTH, std::to_string(value));
    return Entry::accepted;
}

// "Are these correct? (Y/N)": Y goes on, N asks again from the start, Escape gives up.
Entry confirm(int row, bool& again) {
    const char* prompt = "Are these correct? (Y/N)  : ";
    text_at(left(), row, prompt);
    for (;;) {
        const int key = get_key();
        if (key == KEY_ESCAPE) return Entry::escaped;
        if (key == 'Y' || key == 'N') {
            text_at(left() + shown_length(prompt), row, std::string(1, char(key)));
            again = key == 'N';
            return Entry::accepted;
        }
    }
}

// The choosing, until the user confirms it; the request is the kept one, edited in place.
Entry choose(VariablesPlotRequest& r) {
    for (;;) {
        show_names();
        int row = NAMES_ROW + (STATICS_VARIABLE_COUNT + NAMES_PER_ROW - 1) / NAMES_PER_ROW + 1;
        Entry e = select_variable("Plot as Y-variable        : ", row++, STATICS_VARIABLE_COUNT, r.y, r.y);
        if (e != Entry::accepted) return e;
        e = select_variable("As function of X-variable : ", row++, STATICS_VARIABLE_COUNT, r.x, r.x);
        if (e != Entry::accepted) return e;
        if (r.y == v::FREEBD || r.x == v::FREEBD) {
            if ((e = enter_integer("Required line             : ", row++, r.freeboard.line)) != Entry::accepted) return e;
            if (r.freeboard.line < 1 || r.freeboard.line > hull.total_line_count) r.freeboard.line = 1;
            if ((e = enter_integer("Required section (0 = min): ", row++, r.freeboard.section)) != Entry::accepted)
                return e;
        }
        const int offered = r.stepped < 0 && r.x < STEPPED_VARIABLE_COUNT ? r.x : r.stepped;
        e = select_variable("For values of variable    : ", row++, STEPPED_VARIABLE_COUNT, offered, r.stepped);
        if (e != Entry::accepted) return e;
        if ((e = enter_real("Ranging from start value  : ", row++, r.start)) != Entry::accepted) return e;
        if ((e = enter_real("To end value              : ", row++, r.end)) != Entry::accepted) return e;
        if (!(r.end > r.start)) return Entry::refused;
        if (r.increment == 0.0f) r.increment = 0.1f * (r.end - r.start);
        if ((e = enter_real("At increments of          : ", row++, r.increment)) != Entry::accepted) return e;
        if (!(r.increment > 0.0f)) return Entry::refused;
        bool again = false;
        if ((e = confirm(row, again)) != Entry::accepted) return e;
        if (!again) return Entry::accepted;
    }
}

// The freeboard dialog after the choosing, when a freeboard is asked for. False ends the command.
bool choose_freeboard(FreeboardChoice& choice) {
    FreeboardChoice edited = choice;
    const DialogField fields[] = {integer_field(edited.option), integer_field(edited.section),
                                  integer_field(edited.line)};
    if (ui_dialog(freeboard_dialog(), fields) != 1) return false;
    if (edited.option != 0 && (edited.section < 0 || edited.section >= hull.section_count || edited.line < 1 ||
                               edited.line > hull.total_line_count)) {
        ui_message(INDEX_OUT_OF_RANGE);
        return false;
    }
    choice = edited;
    return true;
}

void plot_kept_points() {
    const VariablesPlotState& s = variables_plot_state;
    const VariablesPlotRequest& r = s.request;
    if (!plot_curve(s.points.xs, s.points.ys, statics_variable_axis_label(r.x), statics_variable_axis_label(r.y),
                    NO_Y_INCLUDE))
        return;
    record_last_drawing(stat_variables_plot);
    // The area sums the plotted values times the increment of the stepped variable.
    if (r.y == v::GZ)
        if (const std::optional<GzArea> area = gz_area(s.points, r.increment))
            plot_text(-14.0f, -11.0f, gz_area_caption(*area, statics_area_unit(r.y, r.stepped)));
}

void show_progress(const std::string& text) {
    clear_drawing_area();
    text_at(left(), frame_inside_row(), text);
}

// Balancing at each step needs a mass to float, unless the displacement is what is stepped.
bool has_mass_to_balance(int stepped) {
    if (stepped == v::WATERL || stepped == v::PITCH || stepped == v::DISPLA) return true;
    return float_condition.displacement > 0.0f;
}

}  // namespace

const DialogBox& freeboard_dialog() {
    static const DialogBox box{{"3010", "&Minimum sheerline freeboard? [ ]", "... or &Section required   [    ]",
                                "    and &Line required     [    ]", ""}};
    return box;
}

void stat_variables_plot() {
    if (view_settings.hard_copy) {
        plot_kept_points();
        return;
    }
    if (hull.section_count <= 0 || hull.line_count <= 0) return;
    VariablesPlotRequest r = variables_plot_state.request;
    const Entry e = choose(r);
    if (e == Entry::escaped) {
        plot_kept_points();
        return;
    }
    if (e == Entry::refused) return;
    // The choices are kept for the next time, even when the freeboard dialog ends the command.
    variables_plot_state.request = r;
    if ((r.y == v::FREEBD || r.x == v::FREEBD) && !choose_freeboard(variables_plot_state.request.freeboard)) return;
    r = variables_plot_state.request;
    if (!has_mass_to_balance(r.stepped)) {
        ui_message(NO_DISPLACEMENT_MESSAGE);
        return;
    }
    variables_plot_state.points = step_variables(r, show_progress);
    plot_kept_points();
    offer_criteria_page(r, variables_plot_state.points, plot_kept_points);
}
