// An exact model of the quick arithmetic for the tests: wide integers on the truncated operands.
//
// Every operand is taken as its 16-bit significand times a power of two; the result is computed
// exactly in 128-bit integers and truncated once, toward zero, to 16 significant bits. It shares
// nothing with the routines in geometry/quick_real.h.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>

namespace quick_reference {

using Wide = unsigned __int128;

// negative ? -1 : +1, times magnitude * 2^exponent.
struct Exact {
    bool negative = false;
    Wide magnitude = 0;
    int exponent = 0;
};

inline uint32_t bits_of(float v) { return std::bit_cast<uint32_t>(v); }
inline float float_of(uint32_t b) { return std::bit_cast<float>(b); }
inline int field_of(float v) { return int((bits_of(v) >> 23) & 0xFF); }

// The operand as the routines read it: sign, exponent field and 1 followed by the top 15 fraction
// bits, the exponent field taken as it stands (also when it is 0).
inline Exact operand(float v) {
    const uint32_t b = bits_of(v);
    return {(b >> 31) != 0, Wide(0x8000u | ((b >> 8) & 0x7FFFu)), field_of(v) - 127 - 15};
}

inline int bit_length(Wide m) {
    int n = 0;
    while (m) {
        m >>= 1;
        ++n;
    }
    return n;
}

// The exact value truncated toward zero to 16 significant bits, as a single. Zero, and anything
// below the smallest normal single, is +0. Empty when the value is beyond the largest single.
inline std::optional<uint32_t> truncated(Exact x) {
    if (x.magnitude == 0) return 0u;
    const int length = bit_length(x.magnitude);
    Wide m = x.magnitude;
    int e = x.exponent;
    if (length > 16) {
        m >>= (length - 16);
        e += length - 16;
    } else {
        m <<= (16 - length);
        e -= 16 - length;
    }
    const int field = e + 15 + 127;
    if (field <= 0) return 0u;
    if (field >= 255) return std::nullopt;
    return (x.negative ? 0x80000000u : 0u) | (uint32_t(field) << 23) | ((uint32_t(m) & 0x7FFFu) << 8);
}

inline std::optional<uint32_t> mul(float a, float b) {
    if (field_of(a) == 0 || field_of(b) == 0) return 0u;
    const Exact x = operand(a), y = operand(b);
    return truncated({x.negative != y.negative, x.magnitude * y.magnitude, x.exponent + y.exponent});
}

inline std::optional<uint32_t> div(float a, float b) {
    if (field_of(a) == 0) return 0u;
    const Exact x = operand(a), y = operand(b);
    constexpr int extra = 48;  // quotient bits well past the 16 kept
    return truncated({x.negative != y.negative, (x.magnitude << extra) / y.magnitude,
                      x.exponent - y.exponent - extra});
}

// |x| > |y| by value, for operands (16-bit magnitudes): compared on a common exponent when they
// are near enough, otherwise the higher exponent is the larger value.
inline bool larger(const Exact& x, const Exact& y) {
    const int gap = x.exponent - y.exponent;
    if (gap > 32) return true;
    if (gap < -32) return false;
    const int low = x.exponent < y.exponent ? x.exponent : y.exponent;
    return (x.magnitude << (x.exponent - low)) > (y.magnitude << (y.exponent - low));
}

// The smaller operand is first brought to the larger one's exponent by dropping the bits that fall
// below its last significand bit; then the sum or difference is exact.
inline std::optional<uint32_t> add(float a, float b) {
    if (field_of(a) == 0 && field_of(b) == 0) return 0u;
    Exact big = operand(a), small = operand(b);
    if (larger(small, big)) {
        const Exact t = big;
        big = small;
        small = t;
    }
    const int gap = big.exponent - small.exponent;
    const Wide aligned = gap >= 64 ? Wide(0) : small.magnitude >> gap;
    const Wide m = big.negative == small.negative ? big.magnitude + aligned : big.magnitude - aligned;
    return truncated({big.negative, m, big.exponent});
}

inline std::optional<uint32_t> sub(float a, float b) { return add(a, float_of(bits_of(b) ^ 0x80000000u)); }

inline uint64_t integer_sqrt(uint64_t n) {
    uint64_t lo = 0, hi = uint64_t(1) << 32;  // root < hi for every n < 2^64
    while (hi - lo > 1) {
        const uint64_t mid = lo + (hi - lo) / 2;
        if (Wide(mid) * mid <= n)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

// The exact square root of the truncated operand, truncated to 16 significant bits.
inline uint32_t sqrt(float a) {
    const uint32_t b = bits_of(a);
    if (b & 0x80000000u) return 0u;
    if ((b >> 8) == 0) return 0u;
    Exact x = operand(a);
    if (x.exponent & 1) {  // an even power of two keeps the root's exponent whole
        x.magnitude <<= 1;
        x.exponent -= 1;
    }
    constexpr int extra = 20;  // 2 * extra more bits under the root gives extra more root bits
    const uint64_t root = integer_sqrt(uint64_t(x.magnitude) << (2 * extra));
    return *truncated({false, root, x.exponent / 2 - extra});
}

}  // namespace quick_reference
