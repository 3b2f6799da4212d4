// The ship and the liquid in its tanks taken as one mass along the hull: what balancing floats.
#pragma once

#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"

struct LoadedMass {
    double mass = 0.0;  // the displacement and the contents
    double lcg = 0.0;   // x of the whole's centre
};

// The condition's displacement and LCG with the contents found by the statics evaluation.
LoadedMass loaded_mass(const FloatCondition& condition, const HullStatics& statics);

// The ship's LCG that puts the centre of the ship of the given mass and the contents at x.
double ship_lcg_for(double x, double ship_mass, const HullStatics& statics);
