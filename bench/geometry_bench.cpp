// Speed of the hull geometry on the largest design: section-curve walks and line traces.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "geometry/line_trace.h"
#include "geometry/section_curve.h"
#include "views/project_point.h"

namespace {

constexpr int LINES = MAX_LINES;
constexpr int SECTIONS = MAX_SECTIONS;

// 60 sections, 32 lines, 7 points between sections: a round-bilge hull with a raked, curved
// transom and rounded stem ends on the upper lines.
void make_largest_design() {
    reset_hull_for_tests();
    hull.line_count = hull.total_line_count = LINES;
    hull.section_count = SECTIONS;
    allocate_hull_arrays(LINES);
    settings.points_between_sections = 7;
    for (int k = 0; k < SECTIONS; ++k) hull.section_x[k] = 0.5f * k;
    for (int l = 0; l < LINES; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = SECTIONS - 1;
        const double g = double(l) / (LINES - 1);  // 0 at the sheer, 1 at the keel
        for (int k = 0; k < SECTIONS; ++k) {
            const double f = double(k) / (SECTIONS - 1);
            const double beam = 3.0 * std::sin(3.14159 * (0.15 + 0.75 * f));
            hull.y_offset[l][k] = float(k == 0 ? 1.5 * (1.0 - g) : beam * std::cos(1.5 * g) + 0.05);
            hull.z_offset[l][k] = float(-1.0 + 2.5 * g * (0.6 + 0.4 * std::sin(3.14159 * f)));
            hull.y_control[l][k] = 0.0f;
            hull.z_control[l][k] = l == 0 ? 0.0f : 0.4f;
        }
        hull.stem_radius[l] = l < 8 ? 0.2f : 0.0f;
    }
    hull.stem_line = LINES - 1;
    hull.transom_angle = 15.0f;
    hull.transom_height = 0.5f;
    hull.transom_radius = 6.0f;
    update_transom();
}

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
            TangentCarry carry;
            for (int i = 1; i < LINES; ++i) {
                const SectionCurve c = section_curve(j, i, carry);
                carry = carry_tangent(c, carry);
                benchmark::DoNotOptimize(c);
                ++curves;
            }
        }
    }
    state.counters["curves"] = benchmark::Counter(double(curves), benchmark::Counter::kIsRate);
    state.counters["per_curve"] =
        benchmark::Counter(double(curves), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SectionCurveWalk);

void BM_TraceEveryLine(benchmark::State& state) {
    make_largest_design();
    CountingTarget target;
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
    make_largest_design();
    for (auto _ : state) refresh_hull();
}
BENCHMARK(BM_RefreshHull);

}  // namespace
