// Eight reduced-precision reals at once: the quick routines lane by lane, with the same bits.
//
// Included only by sources compiled for AVX2 (their names end in _avx2.cpp), so every function
// here has internal linkage: no copy built for AVX2 can stand in for one built without it.
// The rare cases that the scalar routines branch on are selected lane by lane here, in the
// same order of precedence.
#pragma once

#include <cstdint>

namespace quick_lanes {

typedef uint32_t U __attribute__((vector_size(32)));
typedef int32_t I __attribute__((vector_size(32)));
typedef float F __attribute__((vector_size(32)));
typedef int32_t I4 __attribute__((vector_size(16)));
typedef double D4 __attribute__((vector_size(32)));

#define QUICK_LANE static inline __attribute__((always_inline))

constexpr uint32_t SIGN = 0x80000000u;
constexpr uint32_t INFINITY_BITS = 0x7F800000u;

QUICK_LANE U splat(uint32_t v) { return U{v, v, v, v, v, v, v, v}; }
QUICK_LANE I splat_i(int32_t v) { return I{v, v, v, v, v, v, v, v}; }
// Lanes of a where the mask is all ones, of b where it is zero.
QUICK_LANE U pick(I mask, U a, U b) { return mask ? a : b; }

// Up to eight reals from memory and back, and one real in every lane.
// A whole group of eight is one move; only the last group of an array may be shorter.
QUICK_LANE U load(const float* p, int n) {
    U r{};
    if (n == 8)
        __builtin_memcpy(&r, p, sizeof r);
    else
        __builtin_memcpy(&r, p, unsigned(n) * sizeof(float));
    return r;
}

QUICK_LANE void store(float* p, U r, int n) {
    if (n == 8)
        __builtin_memcpy(p, &r, sizeof r);
    else
        __builtin_memcpy(p, &r, unsigned(n) * sizeof(float));
}

QUICK_LANE U bits(float f) {
    uint32_t b;
    __builtin_memcpy(&b, &f, sizeof b);
    return splat(b);
}

QUICK_LANE I exponent(U b) { return I((b >> 23) & 0xFFu); }
QUICK_LANE U significand(U b) { return 0x8000u | ((b >> 8) & 0x7FFFu); }

// Exponent field e and 16-bit significand m; an exponent of 0 or less gives +0.
QUICK_LANE U pack(U sign, I e, U m) {
    const U packed = sign | (U(e) << 23) | ((m & 0x7FFFu) << 8);
    return pick(e > 0, packed, splat(0));
}

QUICK_LANE U mul(U a, U b) {
    const I ea = exponent(a), eb = exponent(b);
    const U p = significand(a) * significand(b);  // 2^30 <= p < 2^32
    const U carry = p >> 31;
    const I e = ea + eb - 127 + I(carry);
    const U sign = (a ^ b) & SIGN;
    U r = pack(sign, e, p >> (15u + carry));
    r = pick(e > 254, sign | INFINITY_BITS, r);
    return pick((ea == 0) | (eb == 0), splat(0), r);
}

// 15 minus the position of the highest set bit, for 0 < m < 2^16: the exponent of m as a single
// (exact for integers this small) tells where its leading bit is.
QUICK_LANE I lead_of(U m) {
    const F f = __builtin_convertvector(I(m), F);
    return 142 - I(U(f) >> 23);
}

// Whether the mask is set in all eight lanes.
QUICK_LANE bool every_lane(I mask) { return __builtin_ia32_movmskps256(F(mask)) == 0xFF; }

// Operands whose exponent fields lie in 17..253, or that are zero, add as singles do once each is
// cut to the grid of the larger one's sixteenth significant bit: the grid is where the quick sum
// truncates the smaller operand, the exact sum or difference of two grid values has at most 17
// significant bits (so the single adds it exactly, and cutting it to 16 bits is the quick sum's
// truncation), no sum reaches the overflow and no difference the underflow, and a zero lies more
// than 16 places below any other operand, so it adds nothing, as in the quick sum.
QUICK_LANE I inside_plain_range(U a) {
    const I e = exponent(a);
    return ((e >= 17) & (e <= 253)) | ((a & 0x7FFFFFFFu) == 0);
}

// a cut to the grid of a sum whose larger operand has exponent field `top`; nothing when it lies
// 16 or more places below.
QUICK_LANE U on_grid(U a, I top) {
    const U d = U(top - exponent(a));
    return pick(d >= 16, splat(0), a & (splat(0xFFFFFF00u) << d));
}

QUICK_LANE U add_as_singles(U a, U b) {
    const I ea = exponent(a), eb = exponent(b);
    const I top = I(pick(ea > eb, U(ea), U(eb)));
    const U sum = U(F(on_grid(a, top)) + F(on_grid(b, top))) & 0xFFFFFF00u;
    return pick((sum & 0x7FFFFFFFu) == 0, splat(0), sum);  // an exact zero is +0
}

QUICK_LANE U add(U a, U b) {
    if (every_lane(inside_plain_range(a) & inside_plain_range(b))) return add_as_singles(a, b);
    const I ka = I((a >> 8) & 0x7FFFFFu), kb = I((b >> 8) & 0x7FFFFFu);
    const I swap = kb > ka;  // the larger magnitude leads; a leads a tie
    const U big = pick(swap, b, a), small = pick(swap, a, b);
    const I eb = exponent(big), es = exponent(small);
    const I d = eb - es;
    const U mb = significand(big);
    const U ms = significand(small) >> U(pick(d > 16, splat(16), U(d)));
    const U sign = big & SIGN;

    const U difference = mb - ms;
    const I lead = I(pick(difference == 0, splat(0), U(lead_of(difference))));
    U opposite = pack(sign, eb - lead, difference << U(lead));
    opposite = pick(difference == 0, splat(0), opposite);

    // The exponent here is at least 1 unless both are zero, which is selected last; an operand more
    // than 15 places smaller has shifted out entirely and leaves the larger one cut to 16 bits.
    const U total = mb + ms, carry = total >> 16;
    const I e = eb + I(carry);
    U same = sign | (U(e) << 23) | (((total >> carry) & 0x7FFFu) << 8);
    same = pick(e >= 256, splat(INFINITY_BITS), same);

    const U r = pick(((big ^ small) & SIGN) != 0, opposite, same);
    return pick((eb == 0) & (es == 0), splat(0), r);
}

QUICK_LANE U neg(U a) { return a ^ SIGN; }
QUICK_LANE U sub(U a, U b) { return add(a, neg(b)); }

// (ma * 2^shift) / mb truncated, for significands and shifts of 15 or 16: the quotient of two
// doubles is within 2^-37 of the exact one, and a quotient of such integers that is not whole lies
// at least 2^-16 from the nearest whole number, so truncating the double gives the integer quotient.
QUICK_LANE U whole_quotient(U ma, U mb, U scale) {
    const I4 a_lo = __builtin_shufflevector(I(ma), I(ma), 0, 1, 2, 3);
    const I4 a_hi = __builtin_shufflevector(I(ma), I(ma), 4, 5, 6, 7);
    const I4 b_lo = __builtin_shufflevector(I(mb), I(mb), 0, 1, 2, 3);
    const I4 b_hi = __builtin_shufflevector(I(mb), I(mb), 4, 5, 6, 7);
    const I4 s_lo = __builtin_shufflevector(I(scale), I(scale), 0, 1, 2, 3);
    const I4 s_hi = __builtin_shufflevector(I(scale), I(scale), 4, 5, 6, 7);
    const D4 q_lo = __builtin_convertvector(a_lo, D4) * __builtin_convertvector(s_lo, D4) /
                    __builtin_convertvector(b_lo, D4);
    const D4 q_hi = __builtin_convertvector(a_hi, D4) * __builtin_convertvector(s_hi, D4) /
                    __builtin_convertvector(b_hi, D4);
    const I4 lo = __builtin_convertvector(q_lo, I4), hi = __builtin_convertvector(q_hi, I4);
    return U(__builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7));
}

QUICK_LANE U div(U a, U b) {
    const I ea = exponent(a), eb = exponent(b);
    const I e = ea - eb + 126;
    const U ma = significand(a), mb = significand(b);
    const I whole = -(ma >= mb);  // 1 where the quotient's leading bit comes a place earlier
    const I e2 = e + whole;
    const U sign = (a ^ b) & SIGN;
    U r = pack(sign, e2, whole_quotient(ma, mb, splat(65536u) >> U(whole)));
    r = pick(e2 > 254, sign | INFINITY_BITS, r);
    r = pick(e2 > 255, splat(INFINITY_BITS), r);
    r = pick(e > 255, splat(INFINITY_BITS), r);
    r = pick(e < 0, splat(0), r);
    return pick(ea == 0, splat(0), r);
}

}  // namespace quick_lanes
