// The Kilgore search: point pairs of the two chains whose tangents lie in one plane with the
// chord between them.
#pragma once

#include <functional>

#include "plates/plate_chains.h"
#include "plates/ruling_store.h"

struct KilgoreResult {
    int count = 0;                // rulings stored, the two closing ones included
    int stern_ruling = -1;        // first ruling from the stern end of the lower-indexed line
    bool limit_exceeded = false;  // the search stopped at MAX_RULINGS
};

// The unit normal of the plane of u and s, in the quick arithmetic; zero when they are parallel.
struct Normal {
    float x, y, z;
};
Normal plane_normal(float ux, float uy, float uz, float sx, float sy, float sz);

// Fills out (room for MAX_RULINGS): ruling 0 at the far corner, then the rulings found walking the
// low chain from its end to its start, then the closing ruling at the first corner. own_low is the
// number of the lower-indexed line's own points, high_start the high chain's first entry on the
// higher-indexed line (behind the start end curve). An end from whose points no ruling was found
// is closed by its end section: the far one right after ruling 0, the start one right before the
// closing ruling. progress(j) is called as low point j is taken up.
KilgoreResult kilgore_search(const PlateChain& high, const PlateChain& low, int own_low, int high_start,
                             RulingLine* out, const std::function<void(int)>& progress);
