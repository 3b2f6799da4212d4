// DXF output of the example hulls read back by an independent reader (ezdxf): every drawing loads
// with no audit errors, every layer declared and every inserted block defined, and each section's
// polylines carry the section's own points. Then the command: its dialog, the refused layer limit,
// the file's name, and writing through a temporary with failures reported; and the command run
// through the program on the raked-transom hull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "views/commands/dxf_output.h"
#include "devices/dxf/dxf_writer.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"
#include "views/drawing_context.h"
#include "views/hull_extents.h"
#include "views/last_view.h"
#include "views/section_drawing.h"
#include "views/commands/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"
#include "shell/session.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* PYTHON = "/usr/bin/python3";

// Reads DXF files with ezdxf and lists what it found in NAME.txt beside each: "ERRORS n", then
// per entity "P layer" with its "V x y z" vertices, "I block", or "X type"; "UNDECLARED layer"
// and "UNDEFINED block" for references the file does not resolve.
constexpr const char* READER = R"(
import sys, ezdxf
for name in sys.argv[1:]:
    doc = ezdxf.readfile(name)
    auditor = doc.audit()
    out = open(name + '.txt', 'w')
    out.write('ERRORS %d\n' % len(auditor.errors))
    for e in auditor.errors:
        out.write('E %s\n' % e.message)
    layers = set(layer.dxf.name for layer in doc.layers)
    for e in doc.modelspace():
        if e.dxf.layer not in layers:
            out.write('UNDECLARED %s\n' % e.dxf.layer)
        kind = e.dxftype()
        if kind == 'POLYLINE':
            out.write('P %s\n' % e.dxf.layer)
            for v in e.vertices:
                x, y, z = v.dxf.location
                out.write('V %.5f %.5f %.5f\n' % (x, y, z))
        elif kind == 'INSERT':
            if e.dxf.name not in doc.blocks:
                out.write('UNDEFINED %s\n' % e.dxf.name)
            out.write('I %s\n' % e.dxf.name)
        else:
            out.write('X %s\n' % kind)
)";

struct Vertex {
    double x, y, z;
};

struct ReadBack {
    int errors = -1;
    std::vector<std::string> problems;  // audit messages, undeclared layers, undefined blocks
    std::map<std::string, std::vector<std::vector<Vertex>>> polylines;
    int inserts = 0;
    int others = 0;
};

bool reader_available() {
    static const bool available =
        std::system((std::string(PYTHON) + " -c 'import ezdxf' > /dev/null 2>&1").c_str()) == 0;
    return available;
}

// Runs the reader once over all the files (each run of the interpreter costs half a second).
std::vector<ReadBack> read_back(const std::vector<fs::path>& files, const fs::path& folder);

ReadBack parse_listing(const fs::path& listing) {
    ReadBack r;
    std::ifstream in(listing);
    if (!in) r.problems.push_back("no listing from the reader");
    std::string line;
    std::vector<Vertex>* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "ERRORS") {
            words >> r.errors;
        } else if (tag == "P") {
            std::string layer;
            words >> layer;
            r.polylines[layer].emplace_back();
            current = &r.polylines[layer].back();
        } else if (tag == "V" && current) {
            Vertex v{};
            words >> v.x >> v.y >> v.z;
            current->push_back(v);
        } else if (tag == "I") {
            ++r.inserts;
        } else if (tag == "X") {
            ++r.others;
        } else {
            r.problems.push_back(line);
        }
    }
    return r;
}

std::vector<ReadBack> read_back(const std::vector<fs::path>& files, const fs::path& folder) {
    const fs::path script = folder / "read.py";
    std::ofstream(script) << READER;
    std::string command = std::string(PYTHON) + " " + script.string();
    for (const fs::path& f : files) command += " " + f.string();
    const bool ran = std::system((command + " 2>&1").c_str()) == 0;
    std::vector<ReadBack> out;
    for (const fs::path& f : files) {
        out.push_back(parse_listing(f.string() + ".txt"));
        if (!ran) out.back().problems.push_back("the reader failed");
    }
    return out;
}

