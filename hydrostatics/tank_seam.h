// Where the tanks' contents enter the statics and the heel moments.
#pragma once

#include "hydrostatics/section_pair.h"

// The liquid the tanks hold, as a mass with its centre and free surfaces.
struct TankLoad {
    double mass = 0.0, moment = 0.0;  // moment: mass times the x of its centre
    double free_surface = 0.0;        // sum of rho_t times each surface's own-axis inertia
};

// Adds every tank's terms to an evaluation at the given sinkage after the hull's own pairs, and
// stores each tank's level. Open-to-sea tanks add volume, waterplane and inertia terms; every
// tank adds its contents to the buoyant mass. The hull's forward and aft volumes are settled
// before this and are not changed by it. Returns the liquid the other tanks hold.
TankLoad add_tank_statics(PairAccumulators& acc, QuickReal sinkage);

// A tank's contents walked section by section at a level: their lateral and vertical moments
// (of area times length, carrying the tank's negative sign).
struct ContentMoments {
    QuickReal lateral = 0.0f, vertical = 0.0f;
};
ContentMoments tank_content_moments(int t, QuickReal level);

// The tanks' share of the righting moment (rho times their lateral moment sums), of the vertical
// moment of the displaced volume (open-to-sea tanks), and the liquid's mass times the depth of
// its centre (the other tanks).
struct TankHeelTerms {
    double righting_moment = 0.0;
    QuickReal vertical_moment = 0.0f;
    double contents_vertical_moment = 0.0;
};
TankHeelTerms tank_heel_terms(QuickReal sinkage);
