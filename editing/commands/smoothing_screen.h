// The smoothing screen: one quantity of one line against the section position with its curvature,
// smoothed, pulled, typed and ignored section by section.
#pragma once

#include "editing/line_quantities.h"

// The blend of relaxed and old values takes a fraction of the relaxed ones, no more.
inline constexpr const char* FRACTION_OUT_OF_RANGE = "THE FRACTION MUST LIE\nFROM 0 TO 1";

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