// The depth of the hull's lowest point over the sections from 1: Z and Y are measured up from it.
double lowest_depth() {
    double z = -1e30;
    for (int j = 0; j < hull.line_count; ++j)
        for (int i = 1; i < hull.section_count; ++i) z = std::max(z, double(hull.z_offset[j][i]));
    return z;
}

class DxfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_view_options();
        reset_view_settings();
        reset_float_condition();
        reset_last_view();
        reset_drawing_context();
        reset_command_ui_for_tests();
        command_ui.message = [this](const std::string& text) { messages.push_back(text); };
        dxf_writer = DxfWriter{};
        dxf_writer.layer_naming = 0;
        folder = fs::temp_directory_path() / ("navilune_dxf_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        reset_command_ui_for_tests();
        reset_hull_for_tests();
        fs::remove_all(folder);
    }
    void load(const std::string& name) {
        reset_hull_for_tests();
        create_hull_arrays();
        const HullFileResult r = load_hull_file(std::string(NAVILUNE_EXAMPLES) + "/" + name + ".hud");
        ASSERT_TRUE(r.ok) << r.message;
    }
    fs::path folder;
    std::vector<std::string> messages;
};

const char* const EXAMPLES[] = {"trawler", "sailer"};

struct DrawingCase {
    const char* name;
    DxfDrawing drawing;
};
const DrawingCase DRAWINGS[] = {{"plan", DxfDrawing::plan},
                                {"profile", DxfDrawing::profile},
                                {"body plan", DxfDrawing::body_plan},
                                {"arrangement", DxfDrawing::arrangement},
                                {"3-d", DxfDrawing::three_d}};

