// Edit > strinGers (the layout of one pair) and File > strinGers output (the stringer table).
#pragma once

#include "ui/dialog_definition.h"

inline constexpr const char* STRINGER_MODE_UNSET =
    "You must set the stringer mode\n(fixed number or uniform intervals)\nbefore proceeding";
inline constexpr const char* STRINGER_BAD_PAIR = "There is no such line pair:\nthe higher-indexed line runs from 2\nto the number of lines";
inline constexpr const char* STRINGER_BAD_INTERVAL = "The interval must be positive";
inline constexpr const char* STRINGER_BAD_NUMBER = "The number of stringers and the\nfraction must add up to more than 0";
// The opening ("An interval of 0.0001" or "The layout"), the stringers it would need on a section
// and the most a section takes.
inline constexpr const char* STRINGERS_TOO_MANY = "%s would need\n%s stringers on a section:\nat most %d can be placed";
inline constexpr const char* NO_STRINGERS = "No stringers have been laid out";
inline constexpr const char* STRINGER_WRITE_FAILED = "Could not write the stringer table";
inline constexpr const char* STRINGER_TABLE_WRITTEN = "Stringer table written to";

inline constexpr const char* NO_STRINGERS_FOR_PAIR = "No stringers defined\nfor this line pair";
inline constexpr const char* NO_SUCH_STRINGER = "This stringer not defined\nfor this line pair";
inline constexpr const char* STRINGER_WIDTH_NOT_POSITIVE = "Stringer width must be positive";

const DialogBox& stringer_layout_dialog();
const DialogBox& stringer_plate_dialog();
const DialogBox& uniform_intervals_dialog();
const DialogBox& fixed_number_dialog();

void layout_stringers_command();
void stringers_output();
// Plate > strinGer: the strip of one stringer into the spare rows, its rulings made.
void stringer_plate();
void reset_stringer_plate_for_tests();
