// The exponential and power the drag regressions use: limited so that no term overflows, and a
// non-positive base said rather than turned into a NaN.
#pragma once

#include <optional>

#include "resistance/drag_result.h"

// exp(x) for -30 <= x <= 30; 0 below, exp(30) above.
double guarded_exp(double x);
// exp(b*ln a) through guarded_exp for a > 0; otherwise NEGATIVE_BASE_MESSAGE on the result and 0.
double guarded_pow(double a, double b, DragResult& result);
// A power that is then a divisor: nothing for a base that is not positive (the method is then
// not applicable, a zero would give an infinite term).
std::optional<double> divisor_pow(double a, double b);

// The single-precision third the regressions take cube roots with.
inline constexpr double ONE_THIRD = double(0.3333333f);

// The ITTC-57 friction line 0.075 / (log10 Rn - 2)^2; nothing when log10 Rn - 2 is not positive.
std::optional<double> ittc_friction(double reynolds);
