// The graphic section editor: set-up with the undo copy, the key loop, and the way out.
#include "editing/commands/section_graphic_editor.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "editing/commands/graphic_editor_state.h"
#include "platform/host.h"
#include "ui/mouse.h"
#include "ui/window_stack.h"
#include "views/drawing_context.h"

namespace {

// F1 in the editor: its own page, under the Edit a section item (the dialog's fields and options
// take the contexts before it).
constexpr int GRAPHIC_EDITOR_HELP = 5;

void take_undo_copy(GraphicEditor& e) {
    const int s = e.section;
    for (int i = 0; i < hull.total_line_count && i < MAX_LINES; ++i) {
        e.undo_y[std::size_t(i)] = hull.y_offset[i][s];
        e.undo_z[std::size_t(i)] = hull.z_offset[i][s];
        e.undo_yc[std::size_t(i)] = hull.y_control[i][s];
        e.undo_zc[std::size_t(i)] = hull.z_control[i][s];
    }
}

// What the editor changes outside the hull, put back however it is left (Esc, or a restart
// thrown through it): the drawing routines' line count, exclusive-or drawing, the viewport, and
// its help level.
class EditorScreen {
public:
    EditorScreen() : saved_line_count_(drawing.line_count) { open_help_level(GRAPHIC_EDITOR_HELP); }
    ~EditorScreen() {
        current_device.xor_drawing = false;
        set_viewport(false);
        drawing.line_count = saved_line_count_;
        close_window();
    }
    EditorScreen(const EditorScreen&) = delete;
    EditorScreen& operator=(const EditorScreen&) = delete;

private:
    int saved_line_count_;
};

}  // namespace

void edit_section_graphic(int s) {
    if (s < 0 || s >= hull.section_count || hull.line_count < 1) return;
    const EditorScreen screen;
    GraphicEditor e;
    e.section = s;
    e.line_count = std::min<int>(std::max<int>(drawing.line_count, hull.line_count), hull.total_line_count);
    drawing.line_count = e.line_count;
    take_undo_copy(e);
    // Line 0 has no curve: its control values mean nothing and are kept at 0.
    hull.y_control[0][s] = 0.0f;
    hull.z_control[0][s] = 0.0f;
    fit_editor_window(e);
    e.shown_x = host().mouse().x;
    e.shown_y = host().mouse().y;
    e.shown_at = clock_centiseconds();
    full_redraw(e);
    for (;;) {
        show_step(e);
        if (!handle_key(e, next_editor_key(e))) break;
    }
    push_pointer_hidden();
    clear_drawing_area();
    pop_pointer();
}
