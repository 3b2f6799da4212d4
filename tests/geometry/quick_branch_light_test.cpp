// The branch-light quick routines against their first, branch-per-case form: the same bits for
// every operand pair, in the domain and outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "geometry/quick_branchy.h"
#include "geometry/quick_real.h"

namespace {

using quick_branchy::bits;
using quick_branchy::real;

struct Routine {
    const char* name;
    float (*now)(float, float);
    float (*before)(float, float);
};

const Routine ROUTINES[] = {{"mul", [](float a, float b) { return quick_mul(a, b); }, quick_branchy::mul},
                            {"add", [](float a, float b) { return quick_add(a, b); }, quick_branchy::add},
                            {"sub", [](float a, float b) { return quick_sub(a, b); }, quick_branchy::sub},
                            {"div", [](float a, float b) { return quick_div(a, b); }, quick_branchy::div}};

std::string hex(uint32_t b) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", b);
    return text;
}

// Counts and reports (the first few of) the pairs on which the two forms differ.
struct Mismatches {
    int count = 0;
    void check(const Routine& r, float a, float b) {
        const uint32_t now = bits(r.now(a, b)), before = bits(r.before(a, b));
        if (now != before && ++count <= 10)
            ADD_FAILURE() << r.name << "(" << hex(bits(a)) << ", " << hex(bits(b)) << ") = " << hex(now)
                          << ", before " << hex(before);
    }
};

// Any 32-bit pattern, with exponents drawn so that near, far, zero and extreme ones all occur.
float random_operand(std::mt19937& rng) {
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

TEST(QuickBranchLight, MillionRandomPairsMatchTheBranchingForm) {
    std::mt19937 rng(20261214u);
    for (const Routine& r : ROUTINES) {
        Mismatches m;
        for (int i = 0; i < 1000000; ++i) {
            const float a = random_operand(rng), b = random_operand(rng);
            m.check(r, a, b);
        }
        EXPECT_EQ(m.count, 0) << r.name;
    }
}

// Every significand of the first operand at exponents across the range, against second operands
// of equal, near, far and extreme magnitude and both signs.
TEST(QuickBranchLight, EverySignificandAtSeveralExponentsMatchesTheBranchingForm) {
    const uint32_t fields[] = {0, 1, 2, 15, 16, 17, 126, 127, 128, 141, 142, 143, 253, 254, 255};
    const float others[] = {real(0x3F800000u), real(0xBF800000u), real(0x3FC00100u), real(0xC0490F00u),
                            real(0x00000000u), real(0x80000000u), real(0x00800000u), real(0x7F7FFF00u),
                            real(0x47000000u), real(0xB8000100u), real(0x3F7FFF00u), real(0x7F800000u)};
    for (const Routine& r : ROUTINES) {
        Mismatches m;
        for (uint32_t field : fields)
            for (uint32_t fraction = 0; fraction < 0x8000u; ++fraction)
                for (uint32_t sign : {0u, 0x80000000u}) {
                    const float a = real(sign | (field << 23) | (fraction << 8) | (fraction & 0xFFu));
                    for (float b : others) {
                        m.check(r, a, b);
                        m.check(r, b, a);
                    }
                }
        EXPECT_EQ(m.count, 0) << r.name;
    }
}

}  // namespace
