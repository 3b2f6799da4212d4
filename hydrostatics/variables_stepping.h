// Stepping one quantity of the floating condition over a range and collecting two variables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hydrostatics/statics_variables.h"

constexpr int MAX_PLOT_POINTS = 100;

struct VariablesPlotRequest {
    int y = -1, x = -1;  // the variables drawn
    int stepped = -1;    // one of the first five
    float start = 0.0f, end = 0.0f, increment = 1.0f;
    FreeboardChoice freeboard;
};

struct PlotPoints {
    std::vector<float> xs, ys;
    std::size_t size() const { return xs.size(); }
};

// Steps the request's quantity from start while it does not pass end (at most 100 points),
// floating the hull at each step: balanced for a stepped heel, displacement or LCG, evaluated
// where it lies for a stepped sinkage or pitch. `progress` receives "CALCULATIONS FOR ..." before
// each step. The floating condition is restored afterwards, also when a step throws; the hull
// statics keep the last step's values.
PlotPoints step_variables(const VariablesPlotRequest& request, const std::function<void(const std::string&)>& progress);

// The area under a GZ curve from an upright first point: summed while GZ stays positive, ending
// where it first turns negative (at the interpolated crossing). Nothing unless the first x is 0.
struct GzArea {
    double end_angle = 0.0, area = 0.0;
};
std::optional<GzArea> gz_area(const PlotPoints& points, double increment);
// "Area to %.1f deg = %.2f", then the unit after a blank when there is one.
std::string gz_area_caption(const GzArea& area, const std::string& unit = "");
