// Volumes of closed meshes, whole and below a waterline plane, against boxes worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "mesh/mesh_edges.h"
#include "mesh/mesh_volume.h"
#include "mesh_fixtures.h"

namespace {

TEST(MeshVolume, ABoxEnclosesItsVolumeAndATurnedBoxItsNegative) {
    TriangleMesh box = box_mesh(2.0f, 3.0f, 5.0f);
    EXPECT_NEAR(signed_volume(box), 30.0, 1e-9);
    for (auto& t : box.triangles) std::swap(t[1], t[2]);
    EXPECT_NEAR(signed_volume(box), -30.0, 1e-9);
}

TEST(MeshVolume, TheVolumeBelowAPlaneIsThePartOfTheBoxOnItsDeepSide) {
    const TriangleMesh box = box_mesh(2.0f, 3.0f, 5.0f);  // z from 0 to 5, deeper as z grows
    struct Case {
        const char* what;
        WaterlinePlane plane;
        double expected;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {"level, 1 deep", {0, 0, 1, 4}, 6.0},
        {"level, through the middle", {0, 0, 1, 2.5}, 15.0},
        {"above the box", {0, 0, 1, -1}, 30.0},
        {"below the box", {0, 0, 1, 6}, 0.0},
        {"on the bottom face", {0, 0, 1, 5}, 0.0},
        // Trimmed along x: the waterline at depth 1 at x = 0 and 3 at x = 2; mean wet depth 3.
        {"sloping along x", {-1, 0, 1, 1}, 2.0 * 3.0 * 3.0},
        // Wet where y + z > 6: a prism 2 long of triangular section with legs 2 and 2.
        {"sloping across, unit normal", {0, s, s, 6 * s}, 2.0 * 2.0},
        {"a vertical plane", {1, 0, 0, 0.5}, 1.5 * 3.0 * 5.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(volume_below(box, c.plane), c.expected, 1e-9) << c.what;
}

TEST(MeshEdges, AClosedBoxPassesAndEachFaultIsCounted) {
    const TriangleMesh box = box_mesh(1.0f, 1.0f, 1.0f);
    const EdgeCheck whole = check_edges(box);
    EXPECT_TRUE(whole.watertight());
    EXPECT_EQ(whole.edges, 18);  // 12 box edges and 6 face diagonals

    TriangleMesh holed = box;
    holed.triangles.pop_back();
    const EdgeCheck hole = check_edges(holed);
    EXPECT_EQ(hole.open, 3);
    EXPECT_FALSE(hole.watertight());

    TriangleMesh turned = box;
    std::swap(turned.triangles[0][1], turned.triangles[0][2]);
    const EdgeCheck flip = check_edges(turned);
    EXPECT_EQ(flip.same_way, 3);
    EXPECT_EQ(flip.open, 0);
    EXPECT_FALSE(flip.watertight());

    TriangleMesh fin = box;
    fin.triangles.push_back({fin.triangles[0][0], fin.triangles[0][1], fin.triangles[2][2]});
    EXPECT_GT(check_edges(fin).overshared, 0);
    EXPECT_FALSE(check_edges(TriangleMesh{}).watertight());
}

TEST(MeshBuilder, EqualPointsAreOneVertexAndPinchedTrianglesAreLeftOut) {
    MeshBuilder m;
    const int a = m.vertex({1.0f, 0.0f, 2.0f});
    EXPECT_EQ(m.vertex({1.0f, -0.0f, 2.0f}), a);  // the two halves meet on the centre plane
    const int b = m.vertex({1.0f, 1.0f, 2.0f}), c = m.vertex({0.0f, 1.0f, 2.0f});
    EXPECT_NE(b, a);
    m.quad(a, a, b, c);  // a quadrilateral pinched to a triangle
    m.triangle(a, b, b);
    const TriangleMesh mesh = m.take();
    EXPECT_EQ(mesh.vertices.size(), 3u);
    ASSERT_EQ(mesh.triangles.size(), 1u);
    EXPECT_EQ(mesh.triangles[0], (std::array<int, 3>{a, b, c}));
}

}  // namespace
