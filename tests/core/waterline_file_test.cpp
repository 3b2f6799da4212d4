// The dynamic waterline file: pairs read while both numbers are there, ordered by x with repeats
// dropped, at most 62; the profile at the sections, and files too short to fit.
#include <gtest/gtest.h>

#include <string>

#include "core/hull.h"
#include "core/new_hull.h"
#include "core/waterline_file.h"

namespace {

class WaterlineFile : public ::testing::Test {
protected:
    void SetUp() override {
        reset_hull_for_tests();
        NewHullDimensions d = default_new_hull_dimensions(0);
        d.lines = 3;
        ASSERT_EQ(build_new_hull(d), 1);
    }
    void TearDown() override { reset_hull_for_tests(); }
};

std::vector<std::pair<float, float>> as_pairs(const std::vector<WaterlinePair>& p) {
    std::vector<std::pair<float, float>> out;
    for (const WaterlinePair& w : p) out.emplace_back(w.x, w.offset);
    return out;
}

TEST_F(WaterlineFile, PairsAreOrderedByXAndTheFirstOfARepeatKept) {
    const auto pairs = read_waterline_pairs("5 0.5\n0 0.1\r\n2.5 0.2\n5 9\n0 7\n");
    EXPECT_EQ(as_pairs(pairs), (std::vector<std::pair<float, float>>{{0, 0.1f}, {2.5f, 0.2f}, {5, 0.5f}}));
}

TEST_F(WaterlineFile, ReadingStopsWhereAPairIsIncomplete) {
    const struct {
        const char* text;
        std::size_t pairs;
    } cases[] = {
        {"", 0},
        {"1", 0},
        {"1 2 3", 1},
        {"1 2 3 x 4 5", 1},
        {"1 2 end 4 5", 1},
        {"1 2 3 1e60 4 5", 1},  // not a finite single
        {"1 2 nan 3", 1},
        {"0 0 1 0.5 2 1", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(read_waterline_pairs(c.text).size(), c.pairs) << c.text;
}

TEST_F(WaterlineFile, AtMostSixtyTwoPairsAreRead) {
    std::string text;
    for (int i = 0; i < 70; ++i) text += std::to_string(i) + " 0\n";
    const auto pairs = read_waterline_pairs(text);
    ASSERT_EQ(pairs.size(), 62u);
    EXPECT_EQ(pairs.back().x, 61.0f);
}

// A natural spline through points on a straight line is that line: the offsets at the sections
// are the line's values there.
TEST_F(WaterlineFile, TheProfileIsFittedThroughThePairsAtEverySection) {
    ASSERT_EQ(apply_waterline(read_waterline_pairs("15 1.7 -1 0.1 4 0.6 9 1.1")), 1);
    for (int k = 0; k < hull.section_count; ++k)
        EXPECT_NEAR(hull.waterline_offset[k], 0.1f * hull.section_x[k] + 0.2f, 1e-5f) << k;
}

TEST_F(WaterlineFile, FewerThanTwoPairsChangeNothing) {
    hull.waterline_offset.fill(0.25f);
    for (const char* text : {"", "3 0.5", "3 0.5 3 0.7"}) {
        EXPECT_EQ(apply_waterline(read_waterline_pairs(text)), 0) << text;
        for (int k = 0; k < hull.section_count; ++k) EXPECT_EQ(hull.waterline_offset[k], 0.25f);
    }
    flatten_waterline();
    EXPECT_EQ(hull.waterline_offset[1], 0.0f);
}

}  // namespace
