// The smoothing screen's commands: the key bar, Smooth, Curve, Value, Pull and Follow, Ignore,
// Also, Undo, Redraw and leaving.
#include "editing/commands/smoothing_screen.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/design_limits.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "editing/commands/smoothing_graphs.h"
#include "editing/line_smoothing.h"
#include "editing/section_points.h"
#include "geometry/section_curve.h"
#include "geometry/stem.h"
#include "platform/host.h"
#include "ui/command_ui.h"
#include "ui/field_editors.h"
#include "ui/index_list.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

namespace {

constexpr const char* KEY_LETTERS = "SPFRVCIAUE";  // the key bar's hot letters, seven columns apart
constexpr int KEY_BAR_ITEM_COLUMNS = 7;
constexpr int MESSAGE_ROW = 2;
constexpr const char* PULL_BAR = "up/down keys, &Half, &Double, ESC, &Redraw-quit, D = 0.0400";

bool lateral(const SmoothingScreen& s) { return s.quantity == Quantity::lateral_offset; }
bool vertical(const SmoothingScreen& s) { return s.quantity == Quantity::vertical_offset; }
// Vertical offsets are shown and typed in the displayed vertical sense.
float shown_sign(const SmoothingScreen& s) { return vertical(s) ? settings.z_sign : 1.0f; }

// Writes a stored quantity's values back to its row, the kept section aside.
void write_back(const SmoothingScreen& s) {
    if (!stored_quantity(s.quantity)) return;
    float* row = quantity_array(s.quantity)[s.line];
    for (int i = 0; i < SECTION_SLOTS; ++i)
        if (i != s.kept_section) row[i] = s.values[std::size_t(i)];
}

// Reads a stored quantity's row again after a change made on the design itself (Follow).
void read_back(SmoothingScreen& s) {
    if (!stored_quantity(s.quantity)) return;
    const float* row = quantity_array(s.quantity)[s.line];
    for (int i = 0; i < SECTION_SLOTS; ++i)
        if (i != s.kept_section) s.values[std::size_t(i)] = row[i];
}

// The rows of every line as they were on entering the screen, for Undo.
struct RowsCopy {
    std::vector<float> y, z, yc, zc;
};
RowsCopy copy_rows() {
    RowsCopy c;
    const std::size_t n = std::size_t(hull.total_line_count) * SECTION_SLOTS;
    c.y.assign(hull.y_offset[0], hull.y_offset[0] + n);
    c.z.assign(hull.z_offset[0], hull.z_offset[0] + n);
    c.yc.assign(hull.y_control[0], hull.y_control[0] + n);
    c.zc.assign(hull.z_control[0], hull.z_control[0] + n);
    return c;
}
void restore_rows(const RowsCopy& c) {
    std::copy(c.y.begin(), c.y.end(), hull.y_offset[0]);
    std::copy(c.z.begin(), c.z.end(), hull.z_offset[0]);
    std::copy(c.yc.begin(), c.yc.end(), hull.y_control[0]);
    std::copy(c.zc.begin(), c.zc.end(), hull.z_control[0]);
}

void show_key_bar() { show_prompt("&Smoo  &Pull  &Foll  &Redr  &Value &Curve &Ignor &Also  &Undo  &ESC"); }

// A real asked on the message line; false when nothing was given.
bool ask_real(const char* prompt, float& value) {
    show_prompt(prompt);
    return enter_real(value, 10, TEXT_AREA_COLUMN + shown_length(prompt), MESSAGE_ROW) == NumberEntry::stored;
}

bool ask_list(const char* prompt, std::span<int16_t> flags, std::string& text) {
    show_prompt(prompt);
    const int column = TEXT_AREA_COLUMN + shown_length(prompt);
    return edit_index_list(column, MESSAGE_ROW, CHARACTER_BUFFER_COLUMNS - shown_length(prompt) - 1, flags, text) == 1;
}

// A typed section the values do not cover.
std::string outside_message(const SmoothingScreen& s) {
    char text[80];
    std::snprintf(text, sizeof text, "Sections %d to %d only", s.range.first + (s.kept_section == s.range.first), s.range.last);
    return text;
}

void smooth(SmoothingScreen& s) {
    std::array<int16_t, IGNORE_FLAGS> listed{};
    std::string text;
    if (!ask_list("Enter sections to smooth: ", listed, text)) return;
    QuantityRow relaxed{};
    if (!relax_values(s.x, s.values, s.range, listed, hull.ignore_section, relaxed)) {
        ui_message("NEED AT LEAST TWO\nREMAINING  POINTS");
        return;
    }
    draw_relaxed(s, relaxed);
    float fraction = 1.0f;
    constexpr const char* prompt = "Fraction of relaxed offsets to include: ";
    for (;;) {
        show_prompt(prompt);
        const NumberEntry entry = enter_real(fraction, 10, TEXT_AREA_COLUMN + shown_length(prompt), MESSAGE_ROW);
        if (entry == NumberEntry::escaped) return;  // nothing blended: the values stay as they were
        if (entry == NumberEntry::stored && fraction >= 0.0f && fraction <= 1.0f) break;
        // A blend beyond the two (1e30 times the relaxed less as much of the old) cancels to
        // nonsense in single precision: only a fraction is taken.
        if (entry == NumberEntry::stored) ui_message(FRACTION_OUT_OF_RANGE);
        fraction = 1.0f;
    }
    blend_relaxed(s.values, relaxed, fraction, s.range, hull.ignore_section, s.kept_section);
    write_back(s);
}

void curve_conditions(SmoothingScreen& s) {
    float bow = s.values[START_CONDITION_SLOT], stern = s.values[END_CONDITION_SLOT];
    if (ask_real("Enter bow curvature factor (0-1): ", bow)) s.values[START_CONDITION_SLOT] = bow;
    if (ask_real("Enter stern curvature factor (0-1): ", stern)) s.values[END_CONDITION_SLOT] = stern;
    write_back(s);
}

void type_value(SmoothingScreen& s) {
    show_prompt("Enter section number and value: ");
    std::string text;
    if (!edit_text(text, 20, 20, 53, MESSAGE_ROW)) return;
    int section = 0;
    float value = 0.0f;
    char rest = 0;
    const int read = std::sscanf(text.c_str(), "%d %f %c", &section, &value, &rest);
    if (read >= 1 && section < 0) {
        ui_message("SYNTAX ERROR IN INPUT LINE");
        wait_centiseconds(20);
        return;
    }
    if (read != 2) return;
    if (!length_in_range(value)) {
        ui_message(VALUE_BEYOND_RANGE);
        return;
    }
    if (!s.range.holds(section) || section == s.kept_section) {
        ui_message(outside_message(s));
        return;
    }
    s.values[std::size_t(section)] = value * shown_sign(s);
    write_back(s);
}

// The section nearest the pointer's position along the hull, within the range.
int nearest_section(const SmoothingScreen& s, int pixel_x) {
    int best = -1;
    float best_distance = 0.0f;
    for (int i = s.range.first; i <= s.range.last; ++i) {
        const float d = std::fabs(float(pixel_x) - graph_pixel_x(s.x[std::size_t(i)]));
        if (best < 0 || d < best_distance) best = i, best_distance = d;
    }
    return best;
}

// The section to pull: typed, or picked with the mouse.
int ask_section(const SmoothingScreen& s) {
    show_prompt("Enter point to move or drag with mouse: ");
    const int column = TEXT_AREA_COLUMN + shown_length("Enter point to move or drag with mouse: ");
    int16_t section = int16_t(s.range.first);
    const NumberEntry e = enter_integer(section, 4, column, MESSAGE_ROW);
    if (last_read_was_click()) return nearest_section(s, mouse.last_click_x);
    if (e != NumberEntry::stored) return -1;
    if (!s.range.holds(section)) {
        ui_message(outside_message(s));
        return -1;
    }
    return section;
}

void show_step(const SmoothingScreen& s) {
    show_prompt(PULL_BAR);
    char text[16];
    std::snprintf(text, sizeof text, "%7.4f", double(s.step));
    text_at(TEXT_AREA_COLUMN + shown_length(PULL_BAR) - 6, MESSAGE_ROW, text);
}

void show_point_values(const SmoothingScreen& s, int i) {
    const bool offsets = s.quantity == Quantity::lateral_offset || s.quantity == Quantity::vertical_offset;
    const float y = offsets ? hull.y_offset[s.line][i] : hull.y_control[s.line][i];
    const float z = offsets ? hull.z_offset[s.line][i] * settings.z_sign : hull.z_control[s.line][i];
    char text[16];
    std::snprintf(text, sizeof text, "Y%8.4f", double(y));
    text_at(70, 3, text);
    std::snprintf(text, sizeof text, "Z%8.4f", double(z));
    text_at(70, 4, text);
}

// Follow slides the point along a section curve; only the offsets follow, and only along curves
// that exist: line 0 has no curve of its own, and the line below must be a hull line there.
void follow(SmoothingScreen& s, int i, float change) {
    const int n = s.line;
    if (lateral(s)) {
        if (n >= 1) slide_point_on_section(i, n, n, change);
    } else if (vertical(s)) {
        if (n + 1 < hull.line_count && line_exists_at(n + 1, i)) slide_point_on_section(i, n, n + 1, 1.0f - change);
    }
    read_back(s);
}

void change_value(SmoothingScreen& s, int i, float change, bool following) {
    if (following) {
        follow(s, i, change);
    } else if (i != s.kept_section) {
        s.values[std::size_t(i)] += change;
        write_back(s);
    }
    draw_smoothing_screen(s);
    show_point_values(s, i);
}

// Holding the left button drags the value to the pointer's height.
void drag_value(SmoothingScreen& s, int i) {
    int x = 0, y = 0;
    while (mouse_state(x, y) & LEFT_BUTTON) {
        const float v = graph_value_at_pixel(s, y);
        if (i != s.kept_section && v != s.values[std::size_t(i)]) {
            s.values[std::size_t(i)] = v;
            write_back(s);
            draw_smoothing_screen(s);
        }
        if (key_waiting()) break;
        host().wait_for_input();
    }
}

void pull(SmoothingScreen& s, bool following) {
    const int i = ask_section(s);
    if (i < 0) return;
    if (last_read_was_click() && mouse_present()) drag_value(s, i);
    for (;;) {
        show_step(s);
        const int key = get_key();
        if (key == KEY_DOWN) change_value(s, i, s.step, following);
        else if (key == KEY_UP) change_value(s, i, -s.step, following);
        else if (key == 'D') s.step *= 2.0f;
        else if (key == 'H') s.step *= 0.5f;
        else if (key == 'R') return draw_smoothing_screen(s);
        else if (key == KEY_ESCAPE) return;
    }
}

// A key of the screen, or the key bar item under a click; 0 for a click off the bar.
int screen_key() {
    const int key = get_key();
    if (key != KEY_ENTER || !last_read_was_click()) return key;
    const DeviceState& d = current_device;
    const int row = mouse.last_click_y / d.cell_height, item = (mouse.last_click_x / d.cell_width - TEXT_AREA_COLUMN) / KEY_BAR_ITEM_COLUMNS;
    if (row > MESSAGE_ROW || item < 0 || item >= 10) return 0;
    return KEY_LETTERS[item];
}

}  // namespace

