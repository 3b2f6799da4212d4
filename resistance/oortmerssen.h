// Van Oortmerssen's regression for small ships: ITTC friction, Holtrop's form factor, the four
// speed terms of the wave resistance and at a single speed the propulsion and power.
#pragma once

#include "resistance/drag_hull.h"
#include "resistance/drag_result.h"
#include "resistance/propulsion.h"

inline constexpr const char* OORTMERSSEN_NAME = "Oortmerssen";

// The displacement length LD: the mean of the underwater length overall and the waterline length.
double displacement_length(const DragHull& h);

DragResult oortmerssen_drag(const DragHull& h, double v, DragMode mode, const PropellerInputs* propeller = nullptr);
