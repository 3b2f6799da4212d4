// Fitting the transom end of a pair's section curve to the developed plate along its stern ruling.
#pragma once

enum class TransomFixProblem { none, no_rulings, no_stern_ruling, no_lateral_normal };

// Moves y_control of the pair's higher-indexed line at its last section so that the curve leaves
// the upper line within the plate's tangent plane, and refreshes the hull. Changes nothing when
// there is a problem.
TransomFixProblem fix_transom_curve_of(int pair);
