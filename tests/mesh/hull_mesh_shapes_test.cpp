// The hull mesh of hulls whose volume is known by hand: boxes with square and raked stems and a
// raked transom, at several densities.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hydrostatics/test_hulls.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_edges.h"
#include "mesh/mesh_volume.h"
#include "support/hull_snapshot.h"

namespace {

constexpr float B = 1.5f, DEPTH = 1.0f, LENGTH = 10.0f;

const MeshDensity densities[] = {{0, 0}, {1, 0}, {9, 0}, {2, 3}, {0, 7}};

void expect_closed(const TriangleMesh& mesh, const MeshDensity& d) {
    const EdgeCheck e = check_edges(mesh);
    EXPECT_TRUE(e.watertight()) << "girth " << d.girth_points << ", between " << d.points_between_sections
                                << ": open " << e.open << ", overshared " << e.overshared << ", same way "
                                << e.same_way;
}

TEST(HullMeshShapes, ABoxBargeIsClosedAndHoldsItsVolumeAtEveryDensity) {
    box_hull(B, DEPTH, LENGTH);
    for (const MeshDensity& d : densities) {
        const TriangleMesh mesh = build_hull_mesh(d);
        expect_closed(mesh, d);
        EXPECT_NEAR(signed_volume(mesh), 2.0 * B * DEPTH * LENGTH, 1e-4);
        // Depths grow downward: the sheer is at 0, the bottom at DEPTH.
        EXPECT_NEAR(volume_below(mesh, {0, 0, 1, 0.4}), 2.0 * B * 0.6 * LENGTH, 1e-4);
    }
}

TEST(HullMeshShapes, ARakedStemAddsTheTriangleOfItsProfile) {
    const float rake = 2.0f;
    raked_box_hull(B, DEPTH, LENGTH, rake);
    const double profile = LENGTH * DEPTH + 0.5 * rake * DEPTH;
    for (const MeshDensity& d : densities) {
        const TriangleMesh mesh = build_hull_mesh(d);
        expect_closed(mesh, d);
        EXPECT_NEAR(signed_volume(mesh), 2.0 * B * profile, 1e-4);
    }
    // Below depth 0.5 the stem runs from 1 ahead of section 0 at the waterline to section 0.
    const TriangleMesh mesh = build_hull_mesh({3, 1});
    EXPECT_NEAR(volume_below(mesh, {0, 0, 1, 0.5}), 2.0 * B * (LENGTH * 0.5 + 0.5 * 1.0 * 0.5), 1e-4);
}

// A hull whose sheer starts at section 1 has no stem: it begins with section 1 closed across.
TEST(HullMeshShapes, AVPrismWithoutAStemStartsAtItsFirstSection) {
    v_prism_hull(B, DEPTH, LENGTH);
    for (const MeshDensity& d : densities) {
        const TriangleMesh mesh = build_hull_mesh(d);
        expect_closed(mesh, d);
        EXPECT_NEAR(signed_volume(mesh), B * DEPTH * 0.9 * LENGTH, 1e-4);
    }
}

// A keel line under the middle sections only: the girth points it takes up elsewhere lie on the
// bilge corner, and the surface stays closed where the line starts and ends.
TEST(HullMeshShapes, ALineOverSomeSectionsOnlyKeepsTheMeshClosed) {
    empty_hull(3, 11, LENGTH);
    for (int k = 0; k < 11; ++k) {
        hull.y_offset[0][k] = B, hull.z_offset[0][k] = 0.0f;
        hull.y_offset[1][k] = B, hull.z_offset[1][k] = DEPTH;
        hull.y_offset[2][k] = 0.0f, hull.z_offset[2][k] = DEPTH + 0.5f;
    }
    hull.y_offset[0][0] = hull.y_offset[1][0] = 0.0f;
    hull.first_section[2] = 3;
    hull.last_section[2] = 7;
    hull.stem_line = 1;
    update_transom();
    for (const MeshDensity& d : densities) {
        const TriangleMesh mesh = build_hull_mesh(d);
        expect_closed(mesh, d);
        // The box, and more where the keel hangs below it.
        EXPECT_GT(signed_volume(mesh), 2.0 * B * DEPTH * LENGTH + B * 0.5 * 4.0);
    }
}

// The transom plane meets the stern at the keel point, transom_height above the bottom, and leans
// forward going up: it cuts from the box the prism of the triangle with legs keel_z and keel_z tan.
TEST(HullMeshShapes, ARakedTransomCutsItsWedgeFromTheStern) {
    box_hull(B, DEPTH, LENGTH);
    hull.transom_angle = 20.0f;
    hull.transom_height = 0.5f;
    update_transom();
    ASSERT_TRUE(hull.transom_active);
    const double keel_z = DEPTH - 0.5, tan = std::tan(20.0 * DEGREES_TO_RADIANS);
    const double box = 2.0 * B * DEPTH * LENGTH, wedge = 2.0 * B * 0.5 * keel_z * keel_z * tan;
    // Girth points fall on the keel point's depth with 10 or 20 steps from sheer to bottom.
    for (const MeshDensity& d : {MeshDensity{9, 0}, MeshDensity{19, 3}}) {
        const TriangleMesh mesh = build_hull_mesh(d);
        expect_closed(mesh, d);
        // The outline is traced in quick reals (16 significant bits): 1e-3 is under 1 % of the wedge.
        EXPECT_NEAR(signed_volume(mesh), box - wedge, 1e-3) << d.girth_points;
    }
}

TEST(HullMeshShapes, BuildingTheMeshLeavesTheDesignAndItsTransomOutlineAsTheyWere) {
    box_hull(B, DEPTH, LENGTH);
    hull.transom_angle = 20.0f;
    hull.transom_height = 0.5f;
    update_transom();
    const hull_file_test::Snapshot before = hull_file_test::snapshot();
    const int outline_count = transom_outline_count;
    const std::vector<float> outline(hull.transom_curve_x, hull.transom_curve_x + 3 * hull.girth_point_count);
    const float scratch = hull.y_offset[1][SCRATCH_SLOT];
    build_hull_mesh({3, 4});
    EXPECT_EQ(hull_file_test::snapshot(), before);
    EXPECT_EQ(transom_outline_count, outline_count);
    ASSERT_EQ(hull.girth_point_count, int(outline.size() / 3));
    EXPECT_TRUE(std::equal(outline.begin(), outline.end(), hull.transom_curve_x));
    EXPECT_EQ(hull.y_offset[1][SCRATCH_SLOT], scratch);
}

}  // namespace
