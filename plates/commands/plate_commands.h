// The Plate menu's commands, their dialogs and messages.
#pragma once

#include <string>

#include "plates/ruling_crossings.h"
#include "ui/dialog_definition.h"

// Ends mid-sentence: plate_lines appends the line count, giving "…2 TO 5" for a five-line hull.
inline constexpr const char* LINE_NUMBER_REFUSED = "THE HIGHER-INDEXED LINE MUST BE 2 TO ";
// plate_end_curve_points appends MAX_END_CURVE_POINTS to complete this sentence.
inline constexpr const char* END_POINTS_REFUSED = "THE NUMBER OF POINTS MUST BE 1 TO ";
// plate_evaluate shows this centred on row 0 during the interpolation stage.
inline constexpr const char* INTERPOLATING = "Interpolating to find points and gradients";
// Replaces the interpolating text when the search starts, with the low point's number shown on row
// 3 below it.
inline constexpr const char* CALCULATING = "Calculating Kilgore ruling line intersections";
inline constexpr const char* CALCULATION_COMPLETED = "Calculation completed";
// Shown when the evaluation finishes with its limit exceeded, before the completion text.
inline constexpr const char* RULING_LIMIT = "RULING LINE LIMIT EXCEEDED";
// plate_evaluate shows this for the too_long status; the newline splits the message into two
// lines.
inline constexpr const char* PLATE_CHAINS_FULL =
    "TOO MANY POINTS ALONG THIS PLATE:\nfewer end curve points or points between sections";
// Shown for the no_points status.
inline constexpr const char* PAIR_HAS_NO_POINTS = "THE LINES OF THIS PAIR HAVE NO POINTS TO FIT";
inline constexpr const char* NOTHING_TO_ROLL_OUT = "Nothing to roll out";
// Shown on row 2 under the completion text when any rulings cross, with crossing_summary on row 3.
inline constexpr const char* NOT_DEVELOPABLE = "rulings cross: the plate is not developable here";
inline constexpr const char* NO_TRANSOM_TO_DEVELOP = "THIS HULL HAS NO TRANSOM TO DEVELOP";
inline constexpr const char* CURVED_TRANSOM_WITHOUT_RAKE =
    "A CURVED TRANSOM CAN ONLY BE DEVELOPED\nWITH A RAKE ANGLE OTHER THAN 0 OR 90";
inline constexpr const char* TRANSOM_RADIUS_TOO_SMALL =
    "TRANSOM RADIUS SMALLER THAN ITS HALF-BREADTH:\nthe transom cannot be developed";
inline constexpr const char* TRANSOM_WITHOUT_BREADTH = "THE TRANSOM HAS NO BREADTH TO DEVELOP";
inline constexpr const char* NO_RULINGS_TO_UNDO = "NO RULINGS FOR THIS LINE PAIR";

// "Plate area = 12.3456" and, with the unit, "Plate area = 12.3456 sq m": the area the flat plate
// covers.
std::string plate_area_text(float area, bool with_unit);
// Which rulings of a pair cross others, for the user: how many, their numbers and where.
std::string crossing_summary(const RulingCrossings& c, int rulings);

const DialogBox& plate_lines_dialog();
// Returned by value, unlike its neighbours, which return one static box each.
DialogBox ignore_sections_dialog();
const DialogBox& end_curve_points_dialog();
const DialogBox& fan_choice_dialog();
const DialogBox& undo_ruling_dialog();

// Takes the higher line of the pair 1-based and stores it 0-based; a refused value leaves the
// setting unchanged.
void plate_lines();
void plate_ignore_sections();
void plate_end_curve_points();
// Runs evaluate_rulings with screen hooks, then checks the pair for crossing rulings.
void plate_evaluate();
void plate_viewing_position();
void plate_plot_rulings();
void plate_undo_ruling();
void plate_rollout();
void plate_rollout_transom();
void plate_fix_transom_curve();
void plate_zoom();
void plate_write_sections();
void plate_write_outline();
void plate_write_endpoints();
