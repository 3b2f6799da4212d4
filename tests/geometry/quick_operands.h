// Operands for comparing two forms of the quick routines: random bit patterns whose exponents
// cover near, far, zero and extreme magnitudes, and the partners of the significand sweeps.
#pragma once

#include <bit>
#include <cstdint>
#include <random>

namespace quick_operands {

inline float real(uint32_t b) { return std::bit_cast<float>(b); }

// Any 32-bit pattern, with exponents drawn so that near, far, zero and extreme ones all occur.
inline float random_operand(std::mt19937& rng) {
    const uint32_t u = rng();
    uint32_t field;
    switch (u & 7u) {
        case 0: field = 0; break;
        case 1: field = 255; break;
        case 2: field = 1 + (rng() & 3u); break;
        case 3: field = 251 + (rng() & 3u); break;
        default: field = 120 + (rng() % 16u); break;
    }
    return real((u & 0x80000000u) | (field << 23) | (rng() & 0x7FFFFFu));
}

// Exponent fields at which every significand of one operand is tried.
inline constexpr uint32_t SWEEP_FIELDS[] = {0, 1, 2, 15, 16, 17, 126, 127, 128, 141, 142, 143, 253, 254, 255};

// Second operands of equal, near, far and extreme magnitude and both signs.
inline const float SWEEP_PARTNERS[] = {real(0x3F800000u), real(0xBF800000u), real(0x3FC00100u), real(0xC0490F00u),
                                       real(0x00000000u), real(0x80000000u), real(0x00800000u), real(0x7F7FFF00u),
                                       real(0x47000000u), real(0xB8000100u), real(0x3F7FFF00u), real(0x7F800000u)};

// The swept operand: sign, field and 15 fraction bits, with low bits the routines must ignore.
inline float swept(uint32_t sign, uint32_t field, uint32_t fraction) {
    return real(sign | (field << 23) | (fraction << 8) | (fraction & 0xFFu));
}

}  // namespace quick_operands
