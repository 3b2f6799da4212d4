// One step of the longitudinal integration: the hull between the previous station and a section.
#pragma once

#include "hydrostatics/half_section.h"
#include "hydrostatics/hull_stations.h"
#include "hydrostatics/section_arcs.h"

// The sums of one integration along the hull and the values the next pair needs from this one.
struct PairAccumulators {
    QuickReal volume = 0.0f;
    QuickReal buoyant_mass = 0.0f;
    QuickReal mass_moment = 0.0f;        // rho * integral of A x dx
    QuickReal waterplane_area = 0.0f;
    QuickReal waterplane_moment = 0.0f;  // integral of B x dx
    QuickReal rho_il0 = 0.0f;            // rho * integral of B x^2 dx, about x = 0
    QuickReal rho_it = 0.0f;             // rho * integral of (cube sum)/3 dx
    // integral of (square sum)/2 dx: the waterplane's first moment about the centreline, toward
    // the first side; a tank's free surface needs it for its inertia about its own axis.
    QuickReal waterplane_lateral_moment = 0.0f;
    QuickReal lwl = 0.0f;
    QuickReal max_section_area = 0.0f;
    QuickReal bwl = 0.0f;
    QuickReal min_clearance = 1.0e16f;   // the draught is its negative
    QuickReal x_min = 1.0e16f, x_max = -1.0e16f;
    bool entry_found = false;
    QuickReal entry_point = 0.0f;

    // The previous station, handed on from pair to pair.
    QuickReal prev_area = 0.0f, prev_breadth_sum = 0.0f, prev_square_sum = 0.0f, prev_rho_cube = 0.0f;
    QuickReal prev_clearance = 1.0e16f;
    // This section's area toward lower sections, after the step.
    QuickReal area = 0.0f;
};

// The waterline offset a slot takes: its own for a real section, section 0's within the stem.
QuickReal slot_waterline_offset(int slot);
// The waterline level c at a station: level - x*tan(pitch) - the slot's waterline offset.
QuickReal station_level(QuickReal level, QuickReal x, int slot);

// Integrates from x_prev to x_k, the section measured with its arcs (of lines [first_line,
// end_line) at its slot), the sides its heel terms were taken for, the waterline 'level' (the sinkage, or a tank's
// liquid level) and the density rho of the displaced or contained liquid.
// 'heels' holds the section's heel terms for the sides taken.
void section_pair_step(const SectionArcs& arcs, const SectionHeels& heels, QuickReal x_prev, QuickReal x_k,
                       QuickReal level, QuickReal rho, PairAccumulators& acc);
