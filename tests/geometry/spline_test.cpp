// The spline: straight lines, parabolas and cubics it must reproduce, its end conditions, and what
// it does with too few points or no work space.
#include "geometry/spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/far_memory.h"
#include "geometry/geometry_message.h"
#include "hull_builder.h"

namespace {

// Everything is stored as singles: a handful of roundings on values up to ~100 stay within this.
constexpr float SINGLE_TOLERANCE = 2e-5f;

float near_relative(float expected) { return SINGLE_TOLERANCE * std::fmax(1.0f, std::fabs(expected)); }

class Spline : public ::testing::Test {
protected:
    void SetUp() override { reset_hull_for_tests(); }
};

TEST_F(Spline, TwoPointsGiveTheStraightLineWhateverTheRatios) {
    const float x[] = {1.0f, 3.0f}, y[] = {2.0f, 5.0f};
    const float xq[] = {0.0f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    const float ratios[][2] = {{0, 0}, {1, 1}, {2, -3}, {-0.5f, 5}};
    for (const auto& r : ratios) {
        float yq[6], slope[6];
        ASSERT_EQ(spline_values_slopes(x, y, 2, xq, yq, 6, r[0], r[1], slope), 2);
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(yq[i], 2.0f + 1.5f * (xq[i] - 1.0f), near_relative(yq[i])) << r[0] << " " << r[1];
            EXPECT_NEAR(slope[i], 1.5f, SINGLE_TOLERANCE);
        }
    }
}

// y = x^2 through x = 0, 1, 2: natural ends give second derivatives 0, 3, 0; ratios of 1 give
// the parabola itself.
TEST_F(Spline, ParabolaWithNaturalEndsAndWithRatiosOfOne) {
    const float x[] = {0.0f, 1.0f, 2.0f}, y[] = {0.0f, 1.0f, 4.0f};
    float b[3], c[3], d[3];
    ASSERT_EQ(spline_fit(x, y, 3, nullptr, nullptr, 0, 0.0f, 0.0f, b, c, d, nullptr), 3);
    EXPECT_FLOAT_EQ(2.0f * c[0], 0.0f);
    EXPECT_FLOAT_EQ(2.0f * c[1], 3.0f);
    EXPECT_NEAR(2.0f * c[1] + 6.0f * d[1], 0.0f, SINGLE_TOLERANCE);  // at the last point

    const float xq[] = {-1.0f, 0.25f, 0.5f, 1.5f, 1.75f, 3.0f};
    float yq[6], slope[6];
    ASSERT_EQ(spline_values_slopes(x, y, 3, xq, yq, 6, 1.0f, 1.0f, slope), 3);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(yq[i], xq[i] * xq[i], near_relative(yq[i])) << xq[i];
        EXPECT_NEAR(slope[i], 2.0f * xq[i], near_relative(slope[i])) << xq[i];
    }
}

// y = x^3 on x = 1..5 has y'' = 6x: 6, 12 at the start (ratio 1/2) and 24, 30 at the end
// (ratio 5/4). With those ratios the spline is the cubic; with natural ends it is not.
TEST_F(Spline, CubicIsReproducedWithItsCurvatureRatios) {
    const float x[] = {1, 2, 3, 4, 5}, y[] = {1, 8, 27, 64, 125};
    std::vector<float> xq, yq(17), slope(17);
    for (int i = 0; i <= 16; ++i) xq.push_back(1.0f + 0.25f * i);
    ASSERT_EQ(spline_values_slopes(x, y, 5, xq.data(), yq.data(), 17, 0.5f, 1.25f, slope.data()), 5);
    for (int i = 0; i <= 16; ++i) {
        const float v = xq[i];
        EXPECT_NEAR(yq[i], v * v * v, near_relative(v * v * v)) << v;
        EXPECT_NEAR(slope[i], 3.0f * v * v, 5.0f * near_relative(3.0f * v * v)) << v;
    }
    ASSERT_EQ(spline_values(x, y, 5, xq.data(), yq.data(), 17, 0.0f, 0.0f), 5);
    EXPECT_GT(std::fabs(yq[2] - 1.5f * 1.5f * 1.5f), 0.01f);  // natural ends bend it elsewhere
}

TEST_F(Spline, NaturalEndsHaveNoCurvatureAtEitherEnd) {
    const float x[] = {0.0f, 0.7f, 1.9f, 2.4f, 4.0f}, y[] = {1.0f, -0.3f, 2.2f, 0.4f, 1.1f};
    float b[5], c[5], d[5];
    ASSERT_EQ(spline_fit(x, y, 5, nullptr, nullptr, 0, 0.0f, 0.0f, b, c, d, nullptr), 5);
    EXPECT_EQ(c[0], 0.0f);
    const float h = x[4] - x[3];
    EXPECT_NEAR(2.0f * c[3] + 6.0f * d[3] * h, 0.0f, 1e-4f);
    // Curvature ratios: at the start y''(x0) = 2 c[0] is 2 times y''(x1) = 2 c[1].
    ASSERT_EQ(spline_fit(x, y, 5, nullptr, nullptr, 0, 2.0f, -0.5f, b, c, d, nullptr), 5);
    EXPECT_NEAR(c[0], 2.0f * c[1], 1e-4f);
    const float end_curvature = 2.0f * c[3] + 6.0f * d[3] * h;
    EXPECT_NEAR(end_curvature, -0.5f * 2.0f * c[3], 1e-4f);
}

