// A tank's contents: its liquid level, content volume, free surface and their moments.
#pragma once

#include "core/hull.h"
#include "geometry/quick_real.h"

// Passes of the level iteration before the last level is taken as it stands.
inline constexpr int TANK_LEVEL_PASSES = 20;

// The six integrals over a tank, each carrying the tank's negative sign (its lines run around
// the section in the opposite sense to the hull's).
struct TankTerms {
    QuickReal rho_it = 0.0f;             // rho_t * transverse free-surface inertia
    QuickReal mass_moment = 0.0f;        // rho_t * longitudinal moment of the content volume
    QuickReal surface_moment = 0.0f;     // integral of B x dx
    QuickReal rho_il0 = 0.0f;            // rho_t * integral of B x^2 dx, about x = 0
    QuickReal surface_area = 0.0f;       // A_fs
    QuickReal volume = 0.0f;             // V_t
    QuickReal surface_lateral_moment = 0.0f;  // integral of y dA over the free surface
};

// rho_t times the free surface's transverse second moment about its own fore-and-aft axis (through
// its centre, parallel to the centreline), as a positive value; 0 without a free surface. This is
// the free-surface moment that reduces the metacentric height.
double own_axis_free_surface_moment(const TankTerms& terms, double rho);

struct TankStatics {
    float level = 0.0f;  // depth of the liquid's surface at x = 0, in the floating frame
    TankTerms terms;
};

// The tank's line rows [first, end) and its sections.
int tank_first_line(int t);
int tank_end_line(int t);
int tank_first_section(int t);
int tank_last_section(int t);
// The single side a tank's lines lie on, as the section integrals name sides.
int tank_sides(const TankRecord& tank);

// The mass density of a tank's contents: sea water when open to the sea, else the water's density
// scaled by the liquid's specific gravity over the water's.
double tank_density(const TankRecord& tank);

// The level and terms of tank t in the heel and pitch of float_condition. The sinkage is used
// only by a tank open to the sea; a liquid's level is iterated from the level in its record until
// its contents match its fill. The caller stores the level.
TankStatics tank_statics(int t, float sinkage);

// Whether any tank holds a liquid of its own (not open to the sea): the ship then carries it as a
// second mass, with free surfaces when a tank is slack.
bool tanks_hold_liquid();

// The depth of the tank's highest point in the heel and pitch of float_condition.
float tank_top_level(int t);

// Recomputes every tank's capacity: its volume when wholly below the surface, stored positive.
void tank_capacities();
