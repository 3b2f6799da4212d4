// Copying line rows and inserting hull lines: the rows that move, the stem line and the tank
// table that follow them, and the section curves a line cut in between keeps.
#include "editing/line_insert.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing/line_copy.h"
#include "geometry/hull_builder.h"
#include "geometry/section_curve.h"

namespace {

LineArray* const arrays[] = {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control};

// Four hull lines over five sections, then a tank of two lines; the stem on the keel (line 3).
void make_hull_with_tank() {
    make_hull(6, 5);
    hull.line_count = 4;
    hull.stem_line = 3;
    hull.tanks.count = 1;
    hull.tanks.first_line[0] = 4;
    hull.tanks.first_line[1] = 6;
    for (int l = 0; l < 6; ++l)
        for (int s = 0; s < 5; ++s) {
            hull.section_x[s] = float(s);
            set_point(l, s, 2.0f - 0.5f * float(l) + 0.01f * float(s), -1.0f + 0.6f * float(l), 0.0f,
                      l == 0 ? 0.0f : 1.0f);
        }
}

// What a design file needs to read back: the design as written must read again, unchanged.
void expect_design_reads_back() {
    const std::string text = write_hull_text();
    const HullFileResult r = read_hull_text(text);
    ASSERT_TRUE(r.ok) << r.message << "\n" << text;
    EXPECT_EQ(write_hull_text(), text);
}

TEST(CopyLine, EveryQuantityAndEveryEndConditionGoesAndDyOnlyAtTheSections) {
    make_hull(3, 4);
    for (LineArray* a : arrays)
        for (int s = 0; s < SECTION_SLOTS; ++s) (*a)[1][s] = 0.25f * float(s) + float(a - &hull.y_offset);
    hull.first_section[1] = 1;
    hull.last_section[1] = 2;
    hull.stem_radius[1] = 0.3f;
    copy_line(2, 1, 0.5f);
    for (int s = 0; s < SECTION_SLOTS; ++s) {
        const float dy = s < hull.section_count ? 0.5f : 0.0f;
        EXPECT_EQ(hull.y_offset[2][s], hull.y_offset[1][s] + dy) << s;
        for (LineArray* a : {&hull.z_offset, &hull.y_control, &hull.z_control}) EXPECT_EQ((*a)[2][s], (*a)[1][s]) << s;
    }
    // Each of the eight end conditions, the ones a line moved by Insert or Remove must keep.
    for (LineArray* a : arrays)
        for (int s : {START_CONDITION_SLOT, END_CONDITION_SLOT}) EXPECT_NE((*a)[2][s], 0.0f);
    EXPECT_EQ(hull.first_section[2], 1);
    EXPECT_EQ(hull.last_section[2], 2);
    EXPECT_EQ(hull.stem_radius[2], 0.3f);
    EXPECT_EQ(hull.design_changed, 1);
}

TEST(InsertLine, TypedNumbersOutsideTheHullLinesOrTheirSectionsAreRefused) {
    make_hull_with_tank();
    hull.first_section[2] = 1;  // line 3 from section 1 to 3
    hull.last_section[2] = 3;
    using P = InsertPlace;
    const struct {
        LineInsert request;
        const char* refusal;  // the message's first line; nullptr when accepted
    } cases[] = {
        {{0, 0, 4, P::at_this_line}, LINE_NUMBER_OUT_OF_RANGE},
        {{1, 0, 4, P::at_this_line}, nullptr},
        {{4, 0, 4, P::at_this_line}, nullptr},              // a copy of the keel
        {{5, 0, 4, P::at_this_line}, LINE_NUMBER_OUT_OF_RANGE},  // a tank's line
        {{1, 0, 4, P::between}, LINE_NUMBER_OUT_OF_RANGE},  // no line above line 1
        {{2, 0, 4, P::between}, nullptr},
        {{4, 0, 4, P::between}, nullptr},
        {{5, 0, 4, P::between}, LINE_NUMBER_OUT_OF_RANGE},  // between the keel and the tank
        {{7, 0, 4, P::between}, LINE_NUMBER_OUT_OF_RANGE},
        {{2, -1, 4, P::between}, SECTION_OUT_OF_RANGE},
        {{2, 0, 5, P::between}, SECTION_OUT_OF_RANGE},
        {{2, 3, 2, P::between}, SECTION_OUT_OF_RANGE},
        {{2, 2, 2, P::between}, nullptr},
        {{3, 0, 3, P::between}, SECTION_OUT_OF_RANGE},  // line 3 has no point at section 0
        {{3, 1, 3, P::between}, nullptr},
        {{3, 1, 4, P::between}, SECTION_OUT_OF_RANGE},
        {{3, -7, 99, P::at_this_line}, nullptr},  // a copy takes the line's own sections
    };
    for (const auto& c : cases) {
        const std::string refusal = insert_line_refusal(c.request);
        const std::string label = std::to_string(c.request.number) + " " + std::to_string(c.request.start) + ".." +
                                  std::to_string(c.request.end) + " " + std::to_string(int(c.request.place));
        if (!c.refusal) EXPECT_EQ(refusal, "") << label;
        else EXPECT_EQ(refusal.substr(0, refusal.find('\n')), c.refusal) << label;
    }
}

TEST(InsertLine, AThirtyThirdLineIsRefused) {
    make_hull(32, 3);
    EXPECT_EQ(insert_line_refusal({1, 0, 2, InsertPlace::at_this_line}), LINE_TABLE_FULL);
    make_hull(31, 3);
    EXPECT_EQ(insert_line_refusal({1, 0, 2, InsertPlace::at_this_line}), "");
}

TEST(InsertLine, AtThisLineForLineOneMakesTwoLinesAMillionthApart) {
    make_hull_with_tank();
    const std::vector<float> top(hull.y_offset[0], hull.y_offset[0] + 5);
    const std::vector<float> second(hull.z_offset[1], hull.z_offset[1] + 5);
    ASSERT_EQ(insert_line({1, 0, 4, InsertPlace::at_this_line}), 1);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(hull.y_offset[0][s], top[s]) << s;
        EXPECT_EQ(hull.y_offset[1][s], top[s] + 0.000001f) << s;
        EXPECT_NE(hull.y_offset[1][s], hull.y_offset[0][s]) << s;
        EXPECT_EQ(hull.z_offset[1][s], hull.z_offset[0][s]) << s;
        EXPECT_EQ(hull.z_offset[2][s], second[s]) << s;  // the old line 2 is now line 3
    }
    EXPECT_EQ(hull.line_count, 5);
    EXPECT_EQ(hull.total_line_count, 7);
    EXPECT_EQ(hull.stem_line, 4);
}