TEST_F(DxfOutput, EveryDrawingOpensInAnIndependentReaderWithoutErrors) {
    if (!reader_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    struct Written {
        std::string name;
        fs::path path;
        DxfDrawing drawing;
        int sections;
    };
    std::vector<Written> written;
    for (const char* example : EXAMPLES)
        for (const DrawingCase& d : DRAWINGS)
            for (int16_t naming : {0, 1}) {
                load(example);
                view_options.waterline_interval = 0.5f;  // contours among the entities too
                dxf_writer.layer_naming = naming;
                dxf_writer.layer_limit = 3;
                const std::string name = std::string(example) + " " + d.name + (naming ? " numbered" : " labelled");
                const fs::path path = folder / ("out" + std::to_string(written.size()) + ".dxf");
                ASSERT_EQ(write_dxf_drawing(path, d.drawing), "") << name;
                written.push_back({name, path, d.drawing, hull.section_count});
            }
    std::vector<fs::path> paths;
    for (const Written& w : written) paths.push_back(w.path);
    const std::vector<ReadBack> read = read_back(paths, folder);
    for (std::size_t k = 0; k < written.size(); ++k) {
                const Written& w = written[k];
                const ReadBack& r = read[k];
                SCOPED_TRACE(w.name);
                EXPECT_EQ(r.errors, 0);
                EXPECT_TRUE(r.problems.empty()) << r.problems.front();
                EXPECT_GT(r.polylines.size(), 0u);
                for (const auto& [layer, lines] : r.polylines)
                    for (const auto& l : lines) EXPECT_GE(l.size(), 2u) << layer;
                EXPECT_EQ(r.inserts, w.drawing == DxfDrawing::profile || w.drawing == DxfDrawing::arrangement
                                         ? w.sections
                                         : 0);
                EXPECT_EQ(r.others, 0);
    }
}

// The points of one section as draw_section sends them: one list per run of two points or more.
std::vector<std::vector<Vertex>> section_runs(int section, int tank_side, double side,
                                              const std::function<Vertex(double y, double z)>& map) {
    std::vector<std::vector<Vertex>> runs;
    walk_section(section, tank_side, [&] { runs.emplace_back(); },
                 [&](QuickReal y, QuickReal z) { runs.back().push_back(map(side * y, z)); });
    std::erase_if(runs, [](const std::vector<Vertex>& r) { return r.size() < 2; });
    return runs;
}

void expect_same_runs(const std::vector<std::vector<Vertex>>& expected, const std::vector<std::vector<Vertex>>& read,
                      const std::string& layer) {
    ASSERT_EQ(read.size(), expected.size()) << layer;
    for (std::size_t r = 0; r < expected.size(); ++r) {
        ASSERT_EQ(read[r].size(), expected[r].size()) << layer << " run " << r;
        for (std::size_t k = 0; k < expected[r].size(); ++k) {
            EXPECT_NEAR(read[r][k].x, expected[r][k].x, 2e-4) << layer << " run " << r << " point " << k;
            EXPECT_NEAR(read[r][k].y, expected[r][k].y, 2e-4) << layer << " run " << r << " point " << k;
            EXPECT_NEAR(read[r][k].z, expected[r][k].z, 2e-4) << layer << " run " << r << " point " << k;
        }
    }
}

// In 3-d output each section stands at its x, both halves, Z up from the lowest point; X runs
// from the origin against x with the stem to the right.
TEST_F(DxfOutput, ThreeDimensionalSectionsCarryTheDrawnSectionPoints) {
    if (!reader_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    std::vector<fs::path> paths;
    for (const char* example : EXAMPLES) {
        load(example);
        paths.push_back(folder / (std::string(example) + ".dxf"));
        ASSERT_EQ(write_dxf_drawing(paths.back(), DxfDrawing::three_d), "");
    }
    const std::vector<ReadBack> read = read_back(paths, folder);
    for (std::size_t e = 0; e < paths.size(); ++e) {
        const char* example = EXAMPLES[e];
        SCOPED_TRACE(example);
        load(example);
        const ReadBack& r = read[e];
        const double x_origin = hull_extents().x_e, z_origin = lowest_depth();
        set_lines_to_draw();
        for (int i = 1; i < hull.section_count; ++i) {
            const double x = hull.section_x[i];
            std::vector<std::vector<Vertex>> expected;
            for (double side : {-1.0, 1.0}) {
                auto runs = section_runs(i, side > 0 ? 1 : 0, side, [&](double y, double z) {
                    return Vertex{x_origin - x, y, z_origin - z};
                });
                expected.insert(expected.end(), runs.begin(), runs.end());
            }
            const std::string layer = "S" + std::to_string(i);
            ASSERT_TRUE(r.polylines.count(layer)) << layer;
            expect_same_runs(expected, r.polylines.at(layer), layer);
        }
    }
}

// In the body plan the fore body stands on the +1 half and the midship section and the after body
// on the -1 half, about the body plan's own origin; Y is -z from the lowest point.
// The body plan reads as on the screen, the fore body on the right, whatever the stem direction.
TEST_F(DxfOutput, BodyPlanSectionsCarryTheDrawnSectionPoints) {
    if (!reader_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    struct Written {
        const char* example;
        float direction;
        double x_origin;
    };
    std::vector<fs::path> paths;
    std::vector<Written> written;
    for (const float direction : {1.0f, -1.0f})
        for (const char* example : EXAMPLES) {
            load(example);
            settings.x_direction = direction;
            paths.push_back(folder / (std::string(example) + std::to_string(written.size()) + ".dxf"));
            ASSERT_EQ(write_dxf_drawing(paths.back(), DxfDrawing::body_plan), "");
            written.push_back({example, direction, dxf_writer.x_origin});
        }
    const std::vector<ReadBack> read = read_back(paths, folder);
    for (std::size_t e = 0; e < paths.size(); ++e) {
        const Written& w = written[e];
        SCOPED_TRACE(std::string(w.example) + (w.direction > 0 ? " stem right" : " stem left"));
        load(w.example);
        const ReadBack& r = read[e];
        const double x_origin = w.x_origin, z_origin = lowest_depth();
        auto map = [&](double y, double z) { return Vertex{x_origin + y, z_origin - z, 0.0}; };
        set_lines_to_draw();
        const int midship = midship_section().section;
        for (int i = 1; i < hull.section_count; ++i) {
            std::vector<std::vector<Vertex>> expected;
            if (i == midship) expected = section_runs(i, 0, 1.0, map);
            auto runs = i < midship ? section_runs(i, 0, 1.0, map) : section_runs(i, 1, -1.0, map);
            expected.insert(expected.end(), runs.begin(), runs.end());
            const std::string layer = "S" + std::to_string(i);
            ASSERT_TRUE(r.polylines.count(layer)) << layer;
            expect_same_runs(expected, r.polylines.at(layer), layer);
        }
    }
}

TEST_F(DxfOutput, TheLastViewChoosesTheTwoDimensionalDrawing) {
    dxf_writer.dimension = 0;
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::arrangement);
    record_last_view(view_top);
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::plan);
    record_last_view(view_elevation);
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::profile);
    record_last_view(view_end_elevation);
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::body_plan);
    record_last_view(view_full_perspective);
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::arrangement);
    dxf_writer.dimension = 1;
    EXPECT_EQ(dxf_drawing_for_last_view(), DxfDrawing::three_d);
}

