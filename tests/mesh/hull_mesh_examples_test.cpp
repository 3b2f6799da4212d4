// The hull mesh of the example designs: closed, facing out, and holding below the floating
// waterline the volume Stat > Evaluate statics finds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/test_hulls.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_edges.h"
#include "mesh/mesh_volume.h"

namespace {

const char* const examples[] = {"planing.hud", "sailer.hud", "trawler.hud"};

TEST(HullMeshExamples, EveryExampleIsClosedAndFacesOutAtSeveralDensities) {
    for (const char* name : examples) {
        load_example(name);
        for (const MeshDensity& d : {drawing_density(), MeshDensity{0, 0}, MeshDensity{3, 5}, MeshDensity{40, 1}}) {
            SCOPED_TRACE(std::string(name) + " girth " + std::to_string(d.girth_points) + " between " +
                         std::to_string(d.points_between_sections));
            const TriangleMesh mesh = build_hull_mesh(d);
            const EdgeCheck e = check_edges(mesh);
            EXPECT_TRUE(e.watertight()) << "open " << e.open << ", overshared " << e.overshared << ", same way "
                                        << e.same_way;
            EXPECT_GT(signed_volume(mesh), 0.0);
        }
    }
}

// The hull floated at its displacement and LCG, upright; the mesh cut by the same waterline.
struct Comparison {
    double statics, mesh;
};

Comparison floating_volumes(const char* name, const MeshDensity* density = nullptr) {
    load_example(name);
    balance_hull(true, nullptr);
    const double statics = evaluate_statics(float_condition.sinkage).volume;
    // A station is wet where z + x tan(pitch) + its waterline offset lies below the sinkage.
    const WaterlinePlane plane{float_condition.tan_pitch, 0.0, 1.0, float_condition.sinkage - hull.waterline_offset[0]};
    const double mesh = volume_below(build_hull_mesh(density ? *density : drawing_density()), plane);
    std::printf("%s: statics %.6g, mesh %.6g, %+.3f %%\n", name, statics, mesh, 100.0 * (mesh / statics - 1.0));
    return {statics, mesh};
}

TEST(HullMeshExamples, TheVolumeBelowTheFloatingWaterlineIsTheStaticsVolume) {
    for (const char* name : {"planing.hud", "trawler.hud"}) {
        const Comparison c = floating_volumes(name);
        EXPECT_TRUE(near_relative(c.mesh, c.statics, 0.005)) << name;
    }
}

}  // namespace
