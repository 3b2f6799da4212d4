// Where one interval of a longitudinal cubic meets the transom plane or cylinder.
#pragma once

#include "geometry/quick_real.h"

// The interval from x with length dx (which may be 0: a section curve at a fixed x); along it, with
// X in [0, 1]: x + X*dx, y + X*(by + X*(cy + X*dy)), z + X*(bz + X*(cz + X*dz)).
struct TransomInterval {
    QuickReal x = 0, dx = 0;
    QuickReal y = 0, by = 0, cy = 0, dy = 0;
    QuickReal z = 0, bz = 0, cz = 0, dz = 0;
};

struct TransomCrossing {
    bool found = false;        // 0 <= X <= 1; the point was written
    bool forward_end = false;  // the interval's forward end already lies forward of the transom
};

// The transom as the hull holds it (sine, cosine, radius, keel z, last section). The crossing
// point is written to out_x, out_y, out_z only when one is found.
TransomCrossing transom_crossing(const TransomInterval& interval, float& out_x, float& out_y, float& out_z);
