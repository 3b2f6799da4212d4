// The quick arithmetic in its first form, one branch per case: kept as the reference the
// branch-light routines of geometry/quick_real.h must match bit for bit, also outside the domain
// the program uses (saturation, zero exponents, infinities).
#pragma once

#include <bit>
#include <cstdint>

namespace quick_branchy {

// Reference arithmetic on a 16-bit significand, with one branch per case (zero exponent,
// underflow, overflow, carry). Each operand keeps its exponent field and its top 15 fraction bits
// under an implicit leading one. mul, add and div unpack their operands, work on integer
// significands and rebuild the result through pack, which clears the low 8 fraction bits and gives
// +0 for a non-positive exponent. sub flips b's sign and calls add.
constexpr uint32_t SIGN = 0x80000000u;
constexpr uint32_t INFINITY_BITS = 0x7F800000u;
constexpr uint32_t IMPLICIT = 0x8000u;

inline uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }
inline float real(uint32_t b) { return std::bit_cast<float>(b); }
inline int exponent(uint32_t b) { return int((b >> 23) & 0xFFu); }
inline uint32_t significand(uint32_t b) { return IMPLICIT | ((b >> 8) & 0x7FFFu); }

inline float pack(uint32_t sign, int e, uint32_t m) {
    if (e <= 0) return 0.0f;
    return real(sign | (uint32_t(e) << 23) | ((m & 0x7FFFu) << 8));
}

inline float mul(float a, float b) {
    const uint32_t ua = bits(a), ub = bits(b);
    const int ea = exponent(ua), eb = exponent(ub);
    if (ea == 0 || eb == 0) return 0.0f;
    // The product of two significands in [0x8000, 0xFFFF] lies in [2^30, 2^32). When it is below
    // 2^31 it is shifted up one place and the exponent lowered. For 1 * 1: e = 128, p =
    // 0x40000000, which gives e = 127.
    int e = ea + eb - 126;
    if (e < 0) return 0.0f;
    uint32_t p = significand(ua) * significand(ub);
    if (p < 0x80000000u) {
        p <<= 1;
        --e;
    }
    const uint32_t sign = (ua ^ ub) & SIGN;
    if (e > 254) return real(sign | INFINITY_BITS);
    return pack(sign, e, p >> 16);
}

inline float add(float a, float b) {
    uint32_t big = bits(a), small = bits(b);
    int eb = exponent(big), es = exponent(small);
    if (eb == 0 && es == 0) return 0.0f;
    // Swaps so that big has the larger magnitude; its sign becomes the result's.
    if (es > eb || (es == eb && significand(small) > significand(big))) {
        const uint32_t t = big;
        big = small;
        small = t;
        const int te = eb;
        eb = es;
        es = te;
    }
    const int d = eb - es;
    // Beyond 15 places the shifted significand is zero, so big comes back truncated.
    if (d > 15) return real(big & 0xFFFFFF00u);
    const uint32_t mb = significand(big);
    const uint32_t ms = significand(small) >> d;
    const uint32_t sign = big & SIGN;
    int e = eb;
    if ((big ^ small) & SIGN) {
        uint32_t m = mb - ms;
        if (m == 0) return 0.0f;
        // Renormalises after cancellation, giving +0 once the exponent passes below zero.
        while (!(m & IMPLICIT)) {
            if (--e < 0) return 0.0f;
            m <<= 1;
        }
        return pack(sign, e, m);
    }
    uint32_t m = mb + ms;
    // A carry into bit 16 shifts right, losing the lowest bit.
    if (m > 0xFFFFu) {
        m >>= 1;
        if (++e >= 256) return real(INFINITY_BITS);
    }
    return pack(sign, e, m);
}

inline float sub(float a, float b) { return add(a, real(bits(b) ^ SIGN)); }

inline float div(float a, float b) {
    const uint32_t ua = bits(a), ub = bits(b);
    const int ea = exponent(ua), eb = exponent(ub);
    if (ea == 0) return 0.0f;
    int e = ea - eb + 126;
    if (e > 255) return real(INFINITY_BITS);
    if (e < 0) return 0.0f;
    const uint32_t ma = significand(ua), mb = significand(ub);
    uint32_t n;
    // Either shift keeps the quotient in [0x8000, 0xFFFF]. For 1 / 3: n = 0x80000000, n / 0xC000 =
    // 0xAAAA and e = 125, giving 0x3EAAAA00.
    if (ma >= mb) {
        n = ma << 15;
        if (++e > 255) return real(INFINITY_BITS);
    } else {
        n = ma << 16;
    }
    const uint32_t sign = (ua ^ ub) & SIGN;
    if (e > 254) return real(sign | INFINITY_BITS);
    return pack(sign, e, n / mb);
}

}  // namespace quick_branchy
