// The DXF records: polylines of one point leave nothing, layers by label or by number within the
// limit, nested begins, the X-positive direction, the record templates, inserts outside
// polylines, and every layer and block declared.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "devices/dxf/dxf_writer.h"
#include "views/project_point.h"

namespace {

class DxfWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        dxf_writer = DxfWriter{};
        dxf_reset();
    }
};

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The layer of every POLYLINE in the entities, in order.
std::vector<std::string> polyline_layers(const std::string& entities) {
    std::vector<std::string> out;
    const std::regex header("  0\nPOLYLINE\n  8\n([^\n]*)\n");
    for (auto it = std::sregex_iterator(entities.begin(), entities.end(), header); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

TEST_F(DxfWriterTest, APolylineOfTwoVerticesIsWrittenExactlyAsTheTemplatesSay) {
    dxf_writer.layer_naming = 0;
    dxf_writer.x_origin = 10.0f;
    dxf_writer.y_origin = 1.0f;
    dxf_begin_polyline('S', 12, 5);
    dxf_vertex_2d(2.0f, 0.5f);
    dxf_vertex_2d(3.0f, -0.25f);
    dxf_end_polyline();
    EXPECT_EQ(dxf_writer.entities,
              "  0\nPOLYLINE\n  8\nS12\n 66\n     1\n 70\n    40\n"
              "  0\nVERTEX\n  8\nS12\n 10\n   8.0000\n 20\n   1.5000\n"
              "  0\nVERTEX\n  8\nS12\n 10\n   7.0000\n 20\n   0.7500\n"
              "  0\nSEQEND\n");
}

TEST_F(DxfWriterTest, ThreeDimensionalVerticesMeasureZUpFromTheOrigin) {
    dxf_writer.layer_naming = 0;
    dxf_writer.z_origin = 2.0f;
    dxf_begin_polyline('L', 1, 7);
    dxf_vertex_3d(1.0f, 0.5f, 0.5f);
    dxf_vertex_3d(2.0f, 0.5f, 2.0f);
    dxf_end_polyline();
    EXPECT_NE(dxf_writer.entities.find("  0\nVERTEX\n  8\nL1\n 10\n  -1.0000\n 20\n   0.5000\n 30\n   1.5000\n 70\n    40\n"),
              std::string::npos);
    EXPECT_NE(dxf_writer.entities.find(" 30\n   0.0000\n"), std::string::npos);
}

// A run of one point leaves nothing behind, whether later records follow or it is the last.
TEST_F(DxfWriterTest, ARunOfOnePointLeavesNoPolyline) {
    for (bool last : {false, true}) {
        dxf_reset();
        dxf_begin_polyline('S', 1, 4);
        dxf_vertex_2d(1.0f, 1.0f);
        dxf_end_polyline();
        if (!last) {
            dxf_begin_polyline('S', 2, 4);
            dxf_vertex_2d(1.0f, 1.0f);
            dxf_vertex_2d(2.0f, 2.0f);
            dxf_end_polyline();
        }
        const std::string doc = dxf_document();
        EXPECT_EQ(count(doc, "POLYLINE"), last ? 0 : 1);
        EXPECT_EQ(count(doc, "VERTEX"), last ? 0 : 2);
        EXPECT_EQ(count(doc, "SEQEND"), last ? 0 : 1);
    }
}

TEST_F(DxfWriterTest, APolylineLeftOpenIsClosedWithTheFile) {
    dxf_begin_polyline('S', 1, 4);
    dxf_vertex_2d(1.0f, 1.0f);
    dxf_vertex_2d(2.0f, 2.0f);
    const std::string doc = dxf_document();
    EXPECT_EQ(count(doc, "SEQEND"), 1);
    EXPECT_FALSE(dxf_writer.polyline_open);
}

TEST_F(DxfWriterTest, NumberNamingCyclesThroughTheLimit) {
    struct Case {
        int limit;
        std::vector<std::string> layers;
    };
    for (const Case& c : {Case{1, {"1", "1", "1", "1", "1"}}, Case{3, {"1", "2", "3", "1", "2"}}}) {
        dxf_reset();
        dxf_writer.layer_naming = 1;
        dxf_writer.layer_limit = int16_t(c.limit);
        for (int section = 0; section < 5; ++section) {
            dxf_begin_polyline('S', section, 4);
            dxf_vertex_2d(0.0f, 0.0f);
            dxf_vertex_2d(1.0f, 1.0f);
            dxf_end_polyline();
        }
        EXPECT_EQ(polyline_layers(dxf_writer.entities), c.layers) << c.limit;
    }
}

TEST_F(DxfWriterTest, LabelNamingIsTheLetterAndTheNumber) {
    dxf_writer.layer_naming = 0;
    EXPECT_EQ(dxf_layer_name('S', 12), "S12");
    EXPECT_EQ(dxf_layer_name('G', 0), "G0");
}

TEST_F(DxfWriterTest, ANestedBeginWritesOneHeader) {
    dxf_writer.layer_naming = 0;
    dxf_begin_polyline('S', 1, 4);
    dxf_begin_polyline('S', 2, 4);
    dxf_vertex_2d(0.0f, 0.0f);
    dxf_vertex_2d(1.0f, 0.0f);
    dxf_end_polyline();
    dxf_end_polyline();  // harmless with none open
    EXPECT_EQ(polyline_layers(dxf_writer.entities), std::vector<std::string>{"S1"});
    EXPECT_EQ(count(dxf_writer.entities, "SEQEND"), 1);
}

TEST_F(DxfWriterTest, XDecreasesAsHullXGrowsWithTheStemToTheRight) {
    for (float direction : {1.0f, -1.0f, 0.0f}) {  // 0, from a configuration file, is the stem left
        dxf_reset();
        settings.x_direction = direction;
        dxf_writer.x_origin = 5.0f;
        dxf_begin_polyline('L', 0, 5);
        dxf_vertex_2d(1.0f, 0.0f);
        dxf_vertex_2d(4.0f, 0.0f);
        dxf_end_polyline();
        std::smatch m;
        const std::regex xs(" 10\n *([-0-9.]+)\n[\\s\\S]*? 10\n *([-0-9.]+)\n");
        ASSERT_TRUE(std::regex_search(dxf_writer.entities, m, xs));
        const double first = std::stod(m[1]), second = std::stod(m[2]);
        if (direction > 0)
            EXPECT_GT(first, second);
        else
            EXPECT_LT(first, second);
    }
}

// An insert stands on its own between polylines, and its block is defined in the file.
TEST_F(DxfWriterTest, InsertsStandOutsidePolylinesAndTheirBlocksAreDefined) {
    dxf_writer.layer_naming = 0;
    dxf_begin_polyline('S', 1, 6);
    dxf_vertex_2d(0.0f, 0.0f);
    dxf_set_insert_layer('K', 0);
    dxf_insert(STATION_BLOCK, 3.0f, 1.0f);
    dxf_insert("OTHER", 4.0f, 1.0f);
    const std::string doc = dxf_document();
    EXPECT_EQ(count(doc, "POLYLINE"), 0);  // the run of one point was closed and dropped
    EXPECT_NE(doc.find("  0\nINSERT\n  8\nK0\n  2\nSTATION\n 10\n -3.000\n 20\n -1.000\n"), std::string::npos);
    EXPECT_NE(doc.find("  0\nBLOCK\n  8\n0\n  2\nSTATION\n"), std::string::npos);
    EXPECT_NE(doc.find("  0\nBLOCK\n  8\n0\n  2\nOTHER\n"), std::string::npos);
}

// The layer table lists "0" and every layer an entity is on, and only those.
TEST_F(DxfWriterTest, EveryLayerUsedIsDeclared) {
    dxf_writer.layer_naming = 0;
    for (int section : {3, 7}) {
        dxf_begin_polyline('S', section, 4);
        dxf_vertex_2d(0.0f, 0.0f);
        dxf_vertex_2d(1.0f, 1.0f);
        dxf_end_polyline();
    }
    dxf_begin_polyline('W', 1, 4);  // dropped: one vertex
    dxf_vertex_2d(0.0f, 0.0f);
    const std::string doc = dxf_document();
    std::set<std::string> declared;
    const std::regex layer("  0\nLAYER\n  2\n([^\n]*)\n");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), layer); it != std::sregex_iterator(); ++it)
        declared.insert((*it)[1]);
    EXPECT_EQ(declared, (std::set<std::string>{"0", "S3", "S7"}));
}

// A pen-up while a DXF run draws closes the polyline and opens the next on the layer named last.
TEST_F(DxfWriterTest, APenUpSplitsThePolylineOnTheNamedLayer) {
    dxf_writer.layer_naming = 0;
    dxf_attach();
    dxf_next_layer('W', 2, 5);
    pen_up();
    project_point(0.0f, 0.0f, 0.0f, DXF_PLAN);
    project_point(1.0f, 0.0f, 0.0f, DXF_PLAN);
    pen_up();
    project_point(2.0f, 0.0f, 0.0f, DXF_PLAN);
    project_point(3.0f, 0.0f, 0.0f, DXF_PLAN);
    dxf_detach();
    EXPECT_EQ(polyline_layers(dxf_writer.entities), (std::vector<std::string>{"W2", "W2"}));
    EXPECT_EQ(count(dxf_writer.entities, "SEQEND"), 2);
}

}  // namespace
