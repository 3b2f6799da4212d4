// Floating the design once, as the statics would, to see that it still gives numbers.
#include "hydrostatics/design_evaluation.h"

#include "core/floating_point_error.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"

std::string design_evaluation_refusal() {
    const HullStatics shown = hull_statics;
    bool evaluates = true;
    try {
        evaluate_statics(float_condition.sinkage);
    } catch (const FloatingPointError&) {
        evaluates = false;
    }
    hull_statics = shown;
    return evaluates ? std::string() : DESIGN_NOT_EVALUABLE;
}
