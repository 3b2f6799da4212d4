// Hull records for the drag method tests, and reading a report's lines.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "resistance/drag_hull.h"

// A trawler-like displacement hull in metres and tonnes: Cp = 150 / (11 * 20) = 0.682.
inline DragHull trawler_record() {
    DragHull h;
    h.units = 1;
    h.rho = 1.025;
    h.volume = 150.0;
    h.displacement = 153.75;
    h.lwl = 20.0;
    h.bwl = 6.0;
    h.draught = 2.2;
    h.max_section_area = 11.0;
    h.wetted_surface = 150.0;
    h.lcb_percent = -2.0;
    h.overall_underwater_length = 22.0;
    h.entrance_known = true;
    h.half_entrance_angle = 25.0;
    return h;
}

// A small fast hull for the pre-planing regression, and its planing form for Savitsky.
inline DragHull planing_record() {
    DragHull h;
    h.units = 1;
    h.rho = 1.025;
    h.volume = 5.0;
    h.displacement = 5.125;
    h.lwl = 9.0;
    h.bwl = 2.8;
    h.draught = 0.6;
    h.max_section_area = 1.2;
    h.wetted_surface = 25.0;
    h.entrance_known = true;
    h.half_entrance_angle = 20.0;
    h.transom_area_ratio = 0.6;
    h.planing.valid = true;
    h.planing.mean_beam = 2.5;
    h.planing.deadrise = 15.0;
    h.planing.chine_ratio = std::tan(15.0 * 3.14159265358979 / 180.0);
    h.planing.lcg_lever = 4.0;
    h.planing.thrust_offset = 0.3;
    h.planing.afterbody_angle = 0.0;
    h.planing.centre_height = 0.8;
    return h;
}

inline std::vector<std::string> report_lines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The line that starts with the label (leading blanks of the label kept), or "".
inline std::string report_line(const std::string& report, const std::string& label) {
    for (const std::string& line : report_lines(report))
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

// The first number after the label on its line; NaN when the line is missing.
inline double report_value(const std::string& report, const std::string& label) {
    const std::string line = report_line(report, label);
    if (line.empty()) return std::nan("");
    return std::stod(line.substr(label.size()));
}
