// The ship and the liquid in its tanks taken as one mass along the hull.
#include "hydrostatics/loaded_mass.h"

LoadedMass loaded_mass(const FloatCondition& f, const HullStatics& s) {
    const double ship = f.displacement, contents = s.contents_mass;
    // Without contents the ship's own values stand, to the bit.
    if (contents == 0.0) return {ship, double(f.lcg)};
    const double mass = ship + contents;
    return {mass, (ship * f.lcg + double(s.contents_moment)) / mass};
}

double ship_lcg_for(double x, double ship_mass, const HullStatics& s) {
    if (s.contents_mass == 0.0f || !(ship_mass > 0.0)) return x;
    return (x * (ship_mass + double(s.contents_mass)) - double(s.contents_moment)) / ship_mass;
}
