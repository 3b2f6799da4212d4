// Whether a design can still be floated: the check a command's change must pass beside the file's
// own rules, so that no command leaves a hull whose statics end in a floating-point error.
#pragma once

#include <string>

inline constexpr const char* DESIGN_NOT_EVALUABLE = "THE HULL'S STATICS WOULD NO LONGER EVALUATE";

// Empty when the statics of the design at the current loading and sinkage evaluate to numbers,
// otherwise DESIGN_NOT_EVALUABLE. The last statics shown stay as they were.
std::string design_evaluation_refusal();
