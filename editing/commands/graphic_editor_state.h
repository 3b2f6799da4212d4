// The graphic section editor's state for one call, and the calls its parts make on each other.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/hull.h"
#include "editing/commands/screen_points.h"
#include "editing/section_editor_geometry.h"

enum class EditMode { offsets, control };

struct GraphicEditor {
    int section = 0;
    // The lines drawn and edited: the drawing routines' count on entry, raised to the hull lines.
    int line_count = 0;
    // Every line's four values at the section as they were on entry, for "U".
    std::array<float, MAX_LINES> undo_y{}, undo_z{}, undo_yc{}, undo_zc{};
    EditMode mode = EditMode::offsets;
    bool follow = false;
    int selected = -1;  // -1: none
    float step = 0.04f;
    std::array<int16_t, IGNORE_FLAGS> also{};  // sections drawn in the background
    std::string also_text;
    SectionBox box;
    EditorWindow fitted;  // the window the section was fitted into
    float kappa_scale = 0.0f;  // lateral deflection of the curvature diagram per unit curvature
    int last_digit = -1;  // the digit typed just before, for two-digit line numbers
    // The pointer position last shown, and when.
    int shown_x = 0, shown_y = 0;
    long long shown_at = 0;
};

// The text column where the drawing area starts: the key bar's left edge.
int editor_left_column();

// The window: fitted to the section on entry; the current one (after a zoom) set on the device.
void fit_editor_window(GraphicEditor& e);
void apply_current_window();
// The current window's width.
float current_window_width();

// Clears the drawing area and draws everything: texts, scales, waterline, the sections plotted
// behind, the key bar, and the section with its line numbers and curvature baseline.
void full_redraw(GraphicEditor& e);
// The step D at the end of the key bar.
void show_step(const GraphicEditor& e);
// "Y%8.4f" and "Z%8.4f" at the right of rows 3 and 4.
void show_values(float y, float z);
// The selected line's point (Offsets) or control values (Control).
void show_selected_values(const GraphicEditor& e);

// The section by exclusive-or: drawn once it shows, drawn again it is gone.
void toggle_section(const GraphicEditor& e);
// The first drawing after a full redraw: the curvature scale found, the baseline, the line
// numbers and the ruling marks, then the section itself.
void draw_section_first(GraphicEditor& e);

// One key; false when it leaves the editor.
bool handle_key(GraphicEditor& e, int key);
// Waits for a key, showing the pointer's position and acting on the mouse meanwhile: picks and
// drags, and key-bar clicks, which come back as their keys.
int next_editor_key(GraphicEditor& e);
