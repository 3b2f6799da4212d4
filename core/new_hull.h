// A new three-section hull built from principal dimensions: raked stem, midship section, transom.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/hull.h"

// Section curves of the new hull's lines.
enum NewHullCurves : int16_t { ALL_CHINES = 0, ALL_ROUNDED = 1, CURVES_PER_LINE = 2 };
// Where z = 0 lies.
enum NewHullBaseline : int16_t { WATERLINE_BASELINE = 0, KEEL_BASELINE = 1 };
// A line's curve type when asked line by line.
enum LineCurve : int16_t { CHINE_CURVE = 0, ROUNDED_CURVE = 1 };

struct NewHullDimensions {
    int16_t lines = 2;  // hull lines n, sheer and keel included
    float length = 0.0f;
    float beam = 0.0f;          // maximum beam B
    float transom_beam = 0.0f;  // Bt
    float rake = 0.0f;          // how far the sheer's end lies ahead of section 0
    float draft = 0.0f;
    float stem_freeboard = 0.0f;
    float stern_freeboard = 0.0f;
    int16_t curves = ALL_CHINES;
    int16_t baseline = KEEL_BASELINE;
    // With CURVES_PER_LINE: the curve ending at line i (1..n-1), chine or rounded.
    std::array<int16_t, MAX_LINES> line_curve{};
};

inline constexpr const char* NEW_HULL_LINE_COUNT = "NUMBER OF HULL LINES MUST BE\nFROM 2 TO 32";
inline constexpr const char* NEW_HULL_RAKE = "OVERALL LENGTH MUST EXCEED\n3 X RAKE OF STEM";
inline constexpr const char* NEW_HULL_NEGATIVE =
    "BEAMS, RAKE, DRAFT AND FREEBOARDS\nMAY NOT BE NEGATIVE";

// pi/2 as the construction takes it.
constexpr double NEW_HULL_HALF_PI = 1.5707963;
// The control value of a rounded curve that is not the keel's.
constexpr float ROUNDED_Z_CONTROL = 1.0f / 3.0f;

// The dialog's defaults for a units system: length 50 in feet, 15 in metres, and the other
// dimensions in proportion to it; n = 2, all chines, the keel as baseline.
NewHullDimensions default_new_hull_dimensions(int units);

// Why the dimensions cannot make a hull (the message to show), or empty when they can: the line
// count outside 2..32, a length that does not exceed three times the rake (section 1 would lie at
// or ahead of section 0), a negative beam, rake, draft or freeboard, or a value that is not finite.
std::string new_hull_problem(const NewHullDimensions& d);

// The sinkage the new hull floats at: 0 with the waterline as baseline, else -draft (keel at z 0).
float new_hull_sinkage(const NewHullDimensions& d);

// Replaces the design by the new hull and sets the floating condition's sinkage. Returns 1, or 0
// (design left empty) when the dimensions are refused or the line arrays cannot be sized.
// The least number of points drawn between sections for a new hull, which has only three sections.
inline constexpr int16_t NEW_HULL_POINTS_BETWEEN_SECTIONS = 3;
int build_new_hull(const NewHullDimensions& d);
