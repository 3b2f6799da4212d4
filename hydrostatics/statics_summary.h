// The statics summary: the results behind its three pages and each page's lines.
#pragma once

#include <string>
#include <vector>

#include "hydrostatics/derived_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/hull_statics.h"

inline constexpr const char* SUMMARY_PAGE_NAMES[3] = {"&General      ", "&Form coeff'ts", "&Centres"};
constexpr int SUMMARY_PAGE_COUNT = 3;

struct StaticsSummary {
    FloatCondition condition;
    HullStatics statics;
    HeelResults heel;
    DerivedStatics derived;
};

// Evaluates the hull in the current floating condition, then its heel results and the derived
// results; with righting_moment_zero the righting moment is taken as zero (the page then shows
// its value per degree). The floating condition is not changed.
StaticsSummary compute_statics_summary(bool righting_moment_zero);

// A line of a page: its label (with the line breaks before it), the value, and the unit written
// after the value (empty for a pure number).
struct SummaryLine {
    std::string label;
    double value = 0.0;
    std::string unit;
};

std::vector<SummaryLine> summary_page(const StaticsSummary& summary, int page);
