// Deleting a section: the columns moved forward, line ranges kept consistent, refusals, and the
// distance the confirmation names.
#include "editing/section_delete.h"

#include <gtest/gtest.h>

#include "geometry/hull_builder.h"

namespace {

void make_sections(int n) {
    make_hull(3, n);
    for (int k = 0; k < n; ++k) {
        hull.section_x[std::size_t(k)] = float(k);
        for (int l = 0; l < 3; ++l) set_point(l, k, float(k) + 0.1f * float(l), float(l), 0.01f * float(k), 0.5f);
    }
}

TEST(DeleteSection, StationThreeOfALineFromFiveToNineLeavesFourToEight) {
    make_sections(12);
    hull.first_section[1] = 5;
    hull.last_section[1] = 9;
    ASSERT_EQ(check_section_delete(3).outcome, SectionDelete::allowed);
    delete_section(3);
    EXPECT_EQ(hull.section_count, 11);
    EXPECT_EQ(hull.first_section[1], 4);
    EXPECT_EQ(hull.last_section[1], 8);
    // Every later column moved forward one place, all four arrays with it.
    for (int k = 3; k < 11; ++k) {
        EXPECT_EQ(hull.section_x[std::size_t(k)], float(k + 1)) << k;
        EXPECT_EQ(hull.y_offset[2][k], float(k + 1) + 0.2f) << k;
        EXPECT_EQ(hull.y_control[2][k], 0.01f * float(k + 1)) << k;
    }
    EXPECT_EQ(hull.section_x[2], 2.0f);
    EXPECT_EQ(hull.design_changed, 1);
}

struct RangeCase {
    int first, last, deleted, new_first, new_last;
};

TEST(DeleteSection, RangesAroundTheDeletedSection) {
    const RangeCase cases[] = {
        {0, 6, 0, 0, 5},  // the stem: the line still starts at the (new) section 0
        {2, 5, 2, 2, 4},  // its first section goes, the next takes its place
        {2, 5, 5, 2, 4},  // its last section goes
        {2, 5, 6, 2, 5},  // aft of it: untouched
        {3, 5, 1, 2, 4},  // forward of it: both ends move forward
    };
    for (const RangeCase& c : cases) {
        make_sections(7);
        hull.first_section[1] = int16_t(c.first);
        hull.last_section[1] = int16_t(c.last);
        ASSERT_EQ(check_section_delete(c.deleted).outcome, SectionDelete::allowed);
        delete_section(c.deleted);
        EXPECT_EQ(hull.first_section[1], c.new_first) << c.first << ".." << c.last << " - " << c.deleted;
        EXPECT_EQ(hull.last_section[1], c.new_last) << c.first << ".." << c.last << " - " << c.deleted;
        EXPECT_LE(hull.first_section[1], hull.last_section[1]);
    }
}

TEST(DeleteSection, RefusedWhenALineWouldVanishOrTooFewSectionsRemain) {
    make_sections(6);
    hull.first_section[2] = 4;
    hull.last_section[2] = 4;
    const SectionDeleteCheck c = check_section_delete(4);
    EXPECT_EQ(c.outcome, SectionDelete::line_would_vanish);
    EXPECT_EQ(c.line, 2);
    EXPECT_EQ(check_section_delete(3).outcome, SectionDelete::allowed);

    make_sections(FEWEST_SECTIONS);
    EXPECT_EQ(check_section_delete(1).outcome, SectionDelete::too_few_sections);
    make_sections(FEWEST_SECTIONS + 1);
    EXPECT_EQ(check_section_delete(1).outcome, SectionDelete::allowed);
    for (int s : {-1, FEWEST_SECTIONS + 1, 99}) EXPECT_EQ(check_section_delete(s).outcome, SectionDelete::out_of_range) << s;
}

TEST(DeleteSection, DistanceIsFromTheForemostLineEnd) {
    make_sections(5);
    for (int l = 0; l < 3; ++l) hull.y_offset[l][0] = 0.2f * float(l);  // rakes 0, 0.2, 0.4
    hull.first_section[2] = 1;  // its section-0 value is no rake: left out
    hull.section_x[0] = 1.0f;
    EXPECT_FLOAT_EQ(distance_from_stem_end(3), 3.0f - 1.0f + 0.2f);
    EXPECT_FLOAT_EQ(distance_from_stem_end(0), 0.2f);
}

}  // namespace
