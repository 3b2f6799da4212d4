// The flat layout of a plate: its strip of triangles between successive rulings unfolded with
// every side length kept, turned so that it runs horizontally.
#pragma once

#include <vector>

#include "plates/ruling_store.h"

struct FlatPlate {
    std::vector<float> high_u, high_v, low_u,
        low_v;  // flat ends, numbered as the rulings
    float u_min = 1.0e30f, u_max = -1.0e30f, v_min = 1.0e30f, v_max = -1.0e30f;
    float area = 0.0f;  // the unfolded triangles' areas added up
    // Where rulings cross, the triangles overlap when unfolded: the plate is not developable
    // there, and the area it covers counts each place once.
    bool rulings_cross = false;
    float covered_area = 0.0f;
    // The area to give the user: the covered one where rulings cross.
    float shown_area() const { return rulings_cross ? covered_area : area; }
};

// The layout of n rulings.
FlatPlate develop_rulings(const RulingLine* r, int n);
// The layout of a pair's rulings; empty when the pair has no slot.
FlatPlate develop_plate(int pair);
