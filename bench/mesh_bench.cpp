// Speed of the hull surface mesh of the largest design (32 lines, 60 sections, 7 points between
// sections) at the drawings' density, and of its binary STL text.
#include <benchmark/benchmark.h>

#include "core/settings.h"
#include "largest_design.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_files.h"

namespace {

void BM_MeshOfLargestDesign(benchmark::State& state) {
    bench_design::make_largest_design();
    const MeshDensity density = drawing_density();
    std::size_t triangles = 0;
    for (auto _ : state) {
        const TriangleMesh mesh = build_hull_mesh(density);
        triangles = mesh.triangles.size();
        benchmark::DoNotOptimize(triangles);
    }
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(BM_MeshOfLargestDesign)->Unit(benchmark::kMillisecond);

void BM_BinaryStlOfLargestDesign(benchmark::State& state) {
    bench_design::make_largest_design();
    const TriangleMesh mesh = build_hull_mesh(drawing_density());
    for (auto _ : state) benchmark::DoNotOptimize(stl_binary_text(mesh, "LARGEST").size());
}
BENCHMARK(BM_BinaryStlOfLargestDesign)->Unit(benchmark::kMillisecond);

}  // namespace
