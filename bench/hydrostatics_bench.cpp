// Speed of the hydrostatics: statics, heel, wetted surface and balancing, largest design and examples.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/wetted_surface.h"

namespace {

// 60 sections, 32 lines: a round-bilge hull 29.5 long, its sections elliptic arcs from the sheer
// at depth -1 to the keel at up to 1.5 (depth grows downward), each line gap a straight curve (a
// 32-line girth is fine enough to need no rounding, and rounded curves carried through 32 lines
// of a made-up shape run away), a raked stem ending at the keel at section 0.
void make_largest_design() {
    reset_hull_for_tests();
    settings.units = 1;
    hull.line_count = hull.total_line_count = MAX_LINES;
    hull.section_count = MAX_SECTIONS;
    allocate_hull_arrays(MAX_LINES);
    for (int k = 0; k < MAX_SECTIONS; ++k) hull.section_x[k] = 0.5f * k;
    for (int l = 0; l < MAX_LINES; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = MAX_SECTIONS - 1;
        const double angle = 1.5707963 * l / (MAX_LINES - 1);  // 0 at the sheer, a right angle at the keel
        for (int k = 0; k < MAX_SECTIONS; ++k) {
            const double f = double(k) / (MAX_SECTIONS - 1);
            const double beam = 3.0 * std::sin(3.14159 * (0.15 + 0.75 * f));
            const double draught = 1.0 + 1.5 * (0.6 + 0.4 * std::sin(3.14159 * f));
            hull.y_offset[l][k] = float(k == 0 ? 1.5 * std::cos(angle) : beam * std::cos(angle));
            hull.z_offset[l][k] = float(-1.0 + draught * std::sin(angle));
            hull.y_control[l][k] = 0.0f;
            hull.z_control[l][k] = l == 0 ? 0.0f : 1.0f;
        }
    }
    hull.stem_line = MAX_LINES - 1;
    update_transom();
}

void load_example(const std::string& name) {
    reset_hull_for_tests();
    if (!load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name).ok) std::abort();
}

// A condition to balance from: the hull lighter than at the evaluated waterline, its centre of
// mass aft of the centre of buoyancy, heeled a little.
FloatCondition balancing_start(const char* hull_name) {
    if (std::string(hull_name) == "largest") make_largest_design();
    else load_example(hull_name);
    float_condition.heel = 0.0f;
    float_condition.sin_heel = 0.0f;
    float_condition.cos_heel = 1.0f;
    const float sinkage = std::string(hull_name) == "largest" ? 0.3f : float_condition.sinkage + 0.3f;
    const HullStatics s = evaluate_statics(sinkage);
    float_condition.displacement = 0.8f * s.buoyant_mass;
    float_condition.lcg = s.lcb + 0.02f * (hull.section_x[hull.section_count - 1] - hull.section_x[0]);
    float_condition.sinkage = sinkage;
    float_condition.tan_pitch = float_condition.pitch = 0.0f;
    float_condition.heel = 5.0f;
    float_condition.sin_heel = float(std::sin(5.0 * 0.01745329));
    float_condition.cos_heel = float(std::cos(5.0 * 0.01745329));
    return float_condition;
}

void BM_EvaluateStatics(benchmark::State& state, const char* hull_name) {
    const FloatCondition start = balancing_start(hull_name);
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_statics(start.sinkage).volume);
}

// The parts of a balance: measuring the hull once, then one statics pass on the measured hull.
void BM_PrepareStations(benchmark::State& state, const char* hull_name) {
    balancing_start(hull_name);
    for (auto _ : state) benchmark::DoNotOptimize(measured_hull().main.size());
}

// One statics pass at a heel measured beforehand, as balancing repeats it.
void BM_StaticsPass(benchmark::State& state, const char* hull_name) {
    const FloatCondition start = balancing_start(hull_name);
    const HullStations stations = prepare_hull_stations();
    HullHeel heel;
    measure_heel(stations, start.sin_heel, start.cos_heel, heel);
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_statics(stations, heel, start.sinkage).volume);
}

void BM_EvaluateHeel(benchmark::State& state, const char* hull_name) {
    balancing_start(hull_name);
    const HullStatics s = evaluate_statics(float_condition.sinkage);
    for (auto _ : state) benchmark::DoNotOptimize(evaluate_heel(s).righting_moment);
}

void BM_WettedSurface(benchmark::State& state, const char* hull_name) {
    balancing_start(hull_name);
    for (auto _ : state) benchmark::DoNotOptimize(total_wetted_surface());
}

void BM_BalanceHull(benchmark::State& state, const char* hull_name) {
    const FloatCondition start = balancing_start(hull_name);
    int passes = 0;
    for (auto _ : state) {
        float_condition = start;
        passes = balance_hull(true, nullptr).passes;
    }
    state.counters["passes"] = passes;
}

const char* const hulls[] = {"largest", "planing.hud", "sailer.hud", "trawler.hud"};

[[maybe_unused]] const bool registered = [] {
    for (const char* h : hulls) {
        benchmark::RegisterBenchmark((std::string("EvaluateStatics/") + h).c_str(), BM_EvaluateStatics, h)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("PrepareStations/") + h).c_str(), BM_PrepareStations, h)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("StaticsPass/") + h).c_str(), BM_StaticsPass, h)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("EvaluateHeel/") + h).c_str(), BM_EvaluateHeel, h)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("WettedSurface/") + h).c_str(), BM_WettedSurface, h)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BalanceHull/") + h).c_str(), BM_BalanceHull, h)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
