// Plate > Undo a ruling: one ruling of the current pair picked on the rulings plot with the mouse
// or the arrow keys, and removed after confirmation.
#include <algorithm>
#include <cstdlib>

#include "devices/graphics_device.h"
#include "geometry/quick_real.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_plot.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"
#include "ui/command_ui.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "views/drawing_context.h"
#include "views/view_transform.h"

namespace {

constexpr int HIGHLIGHT_COLOUR = 1;
constexpr long long FAR_AWAY = 32767;

// Redraws ruling r by exclusive-or in one colour: a second drawing takes it off again.
void xor_ruling(int pair, int r, int colour) {
    push_pointer_hidden();
    set_viewport(true);
    current_device.xor_drawing = true;
    use_colour(colour);
    draw_ruling(pair, r);
    current_device.xor_drawing = false;
    set_viewport(false);
    pop_pointer();
}

void highlight(int pair, int r, bool on) {
    const int plotted = plotted_ruling_colour(pair, r);
    xor_ruling(pair, r, on ? plotted : HIGHLIGHT_COLOUR);
    xor_ruling(pair, r, on ? HIGHLIGHT_COLOUR : plotted);
}

// The ruling nearest the point on the screen, whose foot lies on it; -1 when none is below 32767.
int nearest_ruling(int pair, int mx, int my) {
    int best = -1;
    long long best_distance = FAR_AWAY;
    for (int r = 0; r < pair_ruling_count(pair); ++r) {
        const RulingPixels p = ruling_pixels(pair, r);
        const long long dx = p.x1 - p.x0, dy = p.y1 - p.y0, vx = mx - p.x0, vy = my - p.y0;
        const long long length = (long long)quick_sqrt(float(dx * dx + dy * dy));
        long long distance = 0, along = 0;
        if (length >= 1) {
            distance = std::llabs(dx * vy - dy * vx) / length;
            along = (dx * vx + dy * vy) / length;
        } else {
            distance = (long long)quick_sqrt(float(vx * vx + vy * vy));
        }
        if (distance < best_distance && along >= 0 && along <= length) best = r, best_distance = distance;
    }
    return best;
}

// Moves the highlight from one ruling to another.
void select(int pair, int& selected, int to) {
    if (to == selected) return;
    if (selected >= 0) highlight(pair, selected, false);
    selected = to;
    if (selected >= 0) highlight(pair, selected, true);
}

// Waits for the choice: the ruling to remove, or -1 when the user gave up.
int choose_ruling(int pair) {
    int selected = -1;
    const int last = pair_ruling_count(pair) - 1;
    for (;;) {
        const int key = get_key();
        if (key == KEY_ENTER && last_read_was_click()) {
            int x = 0, y = 0;
            mouse_state(x, y);
            const int picked = nearest_ruling(pair, x, y);
            if (picked < 0) continue;  // a click near no ruling changes nothing
            select(pair, selected, picked);
            return selected;
        }
        switch (key) {
        case KEY_ESCAPE:
            select(pair, selected, -1);
            return -1;
        case KEY_DOWN: select(pair, selected, selected < 0 ? 0 : std::max(selected - 1, 0)); break;
        case KEY_UP: select(pair, selected, std::min(selected + 1, last)); break;
        case KEY_ENTER:
            if (selected >= 0) return selected;
            break;
        default: break;
        }
    }
}

}  // namespace

const DialogBox& undo_ruling_dialog() {
    static const DialogBox box{{"0109", ""}};
    return box;
}

void plate_undo_ruling() {
    const int pair = plate_settings.plate_line;
    if (pair_ruling_count(pair) < 1) {
        ui_message(NO_RULINGS_TO_UNDO);
        return;
    }
    PlateRoll roll;
    refresh_elevation_trig();
    show_pointer();
    wait_buttons_released();
    const int selected = choose_ruling(pair);
    hide_pointer();
    if (selected < 0) return;
    if (ui_dialog(undo_ruling_dialog()) != 1) {
        highlight(pair, selected, false);
        return;
    }
    // Highlighted, it is taken off by drawing it once more in the highlight colour.
    xor_ruling(pair, selected, HIGHLIGHT_COLOUR);
    const RulingCrossings before = find_crossing_rulings(pair);
    remove_rulings(pair, selected, 1);
    push_pointer_hidden();
    recolour_plotted_rulings(pair, before, selected, 1, pair_ruling_count(pair));
    pop_pointer();
}
