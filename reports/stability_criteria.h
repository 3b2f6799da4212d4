// The general intact stability criteria of the IMO Intact Stability Code 2008, part A 2.2, judged
// on a righting lever curve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "reports/gz_curve.h"

enum class Verdict { pass, fail, not_judged };

// "pass", "FAIL" or "n/a".
const char* verdict_word(Verdict verdict);

struct CriterionLine {
    std::string name;       // what is measured, e.g. "Area 0-30 deg"
    std::string clause;     // the Code's paragraph
    std::optional<double> value;
    double required = 0.0;  // the least (or for an angle the least) value allowed
    std::string unit;       // "m rad", "m", "deg" (ft in feet)
    Verdict verdict = Verdict::not_judged;
    std::string note;       // why a line is not judged
};

struct StabilityCriteria {
    std::optional<double> area_to_30, area_to_40, area_30_to_40;  // length x radians
    double area_limit_angle = 40.0;  // 40 deg, or the flooding angle when smaller
    std::optional<double> max_gz, max_gz_angle, gz_at_30_or_more, vanishing_angle;
    double gm0 = 0.0;
    std::vector<CriterionLine> lines;
};

// One metre in the design's length unit.
double metres_in_unit(bool feet);

// The areas integrate the curve as straight pieces between its points (trapezoids), cut at 30,
// 40 and the flooding angle; they need a curve that starts upright and reaches the angle. The
// largest lever and its angle are the largest point of the curve; the vanishing angle is where
// the curve first crosses zero downwards after it.
StabilityCriteria stability_criteria(const GzCurve& curve, bool feet, std::optional<double> flood_angle);

// The plain statement of what the check covers.
extern const char* const CRITERIA_SCOPE_NOTE;
// Said beside the judgement when tanks hold a liquid.
extern const char* const FREE_SURFACE_NOTE;
