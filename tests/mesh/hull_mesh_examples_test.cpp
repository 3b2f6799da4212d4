// The hull mesh of the example designs: closed, facing out, and holding below the floating
// waterline the volume Stat > Evaluate statics finds.
#include <gtest/gtest.h>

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

// The hull floated upright at its displacement and LCG: the statics volume and the waterline.
double float_example(const char* name, WaterlinePlane& waterline) {
    load_example(name);
    balance_hull(true, nullptr);
    const double statics = evaluate_statics(float_condition.sinkage).volume;
    // A station is wet where z + x tan(pitch) + its waterline offset lies below the sinkage.
    waterline = {float_condition.tan_pitch, 0.0, 1.0, float_condition.sinkage - hull.waterline_offset[0]};
    return statics;
}

// At the drawings' density (9 girth points, the hull's own points between sections: 2 and 1).
TEST(HullMeshExamples, TheVolumeBelowTheFloatingWaterlineIsTheStaticsVolume) {
    for (const char* name : {"planing.hud", "trawler.hud"}) {
        WaterlinePlane waterline;
        const double statics = float_example(name, waterline);
        EXPECT_TRUE(near_relative(volume_below(build_hull_mesh(drawing_density()), waterline), statics, 0.005)) << name;
    }
}

// The statics integrate from section to section and leave the transom cut out; the mesh is cut at
// the transom. Uncut, the sailer's mesh holds the statics volume; its raked transom takes a
// wedge from under the waterline that the statics keep (about 0.9 % of the volume).
TEST(HullMeshExamples, TheSailersStaticsKeepTheWedgeItsRakedTransomCutsAway) {
    WaterlinePlane waterline;
    const double statics = float_example("sailer.hud", waterline);
    ASSERT_TRUE(hull.transom_active);
    const double cut = volume_below(build_hull_mesh(drawing_density()), waterline);
    hull.transom_angle = 0.0f;
    update_transom();
    const double uncut = volume_below(build_hull_mesh(drawing_density()), waterline);
    EXPECT_TRUE(near_relative(uncut, statics, 0.005));
    EXPECT_GT(uncut - cut, 0.005 * statics);
}

}  // namespace
