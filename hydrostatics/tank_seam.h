// Where the tanks' contents enter the statics and the heel moments.
#pragma once

#include "hydrostatics/section_pair.h"

// Adds every tank's terms to an evaluation at the given sinkage after the hull's own pairs, and
// stores each tank's level. Open-to-sea tanks add volume, waterplane and inertia terms; every
// tank adds its contents to the buoyant mass. The hull's forward and aft volumes are settled
// before this and are not changed by it.
void add_tank_statics(PairAccumulators& acc, QuickReal sinkage);

// The tanks' share of the righting moment (rho times their lateral moment sums) and of the
// vertical moment of the displaced volume (open-to-sea tanks).
struct TankHeelTerms {
    double righting_moment = 0.0;
    QuickReal vertical_moment = 0.0f;
};
TankHeelTerms tank_heel_terms(QuickReal sinkage);