TEST(InsertLine, AtThisLineKeepsACopyOfALargeHalfBreadthApart) {
    make_hull(3, 2);
    set_point(1, 0, 40.0f, 1.0f);
    set_point(1, 1, 20.0f, 1.0f);
    ASSERT_EQ(40.0f + 0.000001f, 40.0f);  // the millionth alone is lost in the rounding
    ASSERT_EQ(insert_line({2, 0, 1, InsertPlace::at_this_line}), 1);
    EXPECT_GT(hull.y_offset[2][0], 40.0f);
    EXPECT_LT(hull.y_offset[2][0], 40.00001f);
    EXPECT_EQ(hull.y_offset[2][1], 20.0f + 0.000001f);
    EXPECT_EQ(hull.y_offset[1][0], 40.0f);
}

// The tank's rows move down with the lines and the table keeps line_count as its first entry,
// so the design reads back from its file.
TEST(InsertLine, TheTankTableFollowsTheHullLines) {
    for (InsertPlace place : {InsertPlace::at_this_line, InsertPlace::between}) {
        make_hull_with_tank();
        const std::vector<float> tank_line(hull.y_offset[4], hull.y_offset[4] + 5);
        ASSERT_EQ(insert_line({4, 0, 4, place}), 1);
        EXPECT_EQ(hull.line_count, 5);
        EXPECT_EQ(hull.tanks.first_line[0], hull.line_count);
        EXPECT_EQ(hull.tanks.first_line[1], hull.total_line_count);
        for (int s = 0; s < 5; ++s) EXPECT_NEAR(hull.y_offset[5][s], tank_line[s], 2e-6f) << s;
        expect_design_reads_back();
    }
}

