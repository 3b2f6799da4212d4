// Section and line lists: numbers, ranges, ALL and NONE, and the characters refused.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <span>

#include "ui/index_list.h"

namespace {

// Collects the indices whose flag is non-zero, so that each case can compare the ten flags against
// a plain set of numbers.
std::set<int> set_flags(const std::array<int16_t, 10>& flags) {
    std::set<int> out;
    for (int i = 0; i < 10; ++i)
        if (flags[std::size_t(i)]) out.insert(i);
    return out;
}

// An accepted list returns 1 and sets just the flags it names. Indices at 10 or more are dropped
// rather than refused: "8:20" gives only 8 and 9, and "12,3" gives only 3. A range written high to
// low keeps just its first number, so "3:1" gives {3}. An open end runs to the last flag, so "5:"
// gives 5 to 9, and ":2" gives 0 to 2.
TEST(IndexList, ReadsNumbersAndRangesAgainstTenFlags) {
    const std::set<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct {
        const char* text;
        int result;
        std::set<int> flags;
    } cases[] = {
        {"1,3,5:7", 1, {1, 3, 5, 6, 7}},
        {"5:", 1, {5, 6, 7, 8, 9}},
        {"ALL", 1, all},
        {"all", 1, all},
        {" ALL ", 1, all},
        {"NONE", 1, {}},
        {"", 1, {}},
        {"1;2", 0, {}},
        {"1,2,x", 0, {}},
        {"1-3", 0, {}},
        {"A", 0, {}},
        {"ALL,3", 0, {}},
        {"12,3", 1, {3}},
        {"8:20", 1, {8, 9}},
        {":2", 1, {0, 1, 2}},
        {"3:1", 1, {3}},
        {"1 : 4", 1, {1, 2, 3, 4}},
        {"2,5:,7", 1, {2, 5, 6, 7, 8, 9}},
        {"1:3:5", 1, {1, 2, 3, 4, 5}},
        {"0 9", 1, {0, 9}},
        {"10", 1, {}},
        {"99999999999999999999999", 1, {}},
        {"99999999999999999999999:", 1, {}},
    };
    for (const auto& c : cases) {
        std::array<int16_t, 10> flags;
        flags.fill(1);  // an accepted list clears every flag first; a refused one leaves them all
        EXPECT_EQ(parse_index_list(c.text, flags), c.result) << c.text;
        // A refused list is checked against all ten flags, because the fill above is still in
        // place.
        EXPECT_EQ(set_flags(flags), c.result ? c.flags : all) << c.text;
    }
}

// With an empty span, lists that name indices, open ranges and ALL are all still accepted, and
// nothing is written.
TEST(IndexList, NoFlagsAtAllIsSafe) {
    std::span<int16_t> none;
    EXPECT_EQ(parse_index_list("0,1:5,:", none), 1);
    EXPECT_EQ(parse_index_list("ALL", none), 1);
}

}  // namespace
