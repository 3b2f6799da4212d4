// Speed of the batch GZ report: nineteen heels, each balanced, on the largest design, with the
// criteria and the text.
#include <benchmark/benchmark.h>

#include "largest_design.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "reports/report_kinds.h"
#include "reports/report_table.h"

namespace {

// The largest design floating a little deeper than its evaluated waterline, its centre of mass
// over its centre of buoyancy and at the sheer's height (the hull keeps positive stability).
FloatCondition gz_start() {
    bench_design::make_largest_design();
    reset_float_condition();
    const HullStatics s = evaluate_statics(0.3f);
    float_condition.displacement = 0.9f * s.buoyant_mass;
    float_condition.lcg = s.lcb;
    float_condition.vcg = 0.0f;
    float_condition.sinkage = 0.3f;
    return float_condition;
}

void BM_GzReportNineteenHeels(benchmark::State& state) {
    const FloatCondition start = gz_start();
    ReportOptions options;
    options.kind = ReportKind::gz;
    options.heels = ValueRange{0.0, 90.0, 5.0};
    std::size_t rows = 0;
    for (auto _ : state) {
        float_condition = start;
        const Report r = gz_report(options);
        rows = r.tables.front().rows.size();
        benchmark::DoNotOptimize(formatted_report(r, ReportFormat::text));
    }
    state.counters["heels"] = double(rows);
}
BENCHMARK(BM_GzReportNineteenHeels)->Unit(benchmark::kMillisecond);

}  // namespace
