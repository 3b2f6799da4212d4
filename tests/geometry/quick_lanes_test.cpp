// The eight-lane quick routines against the scalar ones: the same bits for every operand pair,
// in the domain and outside it, whatever lane a pair lands in.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "geometry/quick_lanes_arrays.h"
#include "geometry/quick_operands.h"
#include "geometry/quick_real.h"

namespace {

struct Routine {
    const char* name;
    QuickLaneOp op;
    float (*scalar)(float, float);
};

const Routine ROUTINES[] = {{"add", QuickLaneOp::ADD, [](float a, float b) { return quick_add(a, b); }},
                            {"sub", QuickLaneOp::SUB, [](float a, float b) { return quick_sub(a, b); }},
                            {"mul", QuickLaneOp::MUL, [](float a, float b) { return quick_mul(a, b); }},
                            {"div", QuickLaneOp::DIV, [](float a, float b) { return quick_div(a, b); }}};

std::string hex(float f) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", std::bit_cast<uint32_t>(f));
    return text;
}

// Runs the pairs through the lanes (an odd count, so the last group is partial) and reports the
// first few that differ from the scalar routine.
int mismatches(const Routine& r, const std::vector<float>& a, const std::vector<float>& b) {
    std::vector<float> out(a.size());
    quick_lanes_apply(r.op, a.data(), b.data(), out.data(), a.size());
    int count = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const float want = r.scalar(a[k], b[k]);
        if (std::bit_cast<uint32_t>(out[k]) != std::bit_cast<uint32_t>(want) && ++count <= 10)
            ADD_FAILURE() << r.name << "(" << hex(a[k]) << ", " << hex(b[k]) << ") = " << hex(out[k]) << ", scalar "
                          << hex(want);
    }
    return count;
}

class QuickLanes : public ::testing::Test {
protected:
    void SetUp() override {
        if (!quick_lanes_available()) GTEST_SKIP() << "this processor has no AVX2";
    }
};

TEST_F(QuickLanes, MillionRandomPairsMatchTheScalarRoutines) {
    std::mt19937 rng(20261214u);
    for (const Routine& r : ROUTINES) {
        std::vector<float> a(1000003), b(a.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            a[k] = quick_operands::random_operand(rng), b[k] = quick_operands::random_operand(rng);
        EXPECT_EQ(mismatches(r, a, b), 0) << r.name;
    }
}

// Groups whose operands all lie well inside the range, or are zero, add by a shorter path: pairs
// from 0 to 20 binary places apart, near both ends of that range, and exact zeros of either sign;
// then groups where one pair lies at the edges of that range, with a zero or a near partner.
TEST_F(QuickLanes, PairsWellInsideTheRangeMatchTheScalarRoutines) {
    std::mt19937 rng(7u);
    std::vector<float> a(1000003), b(a.size());
    const auto operand = [&](uint32_t field) {
        if (rng() % 16u == 0) return quick_operands::real(rng() & 0x80000000u);
        return quick_operands::real((rng() & 0x80000000u) | (field << 23) | (rng() & 0x7FFFFFu));
    };
    for (std::size_t k = 0; k < a.size(); ++k) {
        const uint32_t ends[] = {17u + rng() % 8u, 233u + rng() % 21u, 100u + rng() % 60u};
        const uint32_t field = ends[rng() % 3u], apart = rng() % 21u;
        const uint32_t other = field - apart >= 17u ? field - apart : field + apart;
        a[k] = operand(field), b[k] = operand(other > 253u ? 253u : other);
        if (rng() & 1u) std::swap(a[k], b[k]);
    }
    for (const Routine& r : ROUTINES) EXPECT_EQ(mismatches(r, a, b), 0) << r.name;
    const uint32_t edges[] = {13, 14, 15, 16, 17, 18, 252, 253, 254, 255};
    for (std::size_t k = 0; k < a.size(); k += 8) {
        const uint32_t field = edges[rng() % 10u];
        a[k] = operand(field), b[k] = rng() & 1u ? quick_operands::real(rng() & 0x80000000u) : operand(field);
    }
    for (const Routine& r : ROUTINES) EXPECT_EQ(mismatches(r, a, b), 0) << r.name << " at the edges";
}

TEST_F(QuickLanes, EverySignificandAtSeveralExponentsMatchesTheScalarRoutines) {
    std::vector<float> a, b;
    for (uint32_t field : quick_operands::SWEEP_FIELDS)
        for (uint32_t fraction = 0; fraction < 0x8000u; ++fraction)
            for (uint32_t sign : {0u, 0x80000000u}) {
                const float s = quick_operands::swept(sign, field, fraction);
                for (float p : quick_operands::SWEEP_PARTNERS) {
                    a.push_back(s), b.push_back(p);
                    a.push_back(p), b.push_back(s);
                }
            }
    a.push_back(1.0f), b.push_back(3.0f);  // an odd count
    for (const Routine& r : ROUTINES) EXPECT_EQ(mismatches(r, a, b), 0) << r.name;
}

}  // namespace