// The drawing leaves the screen's window, rotation and floating condition as they were.
TEST_F(DxfOutput, WritingLeavesTheScreenViewAsItWas) {
    load("sailer");
    set_window(1.0f, 2.0f, 3.0f, 4.0f);
    set_horizontal_range(1.0f, 2.0f);
    float_condition.heel = 3.0f;
    const ViewSettings before = view_settings;
    ASSERT_EQ(write_dxf_drawing(folder / "out.dxf", DxfDrawing::three_d), "");
    EXPECT_EQ(view_settings.window_x_min, before.window_x_min);
    EXPECT_EQ(view_settings.scale_x, before.scale_x);
    EXPECT_EQ(view_settings.rotation, before.rotation);
    EXPECT_EQ(view_settings.perspective_on, before.perspective_on);
    EXPECT_EQ(float_condition.heel, 3.0f);
    EXPECT_EQ(drawing.code_offset, 0);
}

// The file appears whole under its name, with no temporary left beside it; a folder that does
// not exist is reported and nothing is written.
TEST_F(DxfOutput, TheFileIsWrittenThroughATemporaryAndFailuresAreReported) {
    load("trawler");
    const fs::path path = folder / "trawler.dxf";
    ASSERT_EQ(write_dxf_drawing(path, DxfDrawing::arrangement), "");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().substr(text.str().size() - 8), "  0\nEOF\n");
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) ++files, (void)e;
    EXPECT_EQ(files, 1);
    EXPECT_EQ(write_dxf_drawing(folder / "missing" / "x.dxf", DxfDrawing::plan), CANNOT_CREATE_DXF);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

struct DialogAnswer {
    int16_t limit;
    int16_t naming;
    int16_t dimension;
    int result;
};

// The command's dialog, then the file named as the graphics output when the DXF file is the
// output device.
class DxfCommand : public DxfOutput {
protected:
    void answer(DialogAnswer a) {
        command_ui.dialog = [this, a](const DialogBox& box, std::span<const DialogField> fields) {
            if (fields.size() == 1) {  // the file's name: taken as offered
                offered = *std::get<std::string*>(fields[0].target);
                return 1;
            }
            shown = box.texts;
            EXPECT_EQ(fields.size(), 4u);
            *std::get<int16_t*>(fields[0].target) = a.limit;
            *std::get<float*>(fields[1].target) = 0.004f;
            *std::get<int16_t*>(fields[2].target) = a.naming;
            *std::get<int16_t*>(fields[3].target) = a.dimension;
            return a.result;
        };
        settings.output_device = 21;
        settings.output_port = (folder / "drawing.dxf").string();
    }
    std::vector<std::string> shown;
    std::string offered;
};

