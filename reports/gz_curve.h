// The righting lever curve: the hull heeled step by step, each heel balanced in sinkage and pitch
// at the condition's displacement and centre of mass.
#pragma once

#include <vector>

struct GzPoint {
    double heel = 0.0;     // degrees
    double gz = 0.0;       // righting lever, positive when the hull rights itself
    double sinkage = 0.0;  // where balancing left the waterline
    double pitch = 0.0;    // degrees
    bool balanced = false; // the balancing converged
};

struct GzCurve {
    std::vector<GzPoint> points;
    double gm0 = 0.0;        // upright metacentric height, balanced at zero heel, corrected for free surfaces
    double gm0_solid = 0.0;  // the same with the tanks' contents taken as solid
};

// The curve at the given heels for float_condition's displacement, LCG and VCG (the displacement
// must be above 0). Each balance starts from the previous heel's sinkage and pitch. The floating
// condition is restored afterwards, also when a step throws.
GzCurve gz_curve(const std::vector<double>& heels);