TEST_F(Spline, QueriesAtTheInputPointsReturnTheirValuesExactly) {
    const float x[] = {0.0f, 0.3f, 1.1f, 2.9f, 3.0f}, y[] = {0.1f, 0.7f, -0.2f, 1.3f, 1.25f};
    float yq[5];
    ASSERT_EQ(spline_values(x, y, 5, x, yq, 5, 0.3f, 0.7f), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(yq[i], y[i]) << i;
}

TEST_F(Spline, PointsWhoseXDoesNotIncreaseAreLeftOut) {
    const float x[] = {0.0f, 1.0f, 1.0f, 0.5f, 2.0f}, y[] = {0.0f, 1.0f, 5.0f, 9.0f, 2.0f};
    const float xq[] = {0.5f, 1.5f};
    float yq[2];
    ASSERT_EQ(spline_values(x, y, 5, xq, yq, 2, 0.0f, 0.0f), 3);
    EXPECT_NEAR(yq[0], 0.5f, SINGLE_TOLERANCE);  // the three kept points lie on y = x
    EXPECT_NEAR(yq[1], 1.5f, SINGLE_TOLERANCE);
}

// Evaluation walks its interval both ways, so queries out of order get the same values as in order.
TEST_F(Spline, UnorderedQueriesGetTheirOwnIntervals) {
    const float x[] = {0.0f, 1.0f, 2.0f, 3.0f}, y[] = {0.0f, 2.0f, 1.0f, 3.0f};
    const float ordered[] = {0.5f, 1.5f, 2.5f}, unordered[] = {2.5f, 0.5f, 1.5f};
    float a[3], b[3];
    ASSERT_EQ(spline_values(x, y, 4, ordered, a, 3, 0.0f, 0.0f), 4);
    ASSERT_EQ(spline_values(x, y, 4, unordered, b, 3, 0.0f, 0.0f), 4);
    EXPECT_EQ(b[0], a[2]);
    EXPECT_EQ(b[1], a[0]);
    EXPECT_EQ(b[2], a[1]);
}

struct TooFew {
    const char* name;
    std::vector<float> x, y;
};

TEST_F(Spline, FewerThanTwoUsablePointsWriteNothing) {
    const TooFew cases[] = {
        {"no point", {}, {}},
        {"one point", {1.0f}, {2.0f}},
        {"all at one x", {1.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 4.0f}},
        {"decreasing", {3.0f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const TooFew& k : cases) {
        // Exactly sized inputs: a read past them shows under the address sanitizer.
        std::vector<float> x(k.x), y(k.y);
        const float xq[] = {1.5f};
        float yq[] = {-7.0f}, slope[] = {-7.0f};
        float b[] = {-7.0f, -7.0f, -7.0f}, c[] = {-7.0f, -7.0f, -7.0f}, d[] = {-7.0f, -7.0f, -7.0f};
        const int n = int(x.size());
        EXPECT_EQ(spline_values_slopes(x.data(), y.data(), n, xq, yq, 1, 0.0f, 0.0f, slope), 0) << k.name;
        EXPECT_EQ(spline_fit(x.data(), y.data(), n, xq, yq, 1, 0.0f, 0.0f, b, c, d, slope), 0) << k.name;
        EXPECT_EQ(yq[0], -7.0f) << k.name;
        EXPECT_EQ(slope[0], -7.0f) << k.name;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(b[i] == -7.0f && c[i] == -7.0f && d[i] == -7.0f) << k.name;
    }
}

TEST_F(Spline, MoreThanItsLimitIsRefused) {
    std::vector<float> x(SPLINE_MAX_POINTS + 1), y(SPLINE_MAX_POINTS + 1, 1.0f);
    for (int i = 0; i <= SPLINE_MAX_POINTS; ++i) x[i] = float(i);
    float yq[1] = {-7.0f};
    const float xq[1] = {0.5f};
    EXPECT_EQ(spline_values(x.data(), y.data(), SPLINE_MAX_POINTS + 1, xq, yq, 1, 0, 0), 0);
    EXPECT_EQ(spline_values(x.data(), y.data(), SPLINE_MAX_POINTS, xq, yq, 1, 0, 0), SPLINE_MAX_POINTS);
    EXPECT_EQ(yq[0], 1.0f);
}

TEST_F(Spline, WorkSpaceIsReleasedAndItsLackReported) {
    const float x[] = {0.0f, 1.0f, 2.0f}, y[] = {0.0f, 1.0f, 4.0f}, xq[] = {0.5f};
    float yq[] = {-7.0f};
    const int entries = memory_usage().entries;
    ASSERT_EQ(spline_values(x, y, 3, xq, yq, 1, 0, 0), 3);
    EXPECT_EQ(memory_usage().entries, entries);

    std::vector<std::string> shown;
    set_geometry_message_seam([&](const std::string& m) { shown.push_back(m); });
    set_memory_budget(memory_usage().bytes_in_use + 64);
    yq[0] = -7.0f;
    EXPECT_EQ(spline_values(x, y, 3, xq, yq, 1, 0, 0), 0);
    set_geometry_message_seam(nullptr);
    set_memory_budget(DEFAULT_MEMORY_BUDGET);
    EXPECT_EQ(yq[0], -7.0f);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Heap overflow in spline routine");
}

}  // namespace
