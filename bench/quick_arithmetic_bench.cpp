// Speed of the quick arithmetic against native float: the same dependent chains (native float
// cannot run them in parallel lanes either), timed in one run, with their ratio; the first,
// branch-per-case form of the routines gives the figure before.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "geometry/quick_branchy.h"  // from tests/: the reference form
#include "geometry/quick_real.h"

namespace {

constexpr int OPERANDS = 4096;

struct Operands {
    std::vector<float> x, y, t;
    Operands() {
        std::mt19937 rng(11u);
        std::uniform_real_distribution<float> factor(0.5f, 1.0f), term(-1.0f, 1.0f), at(1.0f, 2.0f);
        for (int i = 0; i < OPERANDS; ++i) {
            x.push_back(rng() & 1u ? factor(rng) : -factor(rng));
            y.push_back(term(rng));
            t.push_back(rng() & 1u ? at(rng) : -at(rng));
        }
    }
};

const Operands& operands() {
    static const Operands o;
    return o;
}

struct Native {
    static float add(float a, float b) { return a + b; }
    static float mul(float a, float b) { return a * b; }
    static float div(float a, float b) { return a / b; }
};
struct Quick {
    static float add(float a, float b) { return quick_add(a, b); }
    static float mul(float a, float b) { return quick_mul(a, b); }
    static float div(float a, float b) { return quick_div(a, b); }
};
struct Before {
    static float add(float a, float b) { return quick_branchy::add(a, b); }
    static float mul(float a, float b) { return quick_branchy::mul(a, b); }
    static float div(float a, float b) { return quick_branchy::div(a, b); }
};

// acc = acc * x + y with |x| < 1, so that it stays in range: two dependent operations a step.
template <class Ops>
float multiply_add_chain(const Operands& o) {
    float acc = 1.0f;
    for (int i = 0; i < OPERANDS; ++i) acc = Ops::add(Ops::mul(acc, o.x[i]), o.y[i]);
    return acc;
}

// acc = (acc * x + y) / t with 1 <= |t| < 2: three dependent operations a step.
template <class Ops>
float multiply_add_divide_chain(const Operands& o) {
    float acc = 1.0f;
    for (int i = 0; i < OPERANDS; ++i)
        acc = Ops::div(Ops::add(Ops::mul(acc, o.x[std::size_t(i)]), o.y[std::size_t(i)]), o.t[std::size_t(i)]);
    return acc;
}

template <float (*Native_)(const Operands&), float (*Quick_)(const Operands&), float (*Before_)(const Operands&)>
void ratio_benchmark(benchmark::State& state, int operations_per_step) {
    using clock = std::chrono::steady_clock;
    const Operands& o = operands();
    double native = 0.0, quick = 0.0, before = 0.0;
    auto timed = [](float (*f)(const Operands&), const Operands& ops, double& seconds) {
        const auto start = clock::now();
        benchmark::DoNotOptimize(f(ops));
        seconds += std::chrono::duration<double>(clock::now() - start).count();
    };
    for (auto _ : state) {
        timed(Native_, o, native);
        timed(Quick_, o, quick);
        timed(Before_, o, before);
    }
    const double ops = double(state.iterations()) * OPERANDS * operations_per_step;
    state.counters["native_ns_per_op"] = native / ops * 1e9;
    state.counters["quick_ns_per_op"] = quick / ops * 1e9;
    state.counters["before_ns_per_op"] = before / ops * 1e9;
    state.counters["quick_over_native"] = quick / native;
    state.counters["before_over_native"] = before / native;
}

void BM_QuickMultiplyAddChain(benchmark::State& state) {
    ratio_benchmark<multiply_add_chain<Native>, multiply_add_chain<Quick>, multiply_add_chain<Before>>(state, 2);
}
BENCHMARK(BM_QuickMultiplyAddChain);

void BM_QuickMultiplyAddDivideChain(benchmark::State& state) {
    ratio_benchmark<multiply_add_divide_chain<Native>, multiply_add_divide_chain<Quick>,
                    multiply_add_divide_chain<Before>>(state, 3);
}
BENCHMARK(BM_QuickMultiplyAddDivideChain);

}  // namespace
