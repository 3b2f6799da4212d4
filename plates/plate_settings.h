// The plate settings the Plate menu keeps while the program runs: the current pair and the number
// of points along each end curve.
#pragma once

#include <cstdint>

struct PlateSettings {
    int16_t plate_line = 1;        // higher-indexed line of the current pair (index from 0)
    int16_t end_curve_points = 5;  // points along each end curve of a plate
};

extern PlateSettings plate_settings;

void reset_plate_settings();
