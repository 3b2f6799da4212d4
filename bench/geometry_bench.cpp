// Speed of the hull geometry on the largest design: section-curve walks and line traces.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "views/project_point.h"
#include "largest_design.h"

namespace {

using bench_design::LINES;
using bench_design::SECTIONS;
using bench_design::make_largest_design;

// Takes the traced points in place of a drawing and counts them; DoNotOptimize keeps the
// coordinates from being thrown away, and pen_up does no work.
class CountingTarget : public PointTarget {
public:
    void pen_up() override {}
    void draw(float u, float v) override {
        benchmark::DoNotOptimize(u + v);
        ++points;
    }
    long points = 0;
};

void BM_SectionCurveWalk(benchmark::State& state) {
    make_largest_design();
    long curves = 0;
    for (auto _ : state) {
        for (int j = 0; j < SECTIONS; ++j) {
            // Each section starts with a fresh TangentCarry; within a section, the tangent from
            // each line gap is passed on to the next gap.
            TangentCarry carry;
            for (int i = 1; i < LINES; ++i) {
                const SectionCurve c = section_curve(j, i, carry);
                carry = carry_tangent(c, carry);
                benchmark::DoNotOptimize(c);
                ++curves;
            }
        }
    }
    // kIsRate divides the count by the elapsed time, giving curves per second; with kInvert added
    // it gives the time per curve.
    state.counters["curves"] = benchmark::Counter(double(curves), benchmark::Counter::kIsRate);
    state.counters["per_curve"] =
        benchmark::Counter(double(curves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SectionCurveWalk);

void BM_TraceEveryLine(benchmark::State& state) {
    make_largest_design();
    CountingTarget target;
    // trace_line hands its points to the installed target; the target is cleared afterwards so
    // that this local object is not left installed.
    set_point_target(&target);
    for (auto _ : state)
        for (int l = 0; l < LINES; ++l) trace_line(l, 1.0f, 1.0f, PLAN, 0, 99, 99, nullptr, nullptr, nullptr, true);
    set_point_target(nullptr);
    state.counters["points"] = benchmark::Counter(double(target.points), benchmark::Counter::kIsRate);
    state.counters["per_point"] =
        benchmark::Counter(double(target.points), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TraceEveryLine);

void BM_RefreshHull(benchmark::State& state) {
    // The design is built once, outside the timed loop, so only refresh_hull is measured.
    make_largest_design();
    for (auto _ : state) refresh_hull();
}
BENCHMARK(BM_RefreshHull);

}  // namespace
