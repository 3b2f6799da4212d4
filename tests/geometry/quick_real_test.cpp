// Tests of the quick arithmetic: pinned edge cases and a random comparison with an exact model.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "geometry/quick_real.h"
#include "geometry/quick_reference.h"

namespace {

namespace ref = quick_reference;
using ref::bits_of;
using ref::float_of;

std::string hex(uint32_t b) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", b);
    return text;
}

// 2^k as a single.
float power_of_two(int k) { return float_of(uint32_t(k + 127) << 23); }

struct Pinned {
    const char* what;
    float result;
    uint32_t expected;
};

void expect_pinned(const std::vector<Pinned>& cases) {
    for (const Pinned& c : cases)
        EXPECT_EQ(hex(bits_of(c.result)), hex(c.expected)) << c.what;
}

const float pi_bits = float_of(0x40490FDBu);  // every fraction bit in use, low 8 included

TEST(QuickMul, PinnedCases) {
    expect_pinned({
        {"1 * x drops the lowest 8 fraction bits", quick_mul(1.0f, pi_bits), 0x40490F00u},
        {"x * 1 likewise", quick_mul(pi_bits, 1.0f), 0x40490F00u},
        {"x * 0 is +0", quick_mul(3.0f, 0.0f), 0x00000000u},
        {"-x * 0 is +0, not -0", quick_mul(-3.0f, 0.0f), 0x00000000u},
        {"0 * -x is +0", quick_mul(0.0f, -3.0f), 0x00000000u},
        {"-2 * 0.5", quick_mul(-2.0f, 0.5f), bits_of(-1.0f)},
        {"3 * 3 is exact", quick_mul(3.0f, 3.0f), bits_of(9.0f)},
        // (1 + 2^-15)^2 = 1 + 2^-14 + 2^-30: the last term is truncated away.
        {"truncated, not rounded", quick_mul(1.0f + power_of_two(-15), 1.0f + power_of_two(-15)),
         0x3F800200u},
        {"smallest normal result", quick_mul(power_of_two(-63), power_of_two(-63)), 0x00800000u},
        {"below the normal range is +0", quick_mul(power_of_two(-63), power_of_two(-64)), 0u},
        // Step 3 leaves the exponent field at 0 with fraction 0x4000 here; results are never denormal.
        {"a would-be denormal is +0", quick_mul(1.5f * power_of_two(-63), power_of_two(-64)), 0u},
    });
}

TEST(QuickAdd, PinnedCases) {
    expect_pinned({
        {"2.5 + -2.5 is +0", quick_add(2.5f, -2.5f), 0u},
        {"-2.5 + 2.5 is +0", quick_add(-2.5f, 2.5f), 0u},
        {"1 + 2^-20 is 1: more than 15 places below", quick_add(1.0f, power_of_two(-20)), bits_of(1.0f)},
        {"1 + 2^-16 is 1: 16 places below", quick_add(1.0f, power_of_two(-16)), bits_of(1.0f)},
        {"1 + 2^-15 keeps the last bit", quick_add(1.0f, power_of_two(-15)), 0x3F800100u},
        {"1 + 1.5*2^-15 loses the shifted-out half", quick_add(1.0f, 1.5f * power_of_two(-15)), 0x3F800100u},
        // The aligned operand is truncated to 1 unit before the subtraction: 0xFFFE at exponent
        // -1, where the exact difference truncated would be 0xFFFD.
        {"1 - 1.5*2^-15 subtracts the truncated operand", quick_add(1.0f, -1.5f * power_of_two(-15)),
         0x3F7FFE00u},
        {"carry out: the lowest bit is lost", quick_add(1.0f + power_of_two(-15), 1.0f), bits_of(2.0f)},
        {"1.5 + 1.75 is exact", quick_add(1.5f, 1.75f), bits_of(3.25f)},
        {"x + 0 drops the lowest 8 bits", quick_add(pi_bits, 0.0f), 0x40490F00u},
        {"0 + x likewise", quick_add(0.0f, pi_bits), 0x40490F00u},
        // A zero addend still has its implicit bit: 2^-117 + 0 adds 2^-127.
        {"zero has an implicit bit", quick_add(power_of_two(-117), 0.0f), 0x05002000u},
        {"-0 + -0 is +0", quick_add(-0.0f, -0.0f), 0u},
        {"difference below the normal range is +0",
         quick_add(1.5f * power_of_two(-126), -power_of_two(-126)), 0u},
        {"the larger operand gives the sign", quick_add(-3.0f, 1.0f), bits_of(-2.0f)},
    });
}

