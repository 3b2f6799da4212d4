// The smoothing screen: one quantity of one line against the section position with its curvature,
// smoothed, pulled, typed and ignored section by section.
#pragma once

#include "editing/line_quantities.h"

struct SmoothingScreen {
    int line = 0;
    Quantity quantity = Quantity::lateral_offset;
    SectionRange range;
    QuantityRow values{}, x{};
    // A section whose value the screen shows but never writes (a lateral offset's stem rake), or -1.
    int kept_section = -1;
    float step = 0.08f;  // the pull step D
};

// Prepares the values and positions of the line's quantity.
SmoothingScreen smoothing_screen_for(int line, Quantity q);
// Runs the screen until E or Escape; stored quantities are written to the design as they change,
// derived ones stay in s.values.
void run_smoothing_screen(SmoothingScreen& s);
