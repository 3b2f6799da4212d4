// The tick interval of the scale bar: the preferred steps of each power of ten, worked by hand
// from the rule (1.5 times the length, its power of ten, the step for the ratio), and the bar's
// ticks on a window.
#include <gtest/gtest.h>

#include <vector>

#include "views/point_recorder.h"
#include "views/project_point.h"
#include "views/scale_bar.h"
#include "views/drawing_context.h"

namespace {

struct IntervalCase {
    float length;
    float interval;
};

// t = 1.5 L, p = 10^trunc(log10 t) (one power less below 1), r = t / p.
const IntervalCase INTERVALS[] = {
    {0.0f, 1.0f},      // not positive
    {-5.0f, 1.0f},     // not positive
    {0.05f, 0.01f},    // t 0.075: p 0.01, r 7.5, and below a power of 1 the step is the power itself
    {0.5f, 0.1f},      // t 0.75: p 0.1
    {1.0f, 1.0f},      // t 1.5: p 1, whole units only
    {6.0f, 1.0f},      // t 9: p 1
    {7.0f, 2.0f},      // t 10.5: p 10, r 1.05: 0.15 needs p above 10, so 0.2
    {15.0f, 3.0f},     // t 22.5: r 2.25
    {25.0f, 4.0f},     // t 37.5: r 3.75
    {30.0f, 5.0f},     // t 45: r 4.5
    {38.0f, 6.0f},     // t 57: r 5.7
    {50.0f, 8.0f},     // t 75: r 7.5
    {60.0f, 10.0f},    // t 90: r 9
    {80.0f, 15.0f},    // t 120: p 100, r 1.2
    {150.0f, 30.0f},   // t 225: r 2.25
    {1000.0f, 150.0f}, // t 1500: p 1000, r 1.5
};

TEST(NiceInterval, PreferredStepsOfEachPowerOfTen) {
    for (const IntervalCase& c : INTERVALS) EXPECT_FLOAT_EQ(nice_interval(c.length), c.interval) << c.length;
}

// The trawler's elevation window is 38.88 units wide: the bar is 0.375 of it (14.58), its interval
// 3, and it runs while the tick stays below 14.58 + 1.5: ticks at 0, 3, ... 15, from 6 % in.
TEST(ScaleBar, TicksEveryIntervalFromTheLeftOfTheWindow) {
    PointRecorder recorder;
    set_point_target(&recorder);
    reset_drawing_context();
    draw_scale_bar(40.0f, 1.12f, 10.0f, -10.0f);
    set_point_target(nullptr);
    std::vector<float> ticks;
    for (std::size_t k = 0; k + 1 < recorder.entries.size(); ++k) {
        const auto& a = recorder.entries[k];
        const auto& b = recorder.entries[k + 1];
        if (!a.pen_up && !b.pen_up && a.u == b.u && a.v != b.v) ticks.push_back(a.u);
    }
    const float w = 0.94f * 40.0f + 0.06f * 1.12f;
    ASSERT_EQ(ticks.size(), 6u);
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], w - 3.0f * float(k), 1e-4f) << k;
}

}  // namespace
