// A tank's calibration table: volume against the distance of the surface below its full level.
#pragma once

#include <string>
#include <vector>

enum class CalibrationMode : int { level_from_volume = 0, level_from_percent = 1, volume_from_level = 2 };

inline constexpr int CALIBRATION_ROWS = 100;

struct CalibrationRow {
    float volume = 0.0f;    // content volume
    float percent = 0.0f;   // of the capacity
    float distance = 0.0f;  // of the surface below its level when full
};

// From full downward: by steps of volume (the interval a volume), of percentage full (the
// interval a percentage), or of level (the interval a depth), until the tank is empty or after
// CALIBRATION_ROWS rows. The tank's fill and kind are as they were afterwards.
std::vector<CalibrationRow> tank_calibration_rows(int t, CalibrationMode mode, float interval);

// The title over the table, with the tank's number from 1.
std::string calibration_title(int t);
// The table as its file holds it: the title, then volume, percentage and distance a line.
std::string calibration_file_text(int t, const std::vector<CalibrationRow>& rows);
