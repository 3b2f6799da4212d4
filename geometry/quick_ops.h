// Short names for the reduced-precision operations, with chains that spell out their grouping.
//
// Every quick operation truncates, so (a + b) + c and a + (b + c) differ in the last bits and
// those bits are shown, stored and compared. The chains here take their operands strictly left
// to right, so that a call site reads in the order the arithmetic is done:
//   sum(a, b, c)        = (a + b) + c
//   difference(a, b, c) = (a - b) - c
//   product(a, b, c, d) = ((a * b) * c) * d
// Any other grouping is written out with the two-operand forms.
#pragma once

#include "geometry/quick_real.h"

namespace qr {

constexpr QuickReal add(QuickReal a, QuickReal b) { return quick_add(a, b); }
constexpr QuickReal sub(QuickReal a, QuickReal b) { return quick_sub(a, b); }
constexpr QuickReal mul(QuickReal a, QuickReal b) { return quick_mul(a, b); }
constexpr QuickReal div(QuickReal a, QuickReal b) { return quick_div(a, b); }
constexpr QuickReal neg(QuickReal a) { return quick_neg(a); }

template <typename... Rest>
constexpr QuickReal sum(QuickReal a, QuickReal b, Rest... rest) {
    QuickReal v = add(a, b);
    ((v = add(v, QuickReal(rest))), ...);
    return v;
}

template <typename... Rest>
constexpr QuickReal difference(QuickReal a, QuickReal b, Rest... rest) {
    QuickReal v = sub(a, b);
    ((v = sub(v, QuickReal(rest))), ...);
    return v;
}

template <typename... Rest>
constexpr QuickReal product(QuickReal a, QuickReal b, Rest... rest) {
    QuickReal v = mul(a, b);
    ((v = mul(v, QuickReal(rest))), ...);
    return v;
}

// The larger and the smaller of two values by the sign of their quick difference.
constexpr QuickReal larger(QuickReal a, QuickReal b) { return quick_sign(sub(b, a)) > 0 ? b : a; }
constexpr QuickReal smaller(QuickReal a, QuickReal b) { return quick_sign(sub(b, a)) < 0 ? b : a; }

}  // namespace qr
