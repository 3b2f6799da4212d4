// Speed of balancing with tanks: the largest section count with four tanks filling the line table.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/largest_design.h"
#include "editing/line_copy.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "tanks/tank_table.h"

namespace {

// The largest design keeps every other line (16), so that four tanks of four lines take the line
// table to its 32; the tanks run along the hull one after another: two part-full liquid tanks,
// one of fixed volume and one open to the sea.
void make_design_with_tanks() {
    bench_design::make_largest_design();
    constexpr int kept = bench_design::LINES / 2;
    for (int l = 0; l < kept; ++l) copy_line(l, 2 * l, 0.0f);
    hull.line_count = hull.total_line_count = kept;
    hull.stem_line = kept - 1;
    update_transom();
    const int ranges[4][2] = {{2, 15}, {16, 30}, {31, 45}, {46, 57}};
    for (const auto& r : ranges)
        if (add_tank_lines(r[0], r[1], 4) != TankAdd::added) std::abort();
    TankRecord* t = hull.tanks.records.data();
    t[0].fill = 50.0f;
    t[1].fill = 30.0f;
    t[1].specific_gravity = 0.84f;
    t[2].kind = 1;
    t[2].fill = 0.5f * t[2].capacity;
    t[3].kind = 0;
}

FloatCondition balancing_start() {
    make_design_with_tanks();
    reset_float_condition();
    const HullStatics s = evaluate_statics(0.3f);
    float_condition.displacement = 0.8f * s.buoyant_mass;
    float_condition.lcg = s.lcb + 0.02f * section_span();
    float_condition.sinkage = 0.3f;
    float_condition.heel = 5.0f;
    float_condition.sin_heel = float(std::sin(5.0 * 0.01745329));
    float_condition.cos_heel = float(std::cos(5.0 * 0.01745329));
    return float_condition;
}

void BM_BalanceHullWithFourTanks(benchmark::State& state) {
    const FloatCondition start = balancing_start();
    int passes = 0;
    for (auto _ : state) {
        float_condition = start;
        passes = balance_hull(true, nullptr).passes;
    }
    state.counters["passes"] = passes;
}

void BM_EvaluateStaticsWithFourTanks(benchmark::State& state) {
    const FloatCondition start = balancing_start();
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_statics(start.sinkage).volume);
}

}  // namespace

BENCHMARK(BM_BalanceHullWithFourTanks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EvaluateStaticsWithFourTanks)->Unit(benchmark::kMicrosecond);
