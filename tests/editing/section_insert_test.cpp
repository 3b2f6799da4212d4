// Inserting a section: refusals that leave the design whole, the line ranges moved past the new
// index, and the new section's values on the lines' fits.
#include "editing/section_insert.h"

#include <gtest/gtest.h>

#include "core/hull_file.h"
#include "geometry/hull_builder.h"

namespace {

// Three lines over sections at x = 0, 1, 2, 3, 4; line 1 runs from section 1 with straight-line
// offsets (a spline through them is the same straight line), the others end at the sections named.
void make_sections() {
    make_hull(3, 5);
    for (int k = 0; k < 5; ++k) {
        hull.section_x[std::size_t(k)] = float(k);
        set_point(0, k, 1.0f + 0.1f * float(k), -1.0f);
        set_point(1, k, 0.5f + 0.2f * float(k), 0.2f + 0.05f * float(k), 0.1f * float(k), 0.3f);
        set_point(2, k, 0.0f, 1.0f);
    }
    hull.first_section[1] = 1;
}

struct Refusal {
    float position;
    SectionInsert outcome;
};

TEST(InsertSection, RefusedPositionsChangeNothing) {
    const Refusal cases[] = {
        {-0.5f, SectionInsert::within_stem},   // ahead of section 0 would break the order
        {0.0f, SectionInsert::within_stem},    // at section 0
        {4.5f, SectionInsert::aft_of_last},    // where no line runs
        {2.0f, SectionInsert::onto_existing},  // on a section
    };
    for (const Refusal& c : cases) {
        make_sections();
        const std::string before = write_hull_text();
        EXPECT_EQ(insert_section(c.position).outcome, c.outcome) << c.position;
        EXPECT_EQ(hull.section_count, 5) << c.position;
        EXPECT_EQ(write_hull_text(), before) << c.position;
        EXPECT_EQ(hull.design_changed, 0) << c.position;
    }
}

TEST(InsertSection, AFullTableOrNoDesignIsRefused) {
    make_hull(2, MAX_SECTIONS);
    for (int k = 0; k < MAX_SECTIONS; ++k) hull.section_x[std::size_t(k)] = float(k);
    EXPECT_EQ(insert_section(0.5f).outcome, SectionInsert::table_full);
    EXPECT_EQ(hull.section_count, MAX_SECTIONS);
    reset_hull_for_tests();
    EXPECT_EQ(insert_section(0.5f).outcome, SectionInsert::no_sections);
}

TEST(InsertSection, TheNewSectionLiesOnTheLineAndTheColumnsMoveAft) {
    make_sections();
    const SectionInsertResult r = insert_section(2.5f);
    ASSERT_EQ(r.outcome, SectionInsert::inserted);
    EXPECT_EQ(r.index, 3);
    EXPECT_EQ(hull.section_count, 6);
    const float xs[] = {0, 1, 2, 2.5f, 3, 4};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(hull.section_x[std::size_t(k)], xs[k]) << k;
    EXPECT_NEAR(hull.y_offset[1][3], 0.5f + 0.2f * 2.5f, 1e-5f);
    EXPECT_NEAR(hull.z_offset[1][3], 0.2f + 0.05f * 2.5f, 1e-5f);
    EXPECT_NEAR(hull.y_control[1][3], 0.25f, 1e-5f);
    EXPECT_NEAR(hull.z_control[1][3], 0.3f, 1e-5f);
    // The old section 3 moved to 4 whole.
    EXPECT_EQ(hull.y_offset[1][4], 0.5f + 0.2f * 3.0f);
    EXPECT_EQ(hull.y_control[1][4], 0.1f * 3.0f);
    EXPECT_EQ(hull.design_changed, 1);
}

struct RangeCase {
    int first, last;          // before
    int new_first, new_last;  // after inserting at x = 2.5, index 3
};

TEST(InsertSection, LineRangesFollowTheirSections) {
    const RangeCase cases[] = {
        {0, 4, 0, 5},  // through the new section
        {0, 2, 0, 2},  // ends just forward of it: does not reach it
        {3, 4, 4, 5},  // started at the old section 3, now at 4
        {1, 3, 1, 4},  // ends at the section just aft of it: runs through it
        {4, 4, 5, 5},  // aft of it altogether
    };
    for (const RangeCase& c : cases) {
        make_sections();
        hull.first_section[2] = int16_t(c.first);
        hull.last_section[2] = int16_t(c.last);
        ASSERT_EQ(insert_section(2.5f).outcome, SectionInsert::inserted);
        EXPECT_EQ(hull.first_section[2], c.new_first) << c.first << ".." << c.last;
        EXPECT_EQ(hull.last_section[2], c.new_last) << c.first << ".." << c.last;
    }
}

TEST(InsertSection, ALineLeftWithOneSectionToFitIsNotFilledFromStaleValues) {
    make_sections();
    hull.first_section[1] = 2;
    hull.last_section[1] = 3;
    hull.ignore_section[3] = 1;
    hull.y_offset[1][SCRATCH_SLOT] = 99.0f;  // what an earlier use left there
    const std::string before = write_hull_text();
    const SectionInsertResult r = insert_section(2.5f);
    EXPECT_EQ(r.outcome, SectionInsert::not_interpolated);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(hull.section_count, 5);
    EXPECT_EQ(write_hull_text(), before);
}

}  // namespace
