// The wetted surface of both sides in one walk gives the bits of the two sides walked one by one,
// and its square roots by table are quick_sqrt's.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/wetted_surface.h"

namespace {

// Compares bit patterns, so the table result must match quick_sqrt exactly, down to its last bit.
TEST(WettedSurfaceWalk, TableSquareRootIsQuickSqrtForEverySignificandAndExponentParity) {
    // Both exponent parities, plus exponent 0 (zero and subnormals) and 254, the largest finite
    // one.
    for (uint32_t exponent : {0u, 1u, 2u, 60u, 125u, 126u, 127u, 128u, 200u, 253u, 254u})
        for (uint32_t m = 0; m < 0x8000u; ++m) {
            // Sign clear, exponent in bits 23 to 30, m in the top 15 significand bits with the low
            // 8 zero; exponent 127 with m 0x4000 gives 1.5.
            const float a = std::bit_cast<float>((exponent << 23) | (m << 8));
            ASSERT_EQ(std::bit_cast<uint32_t>(table_square_root(a)), std::bit_cast<uint32_t>(quick_sqrt(a)))
                << exponent << " " << m;
        }
    // Signed zeros, a negative value and a subnormal with low bits set, all outside the grid
    // above.
    for (float a : {0.0f, -0.0f, -4.0f, 1.0e-40f})
        EXPECT_EQ(std::bit_cast<uint32_t>(table_square_root(a)), std::bit_cast<uint32_t>(quick_sqrt(a))) << a;
}

// Sets the heel from the standard sine and cosine; the wetted-surface calls read it from
// float_condition.
void set_heel(float degrees) {
    float_condition.heel = degrees;
    float_condition.sin_heel = float(std::sin(double(degrees) * 0.01745329));
    float_condition.cos_heel = float(std::cos(double(degrees) * 0.01745329));
}

TEST(WettedSurfaceWalk, BothSidesInOneWalkEqualTheSidesOneByOne) {
    struct Condition {
        float heel, pitch, extra_sinkage;
    };
    const Condition conditions[] = {{0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.1f}, {-20.0f, 1.5f, 0.0f}, {40.0f, -2.0f, 0.3f}};
    for (const char* name : {"planing.hud", "sailer.hud", "trawler.hud"}) {
        reset_hull_for_tests();
        reset_float_condition();
        ASSERT_TRUE(load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name).ok);
        // Read once per hull, so each condition's extra sinkage adds to the loaded value, not to
        // the previous condition's.
        const float sinkage = float_condition.sinkage;
        for (const Condition& c : conditions) {
            SCOPED_TRACE(std::string(name) + " heel " + std::to_string(c.heel));
            set_heel(c.heel);
            float_condition.pitch = c.pitch;
            float_condition.tan_pitch = float(std::tan(double(c.pitch) * 0.01745329));
            float_condition.sinkage = sinkage + c.extra_sinkage;
            const QuickReal sin = float_condition.sin_heel, cos = float_condition.cos_heel;
            // Negating the sine walks the other side; the sum of the two walks is the reference.
            const double one_by_one = wetted_surface(sin, cos) + wetted_surface(quick_neg(sin), cos);
            EXPECT_GT(one_by_one, 0.0);
            // Exact equality, not a tolerance: the single walk must give the same bits as the two
            // walks.
            EXPECT_EQ(total_wetted_surface(), one_by_one);
        }
    }
}

}  // namespace
