// Hulls with known hydrostatics, built in memory, and the floating conditions the tests set.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "geometry/degrees.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"

// Units 0 (metres and kilograms), so rho is 1025.
inline void reset_for_hydrostatics() {
    reset_hull_for_tests();
    reset_hull_statics();
    settings.units = 0;
}

inline void empty_hull(int lines, int sections, float length) {
    reset_for_hydrostatics();
    hull.line_count = int16_t(lines);
    hull.total_line_count = int16_t(lines);
    hull.section_count = int16_t(sections);
    ASSERT_EQ(allocate_hull_arrays(lines), 1);
    for (int k = 0; k < sections; ++k) hull.section_x[k] = length * float(k) / float(sections - 1);
    for (int l = 0; l < lines; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = int16_t(sections - 1);
        for (int k = 0; k < sections; ++k) {
            hull.y_control[l][k] = 0.0f;
            hull.z_control[l][k] = l == 0 ? 0.0f : 1.0f;  // straight curves
        }
    }
    hull.stem_line = int16_t(lines - 1);
}

// A box barge from x = 0 to x = length: sheer (line 0) and bilge corner (line 1) both at half
// breadth b, at depths 0 and depth, straight sides and a flat bottom closed by the bottom chord.
// The stem half-breadth is b, so the bow is a flat face at section 0.
inline void box_hull(float b, float depth, float length, int sections = 11) {
    empty_hull(2, sections, length);
    for (int k = 0; k < sections; ++k) {
        hull.y_offset[0][k] = b, hull.z_offset[0][k] = 0.0f;
        hull.y_offset[1][k] = b, hull.z_offset[1][k] = depth;
    }
    // At section 0 the half-breadth column holds each line's overhang ahead of it: none.
    hull.y_offset[0][0] = 0.0f;
    hull.y_offset[1][0] = 0.0f;
    update_transom();
}

// The box with its stem raked: the sheer's forward end lies 'rake' ahead of section 0, the stem
// running straight down to the bottom at section 0.
inline void raked_box_hull(float b, float depth, float length, float rake, int sections = 11) {
    box_hull(b, depth, length, sections);
    hull.y_offset[0][0] = rake;
    update_transom();
}

// A V-section prism between sections 1 and the last: sheer at (b, 0), keel on the centreline at
// 'depth', straight sides. No line reaches section 0, so the hull has no stem.
inline void v_prism_hull(float b, float depth, float length, int sections = 11) {
    empty_hull(2, sections, length);
    for (int l = 0; l < 2; ++l) hull.first_section[l] = 1;
    for (int k = 0; k < sections; ++k) {
        hull.y_offset[0][k] = b, hull.z_offset[0][k] = 0.0f;
        hull.y_offset[1][k] = 0.0f, hull.z_offset[1][k] = depth;
    }
    hull.stem_line = 0;
    update_transom();
}

inline void load_example(const std::string& name) {
    reset_for_hydrostatics();
    const HullFileResult r = load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name);
    ASSERT_TRUE(r.ok) << name << ": " << r.message;
}

inline void set_heel(float degrees) {
    float_condition.heel = degrees;
    float_condition.sin_heel = float(degree_sine(degrees));
    float_condition.cos_heel = float(degree_cosine(degrees));
}

inline void set_pitch(float degrees) {
    float_condition.pitch = degrees;
    float_condition.tan_pitch = float(std::tan(degrees * DEGREES_TO_RADIANS));
}

// Relative closeness for the reduced-precision results.
inline ::testing::AssertionResult near_relative(double actual, double expected, double tolerance) {
    const double error = std::fabs(actual - expected);
    if (error <= tolerance * std::fabs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by " << error / std::fabs(expected)
                                         << " relative (tolerance " << tolerance << ")";
}
