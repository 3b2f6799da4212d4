// Lines interpolated again with the same knots take the points kept from the first time; any knot,
// end condition or point count changed gets them worked afresh, and a kept line still fails as a
// spline does when the registry has no room for a spline's work space.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/far_memory.h"
#include "geometry/geometry_message.h"
#include "geometry/hull_builder.h"
#include "geometry/line_interpolation.h"

namespace {

struct Points {
    InterpolatedLine line;
    std::vector<uint32_t> bits;
};

// The line's points without tangents (through the memo) or with them (worked out every time).
Points interpolated(int p, bool with_tangents) {
    InterpolationRequest r;
    r.line = 0, r.first = 0, r.last = hull.section_count - 1;
    r.y_row = hull.y_offset[0], r.z_row = hull.z_offset[0];
    r.points_between = p;
    const int capacity = interpolation_capacity(7);  // the same for every p: p alone must tell them apart
    std::vector<float> x(std::size_t(capacity), -9.0f), y(x), z(x), tx(x), ty(x), tz(x);
    Points out;
    out.line = with_tangents
                   ? interpolate_line(r, x.data(), y.data(), z.data(), capacity, tx.data(), ty.data(), tz.data())
                   : interpolate_line(r, x.data(), y.data(), z.data(), capacity, nullptr, nullptr, nullptr);
    for (int i = 0; i < out.line.count; ++i)
        for (float f : {x[std::size_t(i)], y[std::size_t(i)], z[std::size_t(i)]})
            out.bits.push_back(std::bit_cast<uint32_t>(f));
    out.bits.push_back(uint32_t(out.line.used_first)), out.bits.push_back(uint32_t(out.line.used_last));
    out.bits.push_back(uint32_t(out.line.second_section)), out.bits.push_back(out.line.stem_treated);
    return out;
}

void make_curved_hull() {
    make_hull(2, 6);
    for (int k = 0; k < 6; ++k) {
        hull.section_x[k] = float(k) * 1.5f;
        set_point(0, k, 0.3f + 0.2f * float(k) - 0.03f * float(k * k), 0.1f * float(k));
        set_point(1, k, 1.0f + 0.1f * float(k), 1.0f);
    }
}

TEST(LineInterpolationMemo, KeptPointsAreThoseOfTheSameKnotsOnly) {
    make_curved_hull();
    const Points first = interpolated(3, false);
    ASSERT_GT(first.line.count, 10);
    EXPECT_EQ(interpolated(3, false).bits, first.bits) << "kept";
    EXPECT_EQ(interpolated(3, true).bits, first.bits) << "worked out";
    struct Change {
        const char* name;
        void (*apply)();
    };
    const Change changes[] = {
        {"a half-breadth",
         [] { hull.y_offset[0][3] = std::bit_cast<float>(std::bit_cast<uint32_t>(hull.y_offset[0][3]) + 256); }},
        {"a height", [] { hull.z_offset[0][2] += 0.25f; }},
        {"a section's place", [] { hull.section_x[4] += 0.125f; }},
        {"the end condition", [] { hull.y_offset[0][END_CONDITION_SLOT] = 0.5f; }},
    };
    for (const Change& c : changes) {
        make_curved_hull();
        interpolated(3, false);  // the unchanged line kept
        c.apply();
        const Points got = interpolated(3, false);
        EXPECT_EQ(got.bits, interpolated(3, true).bits) << c.name;
        EXPECT_NE(got.bits, first.bits) << c.name << " changes the points";
    }
    make_curved_hull();
    EXPECT_NE(interpolated(2, false).bits, first.bits) << "another count of points between sections";
}

TEST(LineInterpolationMemo, AKeptLineStillNeedsRoomForASpline) {
    make_curved_hull();
    ASSERT_GT(interpolated(3, false).line.count, 0);
    std::vector<std::string> shown;
    set_geometry_message_seam([&](const std::string& m) { shown.push_back(m); });
    set_memory_budget(memory_usage().bytes_in_use + 64);
    const Points without_room = interpolated(3, false);
    set_geometry_message_seam(nullptr);
    set_memory_budget(DEFAULT_MEMORY_BUDGET);
    EXPECT_EQ(without_room.line.count, 0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Heap overflow in spline routine");
}

}  // namespace
