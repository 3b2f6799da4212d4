// Puts the floating condition back as it was found when the scope ends, whatever happens on the
// way: for work that floats the hull in other conditions to tabulate or balance it.
#pragma once

#include "hydrostatics/float_condition.h"

class RestoreCondition {
public:
    RestoreCondition() : saved_(float_condition) {}
    ~RestoreCondition() { float_condition = saved_; }
    RestoreCondition(const RestoreCondition&) = delete;
    RestoreCondition& operator=(const RestoreCondition&) = delete;

private:
    FloatCondition saved_;
};
