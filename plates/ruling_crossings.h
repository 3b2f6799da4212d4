// Rulings that cross one another between the lines: where a plate is not developable.
#pragma once

#include <vector>

#include "plates/ruling_store.h"

struct RulingCrossings {
    std::vector<bool> crosses;   // per ruling: it crosses at least one other
    int count = 0;               // rulings that cross another
    int first = -1, last = -1;   // the lowest- and the highest-numbered of them
    float x_min = 0, x_max = 0;  // the extent along the hull of their ends
    bool any() const { return count > 0; }
};

// Two rulings cross when their ends come in one order along the low chain and in the other along
// the high chain. Rulings that share an end (a fan from one low point) meet at the line, not
// between the lines, and do not count.
RulingCrossings find_crossing_rulings(const RulingLine* r, int n);
RulingCrossings find_crossing_rulings(int pair);
