// The single-speed report of the two methods with propulsion factors (Holtrop & Mennen and
// Oortmerssen): hull terms, propulsion, the drag components and the powers.
#pragma once

#include <string>

#include "resistance/drag_hull.h"
#include "resistance/propulsion.h"

// Where the two methods' reports differ.
struct PowerReportStyle {
    const char* length_label;    // the waterline or displacement length line
    const char* friction_label;  // the skin-friction coefficient line
    const char* entrance_unit;   // after the half-entrance angle
    const char* advance_format;  // J
    bool round_rpm;              // rpm rounded to the nearest integer, else cut
};

struct PowerReportValues {
    double v = 0.0, length = 0.0, cf = 0.0, cp = 0.0, k1 = 0.0, rn = 0.0, fn = 0.0;
    double friction = 0.0, form = 0.0, wave = 0.0, total = 0.0;
};

std::string power_report(const DragHull& h, const PowerReportStyle& style, const PowerReportValues& r,
                         const PropulsionFactors& p);
