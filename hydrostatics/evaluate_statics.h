// The statics of the hull floating at a sinkage in the current heel and pitch.
#pragma once

#include "hydrostatics/hull_statics.h"
#include "hydrostatics/hull_stations.h"

// Integrates the hull at the given sinkage with the heel and pitch of float_condition, fills
// hull_statics and returns it. A hull without sections gives the empty record. Throws
// FloatingPointError rather than leave a non-finite result.
const HullStatics& evaluate_statics(float sinkage);
// The same on a hull measured beforehand (balancing measures once and floats many times), and
// with the stations' heel terms for the heel of float_condition worked out beforehand too.
const HullStatics& evaluate_statics(const HullStations& stations, float sinkage);
const HullStatics& evaluate_statics(const HullStations& stations, const HullHeel& heel, float sinkage);

// The water's mass density in the current unit system.
float water_density();
