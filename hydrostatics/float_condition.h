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

void reset_float_condition();
