// Reduced-precision reals: single-precision bit patterns with a 16-bit significand, truncating.
//
// The geometry inner loops use these instead of ordinary floating point; results are stored,
// compared and printed, so every truncation below is part of the program's numbers. Each routine
// reads only the sign, exponent and top 15 fraction bits of its operands and returns a value whose
// lowest 8 fraction bits are zero.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<float>::is_iec559, "QuickReal needs IEEE-754 singles");

using QuickReal = float;

namespace quick_detail {

constexpr uint32_t SIGN = 0x80000000u;
constexpr uint32_t INFINITY_BITS = 0x7F800000u;
constexpr uint32_t IMPLICIT = 0x8000u;

constexpr uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }
constexpr float real(uint32_t b) { return std::bit_cast<float>(b); }
constexpr int exponent(uint32_t b) { return int((b >> 23) & 0xFFu); }
// 1 followed by the top 15 fraction bits.
constexpr uint32_t significand(uint32_t b) { return IMPLICIT | ((b >> 8) & 0x7FFFu); }

// A result of exponent field e and 16-bit significand m (top bit set). An exponent of 0 or less
// would be a denormal or smaller, and results are never denormal: it becomes +0.
constexpr float pack(uint32_t sign, int e, uint32_t m) {
    if (e <= 0) return 0.0f;
    return real(sign | (uint32_t(e) << 23) | ((m & 0x7FFFu) << 8));
}

}  // namespace quick_detail

// The rare cases (zero operands, the ends of the exponent range) branch; the common ones that
// follow the data (the product's or the sum's carry, the cancellation's shift) are worked out
// arithmetically, because a mispredicted branch costs more than the arithmetic.

constexpr QuickReal quick_mul(QuickReal a, QuickReal b) {
    using namespace quick_detail;
    const uint32_t ua = bits(a), ub = bits(b);
    const int ea = exponent(ua), eb = exponent(ub);
    if (ea == 0 || eb == 0) return 0.0f;
    const uint32_t p = significand(ua) * significand(ub);  // 2^30 <= p < 2^32
    const uint32_t carry = p >> 31;
    const int e = ea + eb - 127 + int(carry);
    const uint32_t sign = (ua ^ ub) & SIGN;
    if (e > 254) return real(sign | INFINITY_BITS);  // outside the domain: saturate
    return pack(sign, e, p >> (15 + carry));
}

constexpr QuickReal quick_add(QuickReal a, QuickReal b) {
    using namespace quick_detail;
    uint32_t big = bits(a), small = bits(b);
    int eb = exponent(big), es = exponent(small);
    if (eb == 0 && es == 0) return 0.0f;
    if (es > eb || (es == eb && significand(small) > significand(big))) {
        const uint32_t t = big;
        big = small;
        small = t;
        const int te = eb;
        eb = es;
        es = te;
    }
    const int d = eb - es;
    if (d > 15) return real(big & 0xFFFFFF00u);
    const uint32_t mb = significand(big);
    const uint32_t ms = significand(small) >> d;  // the smaller operand keeps its implicit bit
    const uint32_t sign = big & SIGN;
    int e = eb;
    if ((big ^ small) & SIGN) {
        const uint32_t m = mb - ms;
        if (m == 0) return 0.0f;
        const int lead = std::countl_zero(m) - 16;
        return pack(sign, e - lead, m << lead);
    }
    const uint32_t m = mb + ms, carry = m >> 16;
    e += int(carry);
    if (e >= 256) return real(INFINITY_BITS);
    return pack(sign, e, m >> carry);
}

constexpr QuickReal quick_neg(QuickReal a) {
    return quick_detail::real(quick_detail::bits(a) ^ quick_detail::SIGN);
}

constexpr QuickReal quick_abs(QuickReal a) {
    return quick_detail::real(quick_detail::bits(a) & ~quick_detail::SIGN);
}

constexpr QuickReal quick_sub(QuickReal a, QuickReal b) { return quick_add(a, quick_neg(b)); }

constexpr QuickReal quick_div(QuickReal a, QuickReal b) {
    using namespace quick_detail;
    const uint32_t ua = bits(a), ub = bits(b);
    const int ea = exponent(ua), eb = exponent(ub);
    if (ea == 0) return 0.0f;
    int e = ea - eb + 126;
    if (e > 255) return real(INFINITY_BITS);
    if (e < 0) return 0.0f;
    const uint32_t ma = significand(ua), mb = significand(ub);
    const uint32_t whole = ma >= mb ? 1u : 0u;  // the quotient's leading bit a place earlier
    const uint32_t n = ma << (16 - whole);
    e += int(whole);
    if (e > 255) return real(INFINITY_BITS);
    const uint32_t sign = (ua ^ ub) & SIGN;
    if (e > 254) return real(sign | INFINITY_BITS);  // outside the domain: saturate
    return pack(sign, e, n / mb);
}

// The bit-by-bit square root of the 16-bit significand, in 16-bit registers.
constexpr QuickReal quick_sqrt(QuickReal a) {
    using namespace quick_detail;
    const uint32_t ua = bits(a);
    if (ua & SIGN) return 0.0f;
    if ((ua >> 8) == 0) return 0.0f;
    const int ea = exponent(ua);
    int h = ea >> 1;
    uint16_t r = uint16_t(significand(ua));
    if (ea & 1) {
        ++h;
        r = uint16_t(r >> 1);
    }
    uint16_t root = 0x4000, rem = uint16_t(r - 0x4000), step = 0x2000;
    for (;;) {
        step = uint16_t(step >> 1);
        if (step == 0) break;
        const uint16_t trial = uint16_t(root + step);
        if (rem >= trial) {
            rem = uint16_t((rem - trial) << 1);
            root = uint16_t(root + 2 * step);
        } else {
            rem = uint16_t(rem << 1);
        }
    }
    if (rem >= root) {
        rem = uint16_t(rem - root);
        root |= 1;
    }
    if ((rem & 0x8000) || uint16_t(rem << 1) >= root)
        root = uint16_t(root * 2 + 1);
    else
        root = uint16_t(root * 2);
    int e = h + 63;
    if (!(root & 0x8000)) {
        root = uint16_t(root << 1);
        --e;
    }
    return real((uint32_t(e & 0xFF) << 23) | (uint32_t(root & 0x7FFF) << 8));
}

// True for +0 and -0: the high 16 bits, sign excluded, all zero.
constexpr bool quick_is_zero(QuickReal a) { return ((quick_detail::bits(a) >> 16) & 0x7FFFu) == 0; }

// The sign test: the high 16 bits as a signed integer; negative, zero (+0 only) or positive.
constexpr int16_t quick_sign(QuickReal a) { return int16_t(quick_detail::bits(a) >> 16); }
