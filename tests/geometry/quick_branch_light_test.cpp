// The branch-light quick routines against their first, branch-per-case form: the same bits for
// every operand pair, in the domain and outside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "geometry/quick_branchy.h"
#include "geometry/quick_operands.h"
#include "geometry/quick_real.h"

namespace {

using quick_branchy::bits;
using quick_operands::random_operand;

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
    for (const Routine& r : ROUTINES) {
        Mismatches m;
        for (uint32_t field : quick_operands::SWEEP_FIELDS)
            for (uint32_t fraction = 0; fraction < 0x8000u; ++fraction)
                for (uint32_t sign : {0u, 0x80000000u}) {
                    const float a = quick_operands::swept(sign, field, fraction);
                    for (float b : quick_operands::SWEEP_PARTNERS) {
                        m.check(r, a, b);
                        m.check(r, b, a);
                    }
                }
        EXPECT_EQ(m.count, 0) << r.name;
    }
}

}  // namespace
