// The STL and OBJ files of a hull mesh, read back by an independent reader (meshio): the same
// triangles, closed once the reader welds their corners, facing out with z turned up.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "hydrostatics/test_hulls.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_files.h"
#include "mesh/mesh_volume.h"
#include "support/meshio_reader.h"

namespace {

namespace fs = std::filesystem;

fs::path scratch_file(const std::string& name) {
    return fs::temp_directory_path() / ("navilune_mesh_" + std::to_string(::getpid()) + "_" + name);
}

TEST(MeshFiles, BinaryStlHasItsHeaderCountAndFiftyBytesATriangle) {
    box_hull(1.0f, 1.0f, 4.0f);
    const TriangleMesh mesh = build_hull_mesh({1, 0});
    const std::string stl = stl_binary_text(mesh, "BOX");
    ASSERT_EQ(stl.size(), 84 + 50 * mesh.triangles.size());
    EXPECT_NE(stl.compare(0, 5, "solid"), 0);  // or readers would take it for ASCII
    uint32_t count = 0;
    std::memcpy(&count, stl.data() + 80, 4);
    EXPECT_EQ(count, mesh.triangles.size());
}

TEST(MeshFiles, EachFormatReadsBackClosedWithTheMeshVolumeAndZUp) {
    if (!meshio_available()) GTEST_SKIP() << "python3-meshio is not installed";
    for (const char* name : {"planing.hud", "sailer.hud", "trawler.hud"}) {
        load_example(name);
        const TriangleMesh mesh = build_hull_mesh({4, 2});
        const double volume = signed_volume(mesh);
        float deepest = mesh.vertices[0].z;
        for (const MeshPoint& p : mesh.vertices) deepest = std::max(deepest, p.z);
        const struct {
            MeshFormat format;
            const char* file;
        } formats[] = {{MeshFormat::stl_binary, "hull.stl"}, {MeshFormat::stl_ascii, "hull_ascii.stl"}, {MeshFormat::obj, "hull.obj"}};
        for (const auto& f : formats) {
            SCOPED_TRACE(std::string(name) + " " + f.file);
            const fs::path path = scratch_file(f.file);
            ASSERT_TRUE(write_mesh_file(path, mesh, f.format, hull.hull_name));
            const ReadMesh r = read_mesh_file(path);
            fs::remove(path);
            ASSERT_TRUE(r.read);
            EXPECT_EQ(r.triangles, long(mesh.triangles.size()));
            EXPECT_EQ(r.vertices, long(mesh.vertices.size()));
            EXPECT_EQ(r.open_edges + r.overshared_edges + r.same_way_edges, 0);
            EXPECT_NEAR(r.volume, volume, 1e-5 * volume);
            EXPECT_NEAR(r.z_min, -deepest, 1e-5);  // the deepest point is the lowest once z is up
        }
    }
}

TEST(MeshFiles, AFileInAMissingFolderIsRefused) {
    box_hull(1.0f, 1.0f, 4.0f);
    const TriangleMesh mesh = build_hull_mesh({0, 0});
    EXPECT_FALSE(write_mesh_file("/nonexistent-folder/hull.stl", mesh, MeshFormat::stl_binary, "BOX"));
}

}  // namespace
