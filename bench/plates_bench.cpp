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

void BM_RolloutLongestPair(benchmark::State& state) {
    bench_design::make_largest_design();
    reset_plate_settings();
    plate_settings.plate_line = int16_t(longest_pair());
    evaluate_rulings();
    for (auto _ : state) benchmark::DoNotOptimize(develop_plate(plate_settings.plate_line).area);
}
BENCHMARK(BM_RolloutLongestPair)->Unit(benchmark::kMicrosecond);

}  // namespace