TEST(InsertLine, BetweenOnAStraightPieceTakesTheChordsMiddleAndBothHalvesStayStraight) {
    make_hull(3, 2);
    set_point(0, 1, 2.0f, -1.0f, 0.0f, 0.0f);
    set_point(1, 1, 1.5f, 0.5f);
    set_point(2, 1, 0.0f, 1.0f, 0.2f, 0.3f);
    const SectionCurve below = line_curve_at_section(1, 2);
    ASSERT_EQ(insert_line({2, 0, 1, InsertPlace::between}), 1);
    EXPECT_NEAR(hull.y_offset[1][1], 1.75f, 1e-4f);
    EXPECT_NEAR(hull.z_offset[1][1], -0.25f, 1e-4f);
    for (int line : {1, 2}) {
        EXPECT_EQ(hull.y_control[line][1], 0.0f) << line;
        EXPECT_EQ(hull.z_control[line][1], 1.0f) << line;
    }
    EXPECT_EQ(hull.y_offset[2][1], 1.5f);
    EXPECT_EQ(hull.z_offset[2][1], 0.5f);
    // The curve below the old line is the same curve.
    const SectionCurve after = line_curve_at_section(1, 3);
    EXPECT_EQ(after.ay1, below.ay1);
    EXPECT_EQ(after.az1, below.az1);
    EXPECT_EQ(hull.stem_line, 3);
}

// Deck edge, a rounded bilge and the keel, the curve below the bilge bent too: the new line cuts
// the bilge curve, and the section drawn before and after is one curve.
TEST(InsertLine, BetweenOnACurvedPieceKeepsTheSectionCurve) {
    make_hull(3, 3);
    for (int s = 0; s < 3; ++s) hull.section_x[s] = float(s);
    set_point(0, 1, 2.0f, -1.0f, 0.0f, 0.0f);
    set_point(1, 1, 1.8f, 0.6f, 0.3f, 0.4f);
    set_point(2, 1, 0.0f, 1.0f, -0.2f, 0.7f);
    std::vector<Point2> bilge, keel;
    for (int i = 0; i <= 10; ++i) {
        bilge.push_back(curve_point(1, 1, 0.1f * float(i)));
        keel.push_back(curve_point(1, 2, 0.1f * float(i)));
    }
    ASSERT_EQ(insert_line({2, 1, 1, InsertPlace::between}), 1);
    EXPECT_EQ(hull.first_section[1], 1);
    EXPECT_EQ(hull.last_section[1], 1);
    // The new line 2 holds the upper half (s from 0.5 to 1), the old line, now 3, the lower.
    for (int i = 0; i <= 5; ++i) {
        const Point2 lower = curve_point(1, 2, 0.2f * float(i));
        const Point2 upper = curve_point(1, 1, 0.2f * float(i));
        EXPECT_NEAR(lower.y, bilge[i].y, 1e-4f) << i;
        EXPECT_NEAR(lower.z, bilge[i].z, 1e-4f) << i;
        EXPECT_NEAR(upper.y, bilge[i + 5].y, 1e-4f) << i;
        EXPECT_NEAR(upper.z, bilge[i + 5].z, 1e-4f) << i;
    }
    for (int i = 0; i <= 10; ++i) {
        const Point2 now = curve_point(1, 3, 0.1f * float(i));
        EXPECT_NEAR(now.y, keel[i].y, 1e-4f) << i;
        EXPECT_NEAR(now.z, keel[i].z, 1e-4f) << i;
    }
    // Outside its sections the new line has no point, and the sections there keep their curves.
    EXPECT_FALSE(line_exists_at(1, 0));
    EXPECT_EQ(hull.y_control[2][0], 0.0f);
    EXPECT_EQ(hull.z_control[2][0], 1.0f);
}

}  // namespace
