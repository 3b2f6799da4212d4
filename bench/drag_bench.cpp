// Speed of the drag curves: one curve set of two methods at twenty speeds on the largest design,
// with the balancing and wetted surface a range value takes.
#include <benchmark/benchmark.h>

#include "largest_design.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/wetted_surface.h"
#include "resistance/commands/drag_curves.h"
#include "resistance/drag_preparation.h"

namespace {

// The largest design a little light for its evaluated waterline, its centre of mass aft.
FloatCondition drag_start() {
    bench_design::make_largest_design();
    reset_float_condition();
    const HullStatics s = evaluate_statics(0.3f);
    float_condition.displacement = 0.8f * s.buoyant_mass;
    float_condition.lcg = s.lcb + 0.3f;
    float_condition.sinkage = 0.3f;
    return float_condition;
}

void BM_DragCurveSet(benchmark::State& state) {
    const FloatCondition start = drag_start();
    std::size_t points = 0;
    for (auto _ : state) {
        float_condition = start;
        balance_hull(true, {});
        const DragHull h = prepare_drag_hull(hull_statics, total_wetted_surface(), 0.0, 0.0);
        const DragCurvePass pass =
            drag_curve_pass(h, 12.0f, 0.514773, DragMethod::holtrop_mennen, DragMethod::oortmerssen, {});
        points = pass.first.points.size() + pass.second.points.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_DragCurveSet)->Unit(benchmark::kMillisecond);

}  // namespace
