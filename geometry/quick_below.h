// Whether one reduced-precision real lies below (or above) another, decided as the sign of their quick
// difference would decide it, without working the difference out.
#pragma once

#include <bit>
#include <cstdint>

#include "geometry/quick_real.h"

namespace quick_detail {

// Exponent fields for which a plain comparison of the truncated values gives the sign of
// quick_sub. Below 16 the quick difference of two near-equal values can fall under the smallest
// exponent and become +0, and an operand with exponent 0 is read with an implicit bit; with an
// infinity or a NaN (255) a sum can overflow to +infinity whatever its sign, and 254 is left out
// as the margin of a carry. Between them the quick difference is +0 exactly when the truncated
// operands are equal, and otherwise takes the sign of the operand larger in magnitude, which is
// the sign of the exact difference of the truncated values.
constexpr int PLAIN_COMPARE_LOWEST = 16;
constexpr int PLAIN_COMPARE_HIGHEST = 253;

constexpr bool plain_comparable(QuickReal a) {
    const int e = exponent(bits(a));
    return e >= PLAIN_COMPARE_LOWEST && e <= PLAIN_COMPARE_HIGHEST;
}

// The value as the quick routines read it: sign, exponent and the top 15 fraction bits.
constexpr QuickReal truncated(QuickReal a) { return real(bits(a) & 0xFFFFFF00u); }

}  // namespace quick_detail

// quick_sign(quick_sub(a, b)) < 0, the same for every pair of operands.
constexpr bool quick_below(QuickReal a, QuickReal b) {
    using namespace quick_detail;
    if (plain_comparable(a) && plain_comparable(b)) return truncated(a) < truncated(b);
    return quick_sign(quick_sub(a, b)) < 0;
}

// quick_sign(quick_sub(a, b)) > 0, the same for every pair of operands.
constexpr bool quick_above(QuickReal a, QuickReal b) {
    using namespace quick_detail;
    if (plain_comparable(a) && plain_comparable(b)) return truncated(a) > truncated(b);
    return quick_sign(quick_sub(a, b)) > 0;
}
