// Edit > New section and Edit > Delete a section.
#pragma once

#include "ui/dialog_definition.h"

void new_section();
void delete_section_command();

const DialogBox& new_section_dialog();
const DialogBox& delete_station_dialog();

// Messages of the two commands.
inline constexpr const char* SECTION_TABLE_FULL = "SECTION TABLE FULL";
// The four messages after this one are chosen by tell_outcome from the insert result.
// NO_SECTIONS_YET is also shown by new_section before the dialog when the design has no sections.
inline constexpr const char* NO_SECTIONS_YET = "Use 'New hull' to create the first three sections";
inline constexpr const char* ONTO_EXISTING_SECTION = "CANNOT INSERT ONTO EXISTING SECTION";
// Shown for the within_stem outcome.
inline constexpr const char* WITHIN_THE_STEM = "CANNOT INSERT AT OR FORWARD OF SECTION 0";
inline constexpr const char* AFT_OF_LAST_SECTION = "CANNOT INSERT AFT OF THE LAST SECTION";
inline constexpr const char* FINISH_NEW_SECTION =
    "You should now use the Edit menu's\n'Edit a Section' facility to finish\nthe new section.";
