// The floating condition of the hull: heel, pitch, sinkage and the mass and its centre.
#pragma once

struct FloatCondition {
    float heel = 0.0f;  // degrees
    float sin_heel = 0.0f, cos_heel = 1.0f;
    float pitch = 0.0f;  // degrees
    float tan_pitch = 0.0f;
    float sinkage = 0.0f;       // depth of the waterline at x = 0
    float displacement = 0.0f;  // mass
    float lcg = 0.0f;
    float vcg = 0.0f;  // a depth
};

extern FloatCondition float_condition;

// Whether two conditions differ in what the hull file keeps of them: the displacement, LCG and
// VCG (heel, pitch and sinkage are found again by balancing and are not stored).
bool stored_condition_differs(const FloatCondition& a, const FloatCondition& b);

void reset_float_condition();
