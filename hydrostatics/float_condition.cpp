// The program's one floating condition.
#include "hydrostatics/float_condition.h"

FloatCondition float_condition;

// Zero heel and pitch with cos_heel 1.
void reset_float_condition() { float_condition = FloatCondition{}; }

bool stored_condition_differs(const FloatCondition& a, const FloatCondition& b) {
    // Exact float comparison, so any changed bit counts.
    return a.displacement != b.displacement || a.lcg != b.lcg || a.vcg != b.vcg;
}
