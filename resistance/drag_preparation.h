// The hull record of the drag methods, prepared from the hull in its floating condition: the
// statics, the wetted surface, the LCB percentage, the half-entrance angle, the transom ratio
// and the planing form.
#pragma once

#include <optional>

#include "hydrostatics/hull_statics.h"
#include "resistance/drag_hull.h"

// The angle between the waterline and the centreline at the bow, in degrees; nothing when the
// stem line stays above the waterline at every section.
std::optional<double> half_entrance_angle();

// LCB as a percentage of the waterline length forward of its middle: 50 - 100 f.
double lcb_percent(float lcb_fraction);

// The prismatic equivalent of the hull aft of the centre of mass, for the shaft of the settings.
PlaningForm planing_form(const HullStatics& statics, double shaft_inclination, double shaft_offset);

// Everything from the current statics, float_condition and hull, with the wetted surface given.
DragHull prepare_drag_hull(const HullStatics& statics, double wetted_surface, double shaft_inclination,
                           double shaft_offset);
