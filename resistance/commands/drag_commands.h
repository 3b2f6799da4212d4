// The Drag menu's commands: the pre-calculation on entering it, Speed, Drag for one speed and
// Plot drag curves, with the settings they keep for the run.
#pragma once

#include <cstdint>
#include <vector>

#include "resistance/drag_hull.h"
#include "ui/dialog_definition.h"

inline constexpr const char* PRE_CALCULATING_BOX[] = {"Pre - calculating  drag", "parameters: please wait"};
inline constexpr const char* SPEED_NOT_POSITIVE = "SPEED MUST BE ABOVE ZERO";
inline constexpr const char* INCREMENT_IS_ZERO = "INCREMENT MUST NOT BE ZERO";
inline constexpr const char* TOO_MANY_CURVES = "INCREMENT TOO SMALL\nAt most 50 curves in one plot";
// The legend line beside the mark on points outside their method's speed range.
inline constexpr const char* OUTSIDE_RANGE_LEGEND = "Outside the method's range";

// What the Drag menu remembers until the program ends.
struct DragSettings {
    float speed = 6.0f;
    int16_t speed_unit = 1;  // 0 measurement units (m/s or ft/s), 1 knots
    float shaft_inclination = 0.0f, shaft_offset = 0.0f;
    int16_t range_mode = 0;  // 0 existing state, 1 displacement, 2 XCG
    float range_start = 0.0f, range_end = 0.0f, range_increment = 1.0f;
    float propeller_diameter = 0.0f;  // 0: the method's default share of L
    float pitch_ratio = 3.0f;
    int16_t twin_screw = 0;
};
extern DragSettings drag_settings;

// The hull record the methods read, as the pre-calculation (or a curve range value) left it.
extern DragHull prepared_drag_hull;

const DialogBox& speed_dialog();
const DialogBox& shaft_dialog();
const DialogBox& propeller_dialog();
const DialogBox& drag_range_dialog();
MenuItems drag_method_items();
MenuItems drag_curve_items();

// Balances the hull and prepares the methods' record; the shell runs it before the Drag menu.
void drag_precalculate();
void drag_speed();
void drag_for_one_speed();
void drag_plot_curves();

// The curves the last Plot drag curves drew, a pass for each range value.
struct DragCurvePass;
const std::vector<DragCurvePass>& last_drag_curve_passes();

void reset_drag_curves_for_tests();
void reset_drag_commands_for_tests();
