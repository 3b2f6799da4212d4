// The fitted ranges of the five drag methods and the lines that say where a hull lies outside.
#include "resistance/validity_ranges.h"

#include <cstdio>

namespace {

// Parameter names the methods report their values under.
constexpr double NO_LOWER = 0.0;

// Holtrop & Mennen: Holtrop, "A statistical re-analysis of resistance and propulsion data",
// International Shipbuilding Progress 31 (1984), the range of the data set.
constexpr ParameterRange HOLTROP[] = {
    {"Fn", NO_LOWER, 0.45, true},
    {"Cp", 0.55, 0.85, false},
    {"L/B", 3.9, 14.9, false},
    {"B/T", 2.1, 4.0, false},
};

// Oortmerssen: van Oortmerssen, "A power prediction method and its application to small ships",
// International Shipbuilding Progress 18 (1971), the range of the 93 models analysed.
constexpr ParameterRange OORTMERSSEN[] = {
    {"Fn", NO_LOWER, 0.5, true},
    {"L/B", 3.0, 6.2, false},
    {"B/T", 1.9, 4.0, false},
    {"Cp", 0.50, 0.73, false},
    {"Cm", 0.70, 0.97, false},
    {"lcb %", -7.0, 2.8, false},
    {"iE", 10.0, 46.0, false},
};

// Gerritsma et al.: Gerritsma, Onnink and Versluis, "Geometry, resistance and stability of the
// Delft Systematic Yacht Hull Series", International Shipbuilding Progress 28 (1981).
constexpr ParameterRange GERRITSMA[] = {
    {"Fn", 0.125, 0.45, true},
    {"L/B", 2.76, 5.00, false},
    {"B/T", 2.46, 19.32, false},
    {"Cp", 0.52, 0.60, false},
    {"lcb %", -8.2, 0.0, false},
    {"L/V^1/3", 4.34, 8.50, false},
};

// Savitsky planing: Savitsky, "Hydrodynamic design of planing hulls", Marine Technology 1 (1964),
// the range of the planing-surface tests behind its lift and wetted-length equations. Within that
// speed range a hull still runs displacing, its weight carried by buoyancy rather than by planing
// lift, until the speed coefficient (the beam Froude number) reaches about 1.
constexpr ParameterRange SAVITSKY[] = {
    {"Cv", 0.6, 13.0, true},
    {"Cv", 1.0, NO_UPPER, true, "the hull does not plane"},
    {"Trim", 2.0, 15.0, true},
    {"Lambda", NO_LOWER, 4.0, true},
    {"Deadrise", NO_LOWER, 30.0, false},
};

// Savitsky & Brown: Savitsky and Brown, "Procedures for hydrodynamic evaluation of planing hulls
// in smooth and rough water", Marine Technology 13 (1976), the pre-planing regression's range.
constexpr ParameterRange SAVITSKY_BROWN[] = {
    {"Fn vol", 1.0, 2.0, true},
};

std::string bound(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool outside(const ParameterRange& r, double v) { return v < r.low || v > r.high; }

std::string outside_line(const ParameterRange& r, double v) {
    char text[128];
    if (r.meaning && v < r.low)
        std::snprintf(text, sizeof text, "%s %.2f below %s: %s", r.name, v, bound(r.low).c_str(), r.meaning);
    else
        std::snprintf(text, sizeof text, "%s %.2f outside %s - %s for this method", r.name, v, bound(r.low).c_str(),
                      bound(r.high).c_str());
    return text;
}

}  // namespace

std::span<const ParameterRange> method_ranges(DragMethod method) {
    switch (method) {
    case DragMethod::holtrop_mennen: return HOLTROP;
    case DragMethod::oortmerssen: return OORTMERSSEN;
    case DragMethod::gerritsma: return GERRITSMA;
    case DragMethod::savitsky: return SAVITSKY;
    case DragMethod::savitsky_brown: return SAVITSKY_BROWN;
    }
    return {};
}

std::vector<std::string> outside_lines(DragMethod method, const std::vector<RangeValue>& values) {
    std::vector<std::string> lines;
    for (const RangeValue& v : values)
        for (const ParameterRange& r : method_ranges(method))
            if (v.name == r.name && outside(r, v.value)) lines.push_back(outside_line(r, v.value));
    return lines;
}

std::vector<std::string> validity_lines(DragMethod method, const std::vector<RangeValue>& values) {
    std::vector<std::string> lines = outside_lines(method, values);
    if (lines.empty()) lines.push_back("All parameters within the method's range");
    return lines;
}

bool within_speed_range(DragMethod method, const std::vector<RangeValue>& values) {
    for (const RangeValue& v : values)
        for (const ParameterRange& r : method_ranges(method))
            if (v.name == r.name && r.speed_dependent && outside(r, v.value)) return false;
    return true;
}
