// The Stat menu's commands, their dialogs and the statics summary they end with.
#pragma once

#include <filesystem>
#include <string>

#include "hydrostatics/hydrostatic_table.h"
#include "hydrostatics/variables_stepping.h"
#include "ui/dialog_definition.h"

inline constexpr const char* HULL_CLEAR_OF_WATER = "Hull is clear of water";
inline constexpr const char* INDEX_OUT_OF_RANGE = "Index out of range";
inline constexpr const char* ILLEGAL_SELECTION = "ILLEGAL SELECTION";
inline constexpr const char* NOT_A_NUMBER = "VALUE OUT OF RANGE";
inline constexpr const char* TOO_MANY_ROWS = "TOO MANY ROWS\nAt most 200 draughts in one table";
inline constexpr const char* NO_DRAUGHT_RANGE = "NO DRAUGHTS IN THIS RANGE";
inline constexpr const char* WRITE_FAILED = "CAN NOT WRITE TO THIS FILE";
inline constexpr const char* VARIABLES_WRITTEN = "Variables written to";
inline constexpr const char* TABLE_WRITTEN = "Hydrostatic table written to";

// Where the summary pages' popup opens, in text cells.
constexpr int SUMMARY_POPUP_COLUMN = 1, SUMMARY_POPUP_ROW = 11;

const DialogBox& stat_settings_dialog();
const DialogBox& freeboard_dialog();
const DialogBox& tabular_output_dialog();
// Asked by Evaluate statics before it replaces a stored displacement and LCG.
const DialogBox& replace_loading_question();
MenuItems summary_page_items();

void stat_settings();
void stat_balance_hull();
void stat_balance_all();
void stat_evaluate_statics();
void stat_write_variables();
void stat_variables_plot();
void stat_tabular_output();
void stat_immersed_areas();

// The summary of the hull in the current condition: the popup of the three pages, each chosen
// page written on the text screen, until the popup is left.
void show_statics_summary(bool righting_moment_zero);
// One page written on the cleared text screen.
void write_summary_page(int page, bool righting_moment_zero);


// What the variables plot keeps between uses: the last request and the points it gave.
struct VariablesPlotState {
    VariablesPlotRequest request;
    PlotPoints points;
};
extern VariablesPlotState variables_plot_state;
// The draught range Tabular output asks for, kept between uses (empty until first asked).
extern DraughtRange tabular_output_range;

void reset_stat_commands_for_tests();
