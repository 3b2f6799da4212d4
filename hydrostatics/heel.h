// The heel evaluation: righting moment, its value per degree, VCB and the metacentre.
#pragma once

#include "hydrostatics/hull_stations.h"
#include "hydrostatics/hull_statics.h"
#include "hydrostatics/section_arcs.h"

// KM and VCB when there is no displacement or no volume: the single nearest 999.999.
inline constexpr float HEEL_SENTINEL = 999.999f;

// The ship and the liquid in its tanks are one mass: its centre is the ship's and the contents'
// together, and the righting lever is the righting moment over all of it.
struct HeelResults {
    float righting_moment = 0.0f;             // positive: the hull rights itself
    float righting_moment_per_degree = 0.0f;  // the corrected GM * mass * 0.01745329
    float km = HEEL_SENTINEL;                 // depth of the metacentre
    float vcb = HEEL_SENTINEL;                // depth of the centre of buoyancy
    float max_half_breadth = 0.0f;            // largest half-breadth at any main section
    float mass = 0.0f;                        // the displacement and the tanks' contents
    float vcg = 0.0f;                         // depth of the centre of that mass
    float gm = 0.0f;                          // VCG - KM, the contents taken as solid
    float gm_fluid = 0.0f;                    // GM less the slack tanks' free-surface moments over the mass
    float gz = 0.0f;                          // righting moment / mass
    bool km_from_lever = false;               // KM from the righting lever, the liquid's shift in it already
};

// What one pair hands to the next: the previous section's moments and clearance.
struct MomentState {
    QuickReal lateral = 0.0f, vertical = 0.0f;
    QuickReal clearance = 1.0e16f;
    QuickReal max_half_breadth = 0.0f;
};

// The pair's mean lateral and vertical moments, reduced to its wet part.
struct PairMoments {
    QuickReal lateral = 0.0f, vertical = 0.0f;
};

PairMoments section_pair_moments(const SectionArcs& arcs, int sides, QuickReal x_k, QuickReal level,
                                 MomentState& state);
PairMoments section_pair_moments(int slot, int first_line, int end_line, int sides, QuickReal level,
                                 MomentState& state);

// For the current float_condition, with the displaced volume, rho*I_T and the tanks' contents of
// the statics evaluation at the same condition. Throws FloatingPointError rather than return a
// non-finite value.
HeelResults evaluate_heel(const HullStatics& statics);
HeelResults evaluate_heel(const HullStations& stations, const HullStatics& statics);