TEST(QuickSub, PinnedCases) {
    expect_pinned({
        {"3 - 3 is +0", quick_sub(3.0f, 3.0f), 0u},
        {"-3 - -3 is +0", quick_sub(-3.0f, -3.0f), 0u},
        {"1 - 3", quick_sub(1.0f, 3.0f), bits_of(-2.0f)},
        {"x - 0 drops the lowest 8 bits", quick_sub(pi_bits, 0.0f), 0x40490F00u},
        {"0 - x is -x truncated", quick_sub(0.0f, pi_bits), 0xC0490F00u},
    });
}

TEST(QuickDiv, PinnedCases) {
    expect_pinned({
        {"0 / 0.25 is +0", quick_div(0.0f, 0.25f), 0u},
        {"-0 / 0.25 is +0", quick_div(-0.0f, 0.25f), 0u},
        {"1 / 3 truncated: 0xAAAA", quick_div(1.0f, 3.0f), 0x3EAAAA00u},
        {"2 / 3 truncated: 0xAAAA", quick_div(2.0f, 3.0f), 0x3F2AAA00u},
        {"-6 / 3", quick_div(-6.0f, 3.0f), bits_of(-2.0f)},
        {"6 / -3", quick_div(6.0f, -3.0f), bits_of(-2.0f)},
        {"x / x is 1", quick_div(pi_bits, pi_bits), bits_of(1.0f)},
        {"x / 1 drops the lowest 8 bits", quick_div(pi_bits, 1.0f), 0x40490F00u},
        {"smallest normal result", quick_div(power_of_two(-126), 1.0f), 0x00800000u},
        {"below the normal range is +0", quick_div(power_of_two(-126), 2.0f), 0u},
        {"a would-be denormal is +0", quick_div(1.5f * power_of_two(-126), 2.0f), 0u},
    });
}

TEST(QuickSqrt, PinnedCases) {
    EXPECT_EQ(quick_sqrt(2.0f), 1.4141845703125f);
    expect_pinned({
        {"sqrt 2: 16-bit truncation of the root", quick_sqrt(2.0f), bits_of(1.4141845703125f)},
        {"sqrt 1", quick_sqrt(1.0f), bits_of(1.0f)},
        {"sqrt 4", quick_sqrt(4.0f), bits_of(2.0f)},
        {"sqrt 9", quick_sqrt(9.0f), bits_of(3.0f)},
        {"sqrt 0.25", quick_sqrt(0.25f), bits_of(0.5f)},
        {"sqrt 2^-126", quick_sqrt(power_of_two(-126)), bits_of(power_of_two(-63))},
        {"sqrt 2^127: the root of 2, scaled", quick_sqrt(power_of_two(127)), 0x5F350400u},
        {"sqrt -4 is +0", quick_sqrt(-4.0f), 0u},
        {"sqrt -0 is +0", quick_sqrt(-0.0f), 0u},
        {"sqrt +0 is +0", quick_sqrt(0.0f), 0u},
        {"only low 8 bits set counts as zero", quick_sqrt(float_of(0x000000FFu)), 0u},
    });
}

TEST(QuickNegAbs, FlipOrClearTheSignBitOnly) {
    expect_pinned({
        {"neg 0 is -0", quick_neg(0.0f), 0x80000000u},
        {"neg -0 is +0", quick_neg(-0.0f), 0u},
        {"neg keeps the low bits", quick_neg(pi_bits), 0xC0490FDBu},
        {"neg of a negative", quick_neg(float_of(0xC0490FDBu)), 0x40490FDBu},
        {"abs keeps the low bits", quick_abs(float_of(0xC0490FDBu)), 0x40490FDBu},
        {"abs of a positive", quick_abs(pi_bits), 0x40490FDBu},
        {"abs -0 is +0", quick_abs(-0.0f), 0u},
    });
}

TEST(QuickIsZero, HighSixteenBitsWithoutSign) {
    struct Case {
        uint32_t bits;
        bool zero;
    };
    for (const Case& c : std::vector<Case>{{0x00000000u, true},
                                           {0x80000000u, true},
                                           {0x0000FFFFu, true},
                                           {0x8000FFFFu, true},
                                           {0x00010000u, false},
                                           {0x80010000u, false},
                                           {0x3F800000u, false}})
        EXPECT_EQ(quick_is_zero(float_of(c.bits)), c.zero) << hex(c.bits);
    EXPECT_TRUE(quick_is_zero(quick_neg(0.0f)));
}

