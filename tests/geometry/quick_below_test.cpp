// The comparisons that stand for the sign of a quick difference: the same answers as
// quick_sign(quick_sub(a, b)) < 0 and > 0 on random operands of every exponent, on near-equal operands at
// the ends of the plain-compare range, and on zeros, denormals, infinities and NaNs.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "geometry/quick_below.h"

namespace {

bool below_by_difference(float a, float b) { return quick_sign(quick_sub(a, b)) < 0; }

// Either comparison answers otherwise than the sign of the difference.
bool differs(float a, float b) {
    return quick_below(a, b) != below_by_difference(a, b) || quick_above(a, b) != (quick_sign(quick_sub(a, b)) > 0);
}

float from_parts(uint32_t sign, uint32_t exponent, uint32_t fraction) {
    return std::bit_cast<float>((sign << 31) | (exponent << 23) | (fraction & 0x7FFFFFu));
}

TEST(QuickBelow, AgreesWithTheDifferenceOnRandomBitPatterns) {
    std::mt19937 rng(20);
    long differing = 0;
    for (int i = 0; i < 2000000; ++i) {
        const float a = std::bit_cast<float>(uint32_t(rng())), b = std::bit_cast<float>(uint32_t(rng()));
        if (differs(a, b)) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// Near-equal operands of nearby exponents, where the difference cancels, carries or underflows.
TEST(QuickBelow, AgreesOnNearEqualOperandsAtEveryExponentBoundary) {
    std::mt19937 rng(7);
    const uint32_t exponents[] = {0, 1, 2, 14, 15, 16, 17, 18, 30, 31, 32, 100, 126, 127, 128, 252, 253, 254, 255};
    long differing = 0;
    for (uint32_t ea : exponents)
        for (int de = -2; de <= 2; ++de) {
            const int eb = int(ea) + de;
            if (eb < 0 || eb > 255) continue;
            for (int i = 0; i < 4000; ++i) {
                const uint32_t fa = rng() & 0x7FFFFFu;
                // Often the same top 15 fraction bits, so that truncation makes them equal.
                const uint32_t fb = i % 2 ? (fa & 0x7FFF00u) | (rng() & 0xFFu) : rng() & 0x7FFFFFu;
                const float a = from_parts(rng() & 1u, ea, fa), b = from_parts(rng() & 1u, uint32_t(eb), fb);
                if (differs(a, b)) ++differing;
            }
        }
    EXPECT_EQ(differing, 0);
}

// Every significand of one operand against fixed others of the same and neighbouring exponents.
TEST(QuickBelow, AgreesOverEverySignificandAtSeveralExponents) {
    const float others[] = {1.0f, -1.0f, 1.5f, -1.99f, 0.0f, -0.0f, 3.0e-34f, -7.0e-35f, 1.0e38f, -2.0e38f};
    long differing = 0;
    for (uint32_t e : {16u, 17u, 127u, 128u, 253u})
        for (uint32_t sign = 0; sign < 2; ++sign)
            for (uint32_t fraction = 0; fraction < 0x8000u; ++fraction) {
                const float a = from_parts(sign, e, fraction << 8);
                for (float b : others)
                    if (differs(a, b)) ++differing;
                for (float b : others)
                    if (differs(b, a)) ++differing;
            }
    EXPECT_EQ(differing, 0);
}

TEST(QuickBelow, ZerosAndTheEndsOfTheRangeFollowTheDifference) {
    const float inf = std::bit_cast<float>(0x7F800000u);
    const float specials[] = {0.0f,   -0.0f, 1.0e-45f, -1.0e-40f, 1.2e-38f, -3.0e-34f, 0.5f, -0.5f,
                              3.0e38f, -3.0e38f, inf, -inf, std::bit_cast<float>(0x7FC00000u)};
    for (float a : specials)
        for (float b : specials) EXPECT_FALSE(differs(a, b)) << a << " " << b;
    // Cases where the plain comparison alone would answer wrongly.
    EXPECT_FALSE(quick_below(1.0e-40f, 2.0e-40f));  // two denormals: the quick difference is +0
    EXPECT_FALSE(quick_below(-inf, inf));  // the quick difference overflows to +infinity
}

}  // namespace
