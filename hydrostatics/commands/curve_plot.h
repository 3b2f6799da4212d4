// The curve plotter: a square frame with scaled axes, tick numbers and labels, and curves in it;
// shared by the variables plot, the drag curves and the tank calibration plot.
#pragma once

#include <span>
#include <string>

inline constexpr const char* NO_DATA_TO_PLOT = "NO DATA TO PLOT";
// A y value that the axis must include, for none.
constexpr float NO_Y_INCLUDE = 1.0e30f;
// The frame is 0 .. PLOT_SIZE in plot units both ways.
constexpr float PLOT_SIZE = 50.0f;

// One axis: its limits are whole multiples of its tick step.
struct PlotAxis {
    float min = 0.0f, max = 1.0f, step = 1.0f;
};

// The axis over the values from minimum to maximum: step nice_interval of the range, the lower
// limit the multiple at or below the minimum, the upper the multiple at or above the maximum
// (within a hundredth of a step). A range of nothing (a constant) is stepped by its size, and
// the axis is never of zero length.
PlotAxis plot_axis(float minimum, float maximum);
// Decimals the tick numbers of a step need.
int axis_decimals(float step);

// The axes the last plot_curve drew, so that further curves go into the same frame.
struct PlotFrame {
    PlotAxis x, y;
};
const PlotFrame& last_plot_frame();

// Clears the drawing area and draws the frame, the zero line, ticks with their numbers, the two
// labels and the curve through the points in order. y_include is a value the y axis must reach
// (NO_Y_INCLUDE for none). Fewer than 2 points: the message NO_DATA_TO_PLOT and nothing drawn;
// returns false then.
bool plot_curve(std::span<const float> xs, std::span<const float> ys, const std::string& x_label,
                const std::string& y_label, float y_include);

// The frame, axes, ticks and labels of plot_curve for these points, without their curve (a plot
// of several curves scales its axes to all of them first). False, with NO_DATA_TO_PLOT, for fewer
// than 2 points.
bool plot_frame(std::span<const float> xs, std::span<const float> ys, const std::string& x_label,
                const std::string& y_label, float y_include);

enum class CurveStyle { solid, dashed };
// Another curve in the frame of the last plot_curve; a dashed one draws the middle 40 % of each
// segment blank.
void add_plot_curve(std::span<const float> xs, std::span<const float> ys, CurveStyle style);
// A small cross centred at a position in plot units, in the curves' colour: marks a point.
void plot_mark(float u, float v);
// Text at a position in plot units (the frame is 0 .. 50), in the text colour.
void plot_text(float u, float v, const std::string& text);
// A data point in plot units, through the last frame's axes.
struct PlotPoint {
    float u = 0.0f, v = 0.0f;
};
PlotPoint plot_position(float x, float y);
