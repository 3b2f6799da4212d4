// The results the statics commands derive after an evaluation: coefficients, freeboard, Loa, MCT.
#pragma once

#include "hydrostatics/heel.h"
#include "hydrostatics/hull_statics.h"

struct DerivedStatics {
    float wetted_surface = 0.0f;        // both sides
    float midsection_freeboard = 0.0f;  // Fm, the sheer's clearance on the lower side at the middle section
    float loa = 0.0f;
    float cp = COEFFICIENT_SENTINEL, cb = COEFFICIENT_SENTINEL, cm = COEFFICIENT_SENTINEL;
    float mct = COEFFICIENT_SENTINEL;   // per centimetre (metres) or per inch (feet)
    float cw = COEFFICIENT_SENTINEL;
    float forward_prismatic = COEFFICIENT_SENTINEL, stern_prismatic = COEFFICIENT_SENTINEL;
    float midships = 0.0f;              // entry point + Lwl/2
    float mass_per_immersion = 0.0f;    // rho * Aw
};

// From the statics and heel results of the current float_condition; the wetted surface is
// integrated here. Every coefficient whose divisor is not positive is -1.0. Throws
// FloatingPointError rather than return a non-finite value.
DerivedStatics derive_statics(const HullStatics& statics, const HeelResults& heel);
// The same with the wetted surface already known.
DerivedStatics derive_statics(const HullStatics& statics, const HeelResults& heel, double wetted_surface);

// The overall length: the largest stem overhang plus the length from section 0 to the last section.
double overall_length();
// The clearance of the sheer at the middle section on the side heeled down.
double midsection_freeboard();
