// The graphic section editor's keys: modes, the step, line selection by number, the arrows that
// move a point or a control point, redraw, zoom, the sections plotted behind, and undo.
#include <span>

#include "devices/text_cells.h"
#include "editing/commands/graphic_editor_state.h"
#include "editing/section_points.h"
#include "ui/field_editors.h"
#include "ui/key_codes.h"
#include "ui/text_output.h"
#include "views/commands/zoom_box.h"

namespace {

constexpr const char* ALSO_PROMPT = "Also plot which section numbers (n,n,..): ";
constexpr int MESSAGE_ROW = 2;  // where show_prompt writes

// A mode changed with the section shown in the old one: erased, then drawn in the new one.
void set_mode(GraphicEditor& e, EditMode mode, bool follow) {
    toggle_section(e);
    e.mode = mode;
    e.follow = follow;
    toggle_section(e);
}

// A digit selects line d - 1; right after another digit d1, line 10 d1 + d - 1.
void select_by_digit(GraphicEditor& e, int d) {
    const int index = e.last_digit >= 0 ? 10 * e.last_digit + d - 1 : d - 1;
    if (index >= e.line_count) return;
    e.selected = index < 0 ? -1 : index;
}

bool lies_below(const GraphicEditor& e, int n) { return n + 1 < e.line_count && line_exists_at(n + 1, e.section); }

// One arrow move of the selected line (follow_applies has said it applies).
void arrow_move(GraphicEditor& e, int key) {
    const int n = e.selected, s = e.section;
    const bool lateral = key == KEY_RIGHT || key == KEY_LEFT;
    const float d = key == KEY_RIGHT || key == KEY_DOWN ? e.step : -e.step;
    if (e.mode == EditMode::control) {
        if (lateral)
            hull.y_control[n][s] += d;
        else
            hull.z_control[n][s] -= d;  // stored z grows downwards: Down lowers the control point
    } else if (!e.follow) {
        if (lateral)
            set_offset_with_followers(OffsetArray::lateral, s, n, hull.y_offset[n][s] + d);
        else
            set_offset_with_followers(OffsetArray::vertical, s, n, hull.z_offset[n][s] + d);
    } else if (lateral) {
        slide_point_on_section(s, n, n, d);  // along its own curve, towards the upper line for +D
    } else {
        slide_point_on_section(s, n, n + 1, 1.0f - d);  // along the curve of the line below
    }
}

// Following slides along a curve: line 0 has none of its own, and the last line none below it.
bool follow_applies(const GraphicEditor& e, int key) {
    if (e.mode == EditMode::control || !e.follow) return true;
    if (key == KEY_RIGHT || key == KEY_LEFT) return e.selected >= 1;
    return lies_below(e, e.selected);
}

void arrow(GraphicEditor& e, int key) {
    if (e.selected < 0 || !line_exists_at(e.selected, e.section) || !follow_applies(e, key)) return;
    toggle_section(e);
    arrow_move(e, key);
    hull.design_changed = 1;
    toggle_section(e);
    show_selected_values(e);
}

void zoom(GraphicEditor& e) {
    choose_zoom_window();
    apply_current_window();
    full_redraw(e);
}

void also_plot(GraphicEditor& e) {
    show_prompt(ALSO_PROMPT);
    const int length = shown_length(ALSO_PROMPT);
    edit_index_list(TEXT_AREA_COLUMN + length, MESSAGE_ROW, CHARACTER_BUFFER_COLUMNS - length, std::span<int16_t>(e.also),
                    e.also_text);
    full_redraw(e);
}

void restore_section(GraphicEditor& e) {
    const int s = e.section;
    for (int i = 0; i < hull.total_line_count && i < MAX_LINES; ++i) {
        hull.y_offset[i][s] = e.undo_y[std::size_t(i)];
        hull.z_offset[i][s] = e.undo_z[std::size_t(i)];
        hull.y_control[i][s] = e.undo_yc[std::size_t(i)];
        hull.z_control[i][s] = e.undo_zc[std::size_t(i)];
    }
}

}  // namespace

bool handle_key(GraphicEditor& e, int key) {
    if (key >= '0' && key <= '9') {
        select_by_digit(e, key - '0');
        e.last_digit = key - '0';
        return true;
    }
    e.last_digit = -1;
    switch (key) {
    case 'O': set_mode(e, EditMode::offsets, false); break;
    case 'C': set_mode(e, EditMode::control, false); break;
    case 'F': set_mode(e, EditMode::offsets, true); break;
    case 'D': e.step *= 2.0f; break;
    case 'H': e.step *= 0.5f; break;
    case 'R': full_redraw(e); break;
    case 'Z': zoom(e); break;
    case 'A': also_plot(e); break;
    case 'U':
        restore_section(e);
        full_redraw(e);
        break;
    case KEY_LEFT:
    case KEY_RIGHT:
    case KEY_UP:
    case KEY_DOWN: arrow(e, key); break;
    case KEY_ESCAPE: return false;
    default: break;
    }
    return true;
}
