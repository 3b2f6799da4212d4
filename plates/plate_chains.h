// The two boundary chains of a plate: the lines of the pair traced into the capture lists, with
// their tangents, and the end curves that close the plate at its first and last section.
#pragma once

#include "views/capture_lists.h"

// One chain: points and tangents in parallel arrays of CAPTURE_CAPACITY entries. The tangents
// point the way the chain runs (towards higher entries) and need not be of unit length.
struct PlateChain {
    float *x, *y, *z;
    float *tx, *ty, *tz;
    int length = 0;
};

enum class ChainStatus { ok, no_sections, no_points, too_long };

struct PlateChains {
    PlateChain high, low;  // along the higher- and the lower-indexed line
    int own_low = 0;       // points of the lower-indexed line itself (nL)
    int first_section = -1, last_section = -1;  // the sections the fit of the high line used
    ChainStatus status = ChainStatus::ok;
};

// The room each chain has for end-curve points besides a line's own points.
constexpr int MAX_END_CURVE_POINTS = CAPTURE_CAPACITY / 2;

// The chains of pair (high_line - 1, high_line) with end_points points on each end curve. The
// raked-transom cut-off must already be off; ignored sections are left out of both fits.
PlateChains build_plate_chains(int high_line, int end_points);
// The chains of the pair with no end curves, both lines from entry 0 (index-matched rulings).
PlateChains build_bare_chains(int high_line);
