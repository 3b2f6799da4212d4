// Removing lines: what may go, the rows that close up, and the stem line and tank table after.
#include "editing/line_remove.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing/line_insert.h"
#include "geometry/hull_builder.h"

namespace {

// `hull_lines` hull lines, then tanks of the given sizes, over four sections; every row's points
// distinct; the stem on the last hull line.
void make_hull_with_tanks(int hull_lines, std::vector<int> tank_sizes) {
    // The rows total the hull lines plus every tank's lines.
    int total = hull_lines;
    for (int n : tank_sizes) total += n;
    make_hull(total, 4);
    hull.line_count = int16_t(hull_lines);
    hull.stem_line = int16_t(hull_lines - 1);
    hull.tanks.count = int16_t(tank_sizes.size());
    // In the tank table, entry 0 is the hull line count and each next entry adds one tank's size;
    // for example, 4 lines and {2} give {4, 6}.
    hull.tanks.first_line[0] = int16_t(hull_lines);
    for (std::size_t t = 0; t < tank_sizes.size(); ++t)
        hull.tanks.first_line[t + 1] = int16_t(hull.tanks.first_line[t] + tank_sizes[t]);
    for (int l = 0; l < total; ++l)
        for (int s = 0; s < 4; ++s) {
            hull.section_x[s] = float(s);
            // Row l has half-breadth 3 - 0.25l and height -1 + 0.5l, and only row 0 has a
            // z_control of 0.
            set_point(l, s, 3.0f - 0.25f * float(l), -1.0f + 0.5f * float(l), 0.0f, l == 0 ? 0.0f : 1.0f);
            // Each row's end-condition slot holds its own row number, so a row that has moved can
            // be recognised after the close-up.
            hull.y_control[l][END_CONDITION_SLOT] = float(l);
        }
}

// Refusals can span several lines, and only the first of them is compared.
std::string first_line_of(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(RemoveLine, TheLastTwoHullLinesAndATanksOnlyLineStay) {
    const struct {
        int hull_lines;
        std::vector<int> tanks;
        int k;
        const char* refusal;  // nullptr when the line may go
    } cases[] = {
        {3, {}, 0, nullptr},
        {3, {}, 2, nullptr},
        {2, {}, 1, HULL_NEEDS_TWO_LINES},
        {2, {2}, 0, HULL_NEEDS_TWO_LINES},
        {2, {2}, 3, nullptr},  // a tank line
        {3, {2, 1}, 4, nullptr},
        {3, {2, 1}, 5, TANK_NEEDS_A_LINE},
        {3, {1, 2}, 3, TANK_NEEDS_A_LINE},
        {3, {}, -1, LINE_NUMBER_OUT_OF_RANGE},
        {3, {}, 3, LINE_NUMBER_OUT_OF_RANGE},
        {3, {2, 1}, 6, LINE_NUMBER_OUT_OF_RANGE},
    };
    // With tanks {2, 1}, row 5 is the only line of the second tank and is refused; with {1, 2},
    // row 3 is the only line of the first tank.
    for (const auto& c : cases) {
        // Each case builds its own hull.
        make_hull_with_tanks(c.hull_lines, c.tanks);
        const std::string refusal = remove_line_refusal(c.k);
        if (!c.refusal) EXPECT_EQ(refusal, "") << c.hull_lines << " line " << c.k;
        else EXPECT_EQ(first_line_of(refusal), first_line_of(c.refusal)) << c.hull_lines << " line " << c.k;
    }
}

TEST(RemoveLine, TheNewStemLineIsAnotherHullLine) {
    make_hull_with_tanks(4, {2});
    // The first argument is a typed number counted from 1. (2, 1) is refused because number 2
    // names row 1, the row being removed, while 0, 5, 6 and -1 lie outside the four hull lines.
    EXPECT_EQ(new_stem_refusal(4, 1), "");
    EXPECT_EQ(new_stem_refusal(1, 3), "");
    EXPECT_EQ(new_stem_refusal(2, 1), STEM_ON_REMOVED_LINE);
    for (int number : {0, 5, 6, -1}) EXPECT_EQ(first_line_of(new_stem_refusal(number, 1)), LINE_NUMBER_OUT_OF_RANGE);
}

TEST(RemoveLine, TheRowsBelowCloseUpWithTheirOwnEndConditionsAndTheTanksFollow) {
    make_hull_with_tanks(4, {2});
    // Row 1 is removed from a hull of four lines and one tank of two.
    ASSERT_EQ(remove_line(1), 1);
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(hull.total_line_count, 5);
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    EXPECT_EQ(hull.tanks.first_line[1], 5);
    // The stem follows the keel from row 3 to row 2.
    EXPECT_EQ(hull.stem_line, 2);  // the keel, one row up
    for (int l = 1; l < 5; ++l) {
        // Rows 1 to 4 now hold the old rows 2 to 5, in both half-breadth and end-condition tag.
        EXPECT_EQ(hull.y_offset[l][2], 3.0f - 0.25f * float(l + 1)) << l;
        EXPECT_EQ(hull.y_control[l][END_CONDITION_SLOT], float(l + 1)) << l;
    }
    // The design as written must read back and write the same text again.
    const std::string text = write_hull_text();
    ASSERT_TRUE(read_hull_text(text).ok) << text;
    EXPECT_EQ(write_hull_text(), text);
}

TEST(RemoveLine, ATankLineLeavesTheHullLinesAndTheStem) {
    make_hull_with_tanks(3, {2, 2});
    // Row 4 is the second line of the first tank, rows 3 and 4, so only the later tank entries
    // drop by one, from {3, 5, 7} to {3, 4, 6}.
    ASSERT_EQ(remove_line(4), 1);
    EXPECT_EQ(hull.line_count, 3);
    EXPECT_EQ(hull.stem_line, 2);
    EXPECT_EQ(hull.tanks.first_line[0], 3);
    EXPECT_EQ(hull.tanks.first_line[1], 4);
    EXPECT_EQ(hull.tanks.first_line[2], 6);
    // Row 4 now holds the old row 5, at 3 - 0.25 * 5.
    EXPECT_EQ(hull.y_offset[4][0], 3.0f - 0.25f * 5.0f);
}

TEST(RemoveLine, TheTopLineGoingLeavesTheNewTopLineWithoutControls) {
    make_hull_with_tanks(3, {});
    ASSERT_EQ(remove_line(0), 1);
    for (int s = 0; s < 4; ++s) {
        // Old row 1 becomes row 0 with half-breadth 2.75, and its z_control of 1 is cleared to 0
        // as the new top line.
        EXPECT_EQ(hull.y_offset[0][s], 2.75f);
        EXPECT_EQ(hull.z_control[0][s], 0.0f);
    }
    // The stem moves up one row with the rest.
    EXPECT_EQ(hull.stem_line, 1);
}

// A line cut in between and removed again leaves every other line's points as they were.
TEST(RemoveLine, RemovingALineJustInsertedRestoresTheOthersOffsets) {
    make_hull_with_tanks(4, {2});
    set_point(2, 1, 1.8f, 0.6f, 0.3f, 0.4f);
    const std::string before = write_hull_text();
    std::vector<float> y, z;
    for (int l = 0; l < 6; ++l)
        for (int s = 0; s < 4; ++s) y.push_back(hull.y_offset[l][s]), z.push_back(hull.z_offset[l][s]);
    // Number 3 with between inserts a new row 2 over sections 0 to 3, and that row 2 is removed
    // straight after.
    ASSERT_EQ(insert_line({3, 0, 3, InsertPlace::between}), 1);
    ASSERT_EQ(remove_line(2), 1);
    for (int l = 0; l < 6; ++l)
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(hull.y_offset[l][s], y[std::size_t(l * 4 + s)]) << l << " " << s;
            EXPECT_EQ(hull.z_offset[l][s], z[std::size_t(l * 4 + s)]) << l << " " << s;
        }
    // The stem and the tank start are back where they were.
    EXPECT_EQ(hull.stem_line, 3);
    EXPECT_EQ(hull.tanks.first_line[0], 4);
}

}  // namespace
