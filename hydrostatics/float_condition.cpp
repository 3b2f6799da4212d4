// The program's one floating condition.
#include "hydrostatics/float_condition.h"

FloatCondition float_condition;

void reset_float_condition() { float_condition = FloatCondition{}; }
