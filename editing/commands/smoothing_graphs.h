// The smoothing screen's drawing: the values graph above, the curvature graph below, the title,
// the waterline, the lines plotted as well, and the relaxed values of a smoothing.
#pragma once

#include <span>

#include "editing/commands/smoothing_screen.h"

// The whole screen afresh.
void draw_smoothing_screen(const SmoothingScreen& s);
// The relaxed values and their curvature over the graphs, dashed.
void draw_relaxed(const SmoothingScreen& s, const QuantityRow& relaxed);

// The screen column (pixels) of a position along the hull, and the value at a screen row of the
// values graph, in the graphs drawn last.
float graph_pixel_x(float x);
float graph_value_at_pixel(const SmoothingScreen& s, int pixel_y);

// The lines plotted in the values graph as well (one flag per line; "&Also").
std::span<int16_t> also_plot_lines();
void reset_smoothing_graphs_for_tests();
