// The general intact stability criteria as a page of the variables plot of GZ over heel.
#pragma once

#include <string>
#include <vector>

#include "hydrostatics/variables_stepping.h"

// Two lines in the left quarter above the status line, beside the plot.
inline constexpr const char* CRITERIA_OFFER[2] = {"&C: stability", "   criteria"};

// Whether the plot is a righting lever curve the criteria can judge: GZ over a stepped heel.
bool plot_has_criteria(const VariablesPlotRequest& request, const PlotPoints& points);

// The page's lines for the plotted curve and the upright GM of the current condition.
std::vector<std::string> criteria_page_lines(const PlotPoints& points, double gm0);

// After a GZ plot: offers the page beside the plot; C shows it until a key is pressed and
// then draws the plot again (through `replot`), any other key leaves the plot as it is.
void offer_criteria_page(const VariablesPlotRequest& request, const PlotPoints& points, void (*replot)());
