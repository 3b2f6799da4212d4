// The plate plots: each drawn by one function on whatever device is current, so that Zoom (and a
// hard copy) can repeat the last one.
#pragma once

#include "plates/ruling_crossings.h"
#include "views/view_transform.h"

using PlatePlot = void (*)();

// The plate plot last drawn by a command, repeated by Plate > Zoom; nullptr before the first.
void record_plate_plot(PlatePlot plot);
PlatePlot last_plate_plot();
void reset_plate_plots_for_tests();

// The lines and rulings of every evaluated pair, seen in perspective from the viewing position
// with the roll of an upright hull. With the fan check, two rulings from one low point are offered
// to the user right after the second is drawn.
void draw_rulings_plot(bool fan_check = false);
// The flat plate of the current pair: rulings, edges, section marks and the area.
void draw_rollout_plot();
// The developed transom outline with its edges and scale bar.
void draw_transom_plot();

// The roll of the plate plots while a plate command runs, put back on every way out.
class PlateRoll {
public:
    PlateRoll() : kept_(view_settings.roll) { view_settings.roll = 180.0f; }
    ~PlateRoll() { view_settings.roll = kept_; }
    PlateRoll(const PlateRoll&) = delete;
    PlateRoll& operator=(const PlateRoll&) = delete;

private:
    float kept_;
};

// After rulings [first, first + count) of a pair were taken out of the store, the drawn rulings
// [0, drawn) whose crossing changed are drawn again in their new colour; `before` is what crossed
// before the removal. Gives what crosses now.
RulingCrossings recolour_plotted_rulings(int pair, RulingCrossings before, int first, int count, int drawn);
// The colour the rulings plot draws ruling r of a pair in: its own colour when it crosses another.
int plotted_ruling_colour(int pair, int r);
// A ruling drawn through the rulings plot's projection: lateral co-ordinate negated (the port side).
void draw_ruling(int pair, int r);
// Its two ends on the screen, in device pixels, as the plot placed them.
struct RulingPixels {
    int x0, y0, x1, y1;  // high end, low end
};
RulingPixels ruling_pixels(int pair, int r);