TEST(QuickSign, HighWordAsSignedInteger) {
    EXPECT_EQ(quick_sign(0.0f), 0);
    EXPECT_LT(quick_sign(quick_neg(0.0f)), 0) << "-0 reads as negative";
    EXPECT_EQ(quick_sign(quick_add(2.5f, -2.5f)), 0) << "an exact cancellation is +0";
    EXPECT_GT(quick_sign(1.0f), 0);
    EXPECT_LT(quick_sign(-1.0f), 0);
    EXPECT_GT(quick_sign(power_of_two(-126)), 0);
    EXPECT_LT(quick_sign(-power_of_two(-126)), 0);
    EXPECT_GT(quick_sign(float_of(0x7F7FFFFFu)), 0);
}

// ---- Random comparison with the exact model ----

constexpr int PAIRS = 1 << 20;
constexpr int MAX_GAP = 20;

// What a run of operand pairs covered, so that the test shows it compared what it claims.
struct Coverage {
    std::array<int, MAX_GAP + 1> gap{};
    std::array<int, 4> signs{};  // index: 2 * (a < 0) + (b < 0)
    int equal_magnitude = 0;
    int zero_operand = 0;
    int near_zero_result = 0;  // nonzero operands, result +0 or in the lowest few binades
    int compared = 0;
};

enum class Routine { mul, add, sub, div };

struct BinaryRoutine {
    const char* name;
    Routine routine;
    std::function<float(float, float)> quick;
    std::function<std::optional<uint32_t>(float, float)> model;
};

class PairSource {
public:
    explicit PairSource(Routine routine) : routine_(routine), rng_(20261213u) {}

    // The i-th pair: mostly spread over every exponent and gap, with a share of equal magnitudes,
    // results near zero and zero operands.
    std::pair<float, float> next(int i) {
        for (;;) {
            std::pair<float, float> p;
            switch (i % 10) {
                case 7: p = equal_magnitude(); break;
                case 8: p = near_zero(); break;
                case 9: p = zero_operand(); break;
                default: p = spread(); break;
            }
            if (in_domain(p.first, p.second)) return p;
        }
    }

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool coin() { return uniform(0, 1) == 1; }

    float operand(int field, bool negative) {
        const uint32_t fraction = std::uniform_int_distribution<uint32_t>(0, 0x7FFFFFu)(rng_);
        return float_of((negative ? 0x80000000u : 0u) | (uint32_t(field) << 23) | fraction);
    }

    std::pair<float, float> spread() {
        const int gap = uniform(0, MAX_GAP);
        const int ea = uniform(1, 254);
        const int eb = coin() ? ea - gap : ea + gap;
        if (eb < 1 || eb > 254) return spread();
        return {operand(ea, coin()), operand(eb, coin())};
    }

    // Same exponent and top 15 fraction bits, any signs and low bytes.
    std::pair<float, float> equal_magnitude() {
        const float a = operand(uniform(1, 254), coin());
        const uint32_t low = uint32_t(uniform(0, 255));
        const uint32_t b = (bits_of(a) & 0x7FFFFF00u) | low | (coin() ? 0x80000000u : 0u);
        return {a, float_of(b)};
    }

    // Operands whose result lies about the bottom of the normal range.
    std::pair<float, float> near_zero() {
        switch (routine_) {
            case Routine::mul: {
                const int ea = uniform(1, 126);
                const int eb = 127 - ea + uniform(-2, 2);
                if (eb < 1) return near_zero();
                return {operand(ea, coin()), operand(eb, coin())};
            }
            case Routine::div: {
                const int ea = uniform(1, 120);
                return {operand(ea, coin()), operand(ea + 126 - uniform(-1, 3), coin())};
            }
            case Routine::add:
            case Routine::sub: {
                // Nearly equal magnitudes that cancel, low in the range.
                const int ea = uniform(1, 24);
                const float a = operand(ea, coin());
                const int step = uniform(-40, 40) << 8;
                uint32_t b = uint32_t(int64_t(bits_of(a) & 0x7FFFFFFFu) + step);
                if ((b >> 23) == 0 || (b >> 23) > 254) return near_zero();
                const bool cancel_sign = routine_ == Routine::add ? !(bits_of(a) >> 31) : bits_of(a) >> 31;
                return {a, float_of(b | (cancel_sign ? 0x80000000u : 0u))};
            }
        }
        return {};
    }