TEST_F(DxfCommand, TheDialogHasTheTextsOfTheOutputCommand) {
    load("trawler");
    answer({1, 1, 0, 0});
    file_dxf_output();
    EXPECT_EQ(shown, (std::vector<std::string>{"0113", "Layer selection .........", "&Layer limit    [      ]",
                                               "&Skin thickness [      ]", "Output format ...........",
                                               "&Label layers", "&Number layers", " ", "&2-d output",
                                               "&3-d output", ""}));
    EXPECT_FALSE(fs::exists(folder / "drawing.dxf"));  // cancelled
}

TEST_F(DxfCommand, ALayerLimitBelowOneIsRefused) {
    load("trawler");
    for (int16_t limit : {0, -3}) {
        messages.clear();
        answer({limit, 1, 0, 1});
        file_dxf_output();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], LAYER_LIMIT_REFUSED);
        EXPECT_FALSE(fs::exists(folder / "drawing.dxf"));
        EXPECT_EQ(dxf_writer.layer_limit, 1);
    }
}

TEST_F(DxfCommand, AcceptedOptionsWriteTheFileAndSayWhere) {
    load("trawler");
    answer({4, 1, 1, 1});
    file_dxf_output();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(offered, (folder / "drawing.dxf").string());
    EXPECT_EQ(messages[0], std::string(DXF_WRITTEN) + "drawing.dxf");
    EXPECT_TRUE(fs::exists(folder / "drawing.dxf"));
    EXPECT_EQ(dxf_writer.layer_limit, 4);
    EXPECT_EQ(dxf_writer.dimension, 1);
    EXPECT_FLOAT_EQ(view_options.skin_thickness, 0.004f);  // shared with the view options
}

TEST_F(DxfCommand, WithoutTheDxfDeviceTheFileTakesTheHullFilesName) {
    load("trawler");
    settings.output_device = 10;
    EXPECT_EQ(offered_dxf_name(), "trawler.dxf");
    EXPECT_EQ(output_folder(), fs::path(NAVILUNE_EXAMPLES));
    hull.hull_path.clear();
    hull.hull_name = "MY BOAT";
    settings.hull_directory = "/data/hulls";
    EXPECT_EQ(offered_dxf_name(), "myboat.dxf");
    EXPECT_EQ(output_folder(), fs::path("/data/hulls"));
}

TEST_F(DxfCommand, ADesignWithoutSectionsIsRefused) {
    reset_hull_for_tests();
    answer({1, 1, 0, 1});
    file_dxf_output();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], NO_SECTIONS_FOR_DXF);
    EXPECT_TRUE(shown.empty());
}

// File > DXF output through the program, after View > Elevation of the raked-transom hull: the
// file holds what the profile drawing of the hull as loaded writes, transom lines and all, and
// reads back without errors.
TEST_F(Session, DxfOutputThroughTheProgramWritesTheDrawingOfTheHullAsLoaded) {
    fs::copy_file(example("sailer.hud"), folder / "sailer.hud");
    EXPECT_EQ(run("VE{Esc}FD{Enter}{Snap name}{Enter}{Snap written}", (folder / "sailer.hud").string()), 2);
    EXPECT_TRUE(has(snap("name"), "[sailer.dxf")) << snap("name");
    EXPECT_TRUE(has(snap("written"), "DXF file written:")) << snap("written");
    const fs::path written = folder / "sailer.dxf";
    ASSERT_TRUE(fs::exists(written));

    // The same drawing from the hull read afresh, with the options the session chose.
    ASSERT_TRUE(load_hull_file((folder / "sailer.hud").string()).ok);
    ASSERT_EQ(write_dxf_drawing(folder / "direct.dxf", DxfDrawing::profile), "");
    EXPECT_TRUE(file_text(written) == file_text(folder / "direct.dxf")) << "the session's file differs";

    if (!reader_available()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const ReadBack r = read_back({written}, folder).front();
    EXPECT_EQ(r.errors, 0);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    std::size_t vertices = 0;
    for (const auto& [layer, lines] : r.polylines)
        for (const auto& l : lines) vertices += l.size();
    // Sections alone give a few points each; the hull lines' traces bring hundreds more.
    EXPECT_GT(vertices, std::size_t(20 * hull.section_count));
}

}  // namespace
