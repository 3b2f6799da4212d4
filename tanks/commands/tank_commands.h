// The Tanks menu: add, delete, fill and list tanks, their calibrations and the statics summary.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialog_definition.h"

void add_tank();
void delete_tank();
void fill_tanks();
void list_tanks();
void tank_calibration();
void tank_summary();

inline constexpr const char* NO_TANKS = "No tanks defined";
inline constexpr const char* TANK_TABLE_FULL = "All tank definition space used.";
inline constexpr const char* TANK_OUT_OF_RANGE = "Out of allowed section range";
inline constexpr const char* TANK_NOT_ADDED = "Too many lines generated. Tank not added.";
inline constexpr const char* TANK_LIST_NO_MEMORY = "Out of memory in tank display";
inline constexpr const char* TANK_LIST_TITLE = "Number Lines Sections Side  Volume Sp.Grav. % Full,Contents";
inline constexpr const char* TANK_LIST_END = " Press any key to proceed ...";
inline constexpr const char* CALIBRATION_WRITTEN = "Tank calibration written to";
inline constexpr const char* SUMMARY_WRITTEN = "Tank statics summary written to";
inline constexpr const char* TANK_WRITE_FAILED = "CAN NOT WRITE TO THIS FILE";

// A row of List tanks: number, line rows and sections, side, capacity, specific gravity, contents.
std::string tank_list_row(int t);

const DialogBox& add_tank_dialog();
const DialogBox& fill_tanks_dialog();
const DialogBox& calibration_dialog();

// What the Tanks dialogs keep from one use to the next while the program runs.
struct TankRemembered {
    int16_t fill_tank = 1;          // Fill/position: the tank shown first, from 1
    int16_t calibration_tank = 1;   // Calibrations: the tank, from 1,
    float calibration_interval = 1.0f;  // the step,
    int16_t calibration_output = 0;     // screen, plot or file,
    int16_t calibration_mode = 0;       // and by volume, by percentage or by level
};
extern TankRemembered tank_remembered;

void reset_tank_commands_for_tests();