    // One operand with exponent field 0 (a zero or a denormal); never the divisor.
    std::pair<float, float> zero_operand() {
        const float zero = float_of((coin() ? 0x80000000u : 0u) | uint32_t(uniform(0, 3) == 0 ? uniform(1, 0x7FFFFF) : 0));
        const float other = operand(uniform(1, 254), coin());
        if (routine_ == Routine::div || coin()) return {zero, other};
        return {other, zero};
    }

    // Keeps the results inside the single range and divisors away from zero.
    bool in_domain(float a, float b) const {
        const int ea = ref::field_of(a), eb = ref::field_of(b);
        switch (routine_) {
            case Routine::mul: return ea + eb <= 379;
            case Routine::div: return eb != 0 && ea - eb <= 126;
            case Routine::add:
            case Routine::sub: return ea <= 253 && eb <= 253;
        }
        return false;
    }

    Routine routine_;
    std::mt19937 rng_;
};

void count(Coverage& c, float a, float b, uint32_t result) {
    const int ea = ref::field_of(a), eb = ref::field_of(b);
    const int gap = ea > eb ? ea - eb : eb - ea;
    if (ea != 0 && eb != 0 && gap <= MAX_GAP) ++c.gap[gap];
    ++c.signs[2 * (bits_of(a) >> 31) + (bits_of(b) >> 31)];
    if (ea == eb && ((bits_of(a) ^ bits_of(b)) & 0x7FFFFF00u) == 0) ++c.equal_magnitude;
    if (ea == 0 || eb == 0) ++c.zero_operand;
    else if (((result >> 23) & 0xFF) <= 3) ++c.near_zero_result;
    ++c.compared;
}

void expect_coverage(const Coverage& c) {
    for (int g = 0; g <= MAX_GAP; ++g) EXPECT_GE(c.gap[g], PAIRS / 100) << "exponent gap " << g;
    for (int s = 0; s < 4; ++s) EXPECT_GE(c.signs[s], PAIRS / 8) << "sign combination " << s;
    EXPECT_GE(c.equal_magnitude, PAIRS / 20);
    EXPECT_GE(c.zero_operand, PAIRS / 20);
    EXPECT_GE(c.near_zero_result, PAIRS / 40);
    EXPECT_EQ(c.compared, PAIRS);
}

void PrintTo(const BinaryRoutine& r, std::ostream* os) { *os << r.name; }

class QuickBinaryAgainstModel : public ::testing::TestWithParam<BinaryRoutine> {};

TEST_P(QuickBinaryAgainstModel, MillionRandomPairsBitIdentical) {
    const BinaryRoutine& r = GetParam();
    PairSource source(r.routine);
    Coverage coverage;
    int mismatches = 0;
    for (int i = 0; i < PAIRS; ++i) {
        const auto [a, b] = source.next(i);
        const std::optional<uint32_t> expected = r.model(a, b);
        ASSERT_TRUE(expected.has_value()) << "operands outside the domain: " << hex(bits_of(a)) << " " << hex(bits_of(b));
        const uint32_t got = bits_of(r.quick(a, b));
        count(coverage, a, b, *expected);
        if (got != *expected && ++mismatches <= 10)
            ADD_FAILURE() << r.name << "(" << hex(bits_of(a)) << ", " << hex(bits_of(b)) << ") = " << hex(got)
                          << ", model " << hex(*expected);
    }
    EXPECT_EQ(mismatches, 0);
    expect_coverage(coverage);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, QuickBinaryAgainstModel,
    ::testing::Values(BinaryRoutine{"quick_mul", Routine::mul, quick_mul, ref::mul},
                      BinaryRoutine{"quick_add", Routine::add, quick_add, ref::add},
                      BinaryRoutine{"quick_sub", Routine::sub, quick_sub, ref::sub},
                      BinaryRoutine{"quick_div", Routine::div, quick_div, ref::div}),
    [](const ::testing::TestParamInfo<BinaryRoutine>& info) { return std::string(info.param.name); });

// ---- The square root ----

// The bit-by-bit root's last-bit step can also land one unit above the truncated exact root. Worked
// through by hand for significand 0x8002 under an odd exponent: R = 0x4001, the loop leaves
// root = 0x4000 and rem = 0x2000, and 2 * rem >= root sets the last bit, giving 0x8001 where the
// exact root of 0x10004 (256.0078...) truncates to 0x8000. These six significands, and only these,
// do so; the others of the sweep below are equal or one unit lower.
struct HigherRoot {
    uint32_t significand;
    bool odd_exponent;
};
constexpr HigherRoot HIGHER_ROOTS[] = {{0x8FFDu, false}, {0x9003u, false}, {0xFFFCu, false},
                                       {0xFFFEu, false}, {0x8002u, true},  {0x8004u, true}};

