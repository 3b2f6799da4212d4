// Speed of plate development on the largest design: Evaluate of its longest pair (goal: under
// 200 ms) and the rollout of the rulings found.
#include <benchmark/benchmark.h>

#include "plates/evaluate_rulings.h"
#include "plates/plate_chains.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"
#include "largest_design.h"

namespace {

// The pair whose search is the largest: the most high-chain points times low-chain points, among
// the pairs whose chains fit.
int longest_pair() {
    int best = 1;
    long best_work = -1;
    for (int pair = 1; pair < hull.line_count; ++pair) {
        const PlateChains p = build_plate_chains(pair, plate_settings.end_curve_points);
        const long work = long(p.high.length) * long(p.low.length);
        if (p.status == ChainStatus::ok && work > best_work) best = pair, best_work = work;
    }
    return best;
}

void BM_EvaluateLongestPair(benchmark::State& state) {
    bench_design::make_largest_design();
    reset_plate_settings();
    plate_settings.plate_line = int16_t(longest_pair());
    const PlateChains p = build_plate_chains(plate_settings.plate_line, plate_settings.end_curve_points);
    state.counters["high_points"] = p.high.length;
    state.counters["low_points"] = p.low.length;
    int count = 0;
    for (auto _ : state) {
        const EvaluationOutcome out = evaluate_rulings();
        if (out.status != EvaluateStatus::done) state.SkipWithError("the pair did not evaluate");
        count = out.count;
    }
    state.counters["rulings"] = count;
}
BENCHMARK(BM_EvaluateLongestPair)->Unit(benchmark::kMillisecond);

// Every pair of the largest design reaches the ruling limit before its search ends (its nearly
// cylindrical middle body gives many sign changes). The whole search, every low point against
// every high point, is measured on a plate of the same length that stays under the limit: a
// transverse cylinder over 60 sections, one ruling per low point.
void make_long_cylinder() {
    reset_hull_for_tests();
    hull.line_count = hull.total_line_count = 2;
    hull.section_count = MAX_SECTIONS;
    allocate_hull_arrays(2);
    settings.points_between_sections = 7;
    for (int k = 0; k < MAX_SECTIONS; ++k) {
        const float x = 0.5f * float(k), h = 0.002f * x * x;
        hull.section_x[k] = x;
        hull.y_offset[0][k] = 1.0f, hull.z_offset[0][k] = h - 1.0f, hull.z_control[0][k] = 0.0f;
        hull.y_offset[1][k] = 0.0f, hull.z_offset[1][k] = h, hull.z_control[1][k] = 1.0f;
    }
    for (int l = 0; l < 2; ++l) hull.first_section[l] = 1, hull.last_section[l] = MAX_SECTIONS - 1;
    hull.stem_line = 1;
}

void BM_EvaluateWholeSearch(benchmark::State& state) {
    make_long_cylinder();
    reset_plate_settings();
    const PlateChains p = build_plate_chains(1, plate_settings.end_curve_points);
    state.counters["high_points"] = p.high.length;
    state.counters["low_points"] = p.low.length;
    EvaluationOutcome out;
    for (auto _ : state) out = evaluate_rulings();
    if (out.limit_exceeded || out.status != EvaluateStatus::done) state.SkipWithError("the search did not run whole");
    state.counters["rulings"] = out.count;
}
BENCHMARK(BM_EvaluateWholeSearch)->Unit(benchmark::kMillisecond);

void BM_RolloutLongestPair(benchmark::State& state) {
    bench_design::make_largest_design();
    reset_plate_settings();
    plate_settings.plate_line = int16_t(longest_pair());
    evaluate_rulings();
    for (auto _ : state) benchmark::DoNotOptimize(develop_plate(plate_settings.plate_line).area);
}
BENCHMARK(BM_RolloutLongestPair)->Unit(benchmark::kMicrosecond);

}  // namespace