SmoothingScreen smoothing_screen_for(int line, Quantity q) {
    SmoothingScreen s;
    s.line = line;
    s.quantity = q;
    s.range = quantity_range(line, q);
    s.values = quantity_values(line, q);
    s.x = quantity_positions(line, q);
    // A lateral offset's section 0 holds the stem rake: the screen shows the forward end's
    // half-breadth there (out to the rounding's corner) and never writes it.
    if (lateral(s) && hull.first_section[line] == 0 && line < hull.line_count) {
        s.kept_section = 0;
        float y = stem_half_breadth();
        if (hull.stem_radius[line] > 0.0f) y += stem_corner(hull.stem_radius[line], stem_tangent(line));
        s.values[0] = y;
    }
    return s;
}

void run_smoothing_screen(SmoothingScreen& s) {
    const RowsCopy entry = copy_rows();
    const QuantityRow entry_values = s.values;
    draw_smoothing_screen(s);
    for (;;) {
        show_key_bar();
        switch (screen_key()) {
            case 'S': smooth(s); draw_smoothing_screen(s); break;
            case 'C': curve_conditions(s); break;
            case 'V': type_value(s); draw_smoothing_screen(s); break;
            case 'P': pull(s, false); break;
            case 'F': pull(s, true); break;
            case 'I': {
                std::string text;
                ask_list("Enter sections to ignore: ", hull.ignore_section, text);
                draw_smoothing_screen(s);
                break;
            }
            case 'A': {
                std::string text;
                ask_list("Also plot which lines:", also_plot_lines(), text);
                draw_smoothing_screen(s);
                break;
            }
            case 'U':
                restore_rows(entry);
                s.values = entry_values;
                draw_smoothing_screen(s);
                break;
            case 'R': draw_smoothing_screen(s); break;
            case 'E':
            case KEY_ESCAPE:
                clear_drawing_area();
                return;
            default: break;
        }
    }
}