bool known_higher_root(float a) {
    const uint32_t significand = 0x8000u | ((bits_of(a) >> 8) & 0x7FFFu);
    const bool odd = (ref::field_of(a) & 1) != 0;
    for (const HigherRoot& h : HIGHER_ROOTS)
        if (h.significand == significand && h.odd_exponent == odd) return true;
    return false;
}

// quick_sqrt against the model: equal, or one unit lower in the 16th bit (counted), or one unit
// higher for the significands above.
struct SqrtTally {
    int compared = 0;
    int lower = 0;
    int higher = 0;
    int wrong = 0;
};

void compare_sqrt(float a, SqrtTally& t) {
    const uint32_t expected = ref::sqrt(a);
    const uint32_t got = bits_of(quick_sqrt(a));
    ++t.compared;
    if (got == expected) return;
    // One unit is the step to the neighbouring 16-bit value, also across a power of two.
    if (expected != 0 && got == expected - 0x100u) {
        ++t.lower;
        return;
    }
    if (known_higher_root(a) && got == expected + 0x100u) {
        ++t.higher;
        return;
    }
    if (++t.wrong <= 10)
        ADD_FAILURE() << "quick_sqrt(" << hex(bits_of(a)) << ") = " << hex(got) << ", model " << hex(expected);
}

TEST(QuickSqrt, LastBitStepCanOvershootByOneUnit) {
    // 0x8002 * 2^(129 - 142): odd exponent field 129, value 2^2 * (1 + 2^-14).
    const float a = float_of((129u << 23) | (0x0002u << 8));
    EXPECT_EQ(hex(ref::sqrt(a)), hex((128u << 23) | 0x0000u)) << "exact root truncated: 2.0";
    EXPECT_EQ(hex(bits_of(quick_sqrt(a))), hex((128u << 23) | (0x0001u << 8))) << "the algorithm's 0x8001";
}

TEST(QuickSqrtAgainstModel, EverySignificandAtBothExponentParities) {
    // The root depends only on the 16-bit significand and the exponent's parity (and the exponent
    // for the result's scale): every significand at the ends and middle of the range.
    SqrtTally t;
    for (int field : {0, 1, 2, 3, 126, 127, 128, 129, 253, 254})
        for (uint32_t fraction = 0; fraction < 0x8000u; ++fraction) {
            if (field == 0 && fraction == 0) continue;  // zero is pinned above
            compare_sqrt(float_of((uint32_t(field) << 23) | (fraction << 8) | (fraction & 0xFF)), t);
        }
    EXPECT_EQ(t.wrong, 0);
    // Five even fields with four higher significands each, five odd ones with two each.
    EXPECT_EQ(t.higher, 5 * 4 + 5 * 2);
    // About one result in ten is one unit lower than the truncated exact root.
    const double share = double(t.lower) / t.compared;
    RecordProperty("one_unit_lower_share", std::to_string(share));
    EXPECT_GT(share, 0.07) << t.lower << " of " << t.compared;
    EXPECT_LT(share, 0.14) << t.lower << " of " << t.compared;
}

TEST(QuickSqrtAgainstModel, MillionRandomOperands) {
    std::mt19937 rng(7u);
    SqrtTally t;
    int negatives = 0;
    for (int i = 0; i < PAIRS; ++i) {
        uint32_t b = rng();
        if (((b >> 23) & 0xFF) == 255) b &= ~(1u << 23);  // no infinities or NaNs
        if (i % 10 != 0) b &= 0x7FFFFFFFu;               // mostly positive
        if (b >> 31) {
            ++negatives;
            EXPECT_EQ(bits_of(quick_sqrt(float_of(b))), 0u) << hex(b);
            continue;
        }
        compare_sqrt(float_of(b), t);
    }
    EXPECT_EQ(t.wrong, 0);
    EXPECT_GT(negatives, PAIRS / 40);
    const double share = double(t.lower) / t.compared;
    RecordProperty("one_unit_lower_share", std::to_string(share));
    EXPECT_GT(share, 0.07) << t.lower << " of " << t.compared;
    EXPECT_LT(share, 0.14) << t.lower << " of " << t.compared;
}

}  // namespace
