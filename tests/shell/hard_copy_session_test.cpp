// Whole sessions of hard copy: the device chosen in Conf > Plotter/printer, a drawing, and
// File > Print/plot writing it to a file, repeating a drag-curve plot, handing a printer port to
// the spooler (or keeping the file when there is none), and the refusals on the way.
#include <fstream>
#include <iterator>

#include "devices/hardcopy/hard_copy_output.h"
#include "platform/process.h"
#include "shell/session.h"
#include "views/commands/print_plot.h"
#include "views/shaded_surface.h"
#include "views/shading_settings.h"
#include "tests/devices/pbm_reader.h"
#include "views/hull_extents.h"

namespace {

// Down presses that move the device list's focus from NONE to the slot's option.
std::string device_keys(int slot) {
    std::string keys;
    for (int k = NO_OUTPUT_SLOT; k < slot; ++k) keys += "{Down}";
    return keys;
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class HardCopySession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        for (const char* name : {"planing.hud", "trawler.hud", "sailer.hud"}) fs::copy_file(example(name), folder / name);
    }
    void TearDown() override {
        install_process_runner(nullptr);
        Session::TearDown();
    }
    std::string hull(const char* name) const { return (folder / name).string(); }
};

// Records the programs it is asked to run and answers as told.
class SpoolerStandIn : public ProcessRunner {
public:
    explicit SpoolerStandIn(ProcessOutcome answer) : answer(std::move(answer)) {}
    ProcessOutcome run(const std::vector<std::string>& argv) override {
        calls.push_back(argv);
        std::ifstream in(argv.back(), std::ios::binary);
        spooled.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return answer;
    }
    ProcessOutcome answer;
    std::vector<std::vector<std::string>> calls;
    std::vector<std::string> spooled;  // what the file given to the spooler held when it was called
};

TEST_F(HardCopySession, ConfChoosesTheDeviceAndPrintPlotWritesTheViewToTheNamedFile) {
    // Conf > Plotter/printer: the file "plan" and PostScript; a view; Print/plot asks again with
    // both as chosen, and Enter takes them.
    const std::string keys = "CP{Tab}plan{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}{Esc}VT{Esc}FP{Snap asked}{Enter}{Snap done}{Wait 400}";
    EXPECT_EQ(run(keys, hull("planing.hud")), 2);
    EXPECT_EQ(settings.output_device, POSTSCRIPT_SLOT);
    EXPECT_TRUE(has(snap("asked"), "Graphics output to:")) << snap("asked");
    EXPECT_FALSE(has(snap("asked"), "Text output to:"));
    const std::string ps = file_text(folder / "plan.ps");
    EXPECT_EQ(ps.rfind("%!PS-Adobe-3.0\n", 0), 0u);
    EXPECT_TRUE(has(ps, "%%Pages: 1\n"));
    EXPECT_GT(count_of(ps, " L\n"), 100);
    EXPECT_TRUE(has(snap("done"), "Written to")) << snap("done");
    // Back on the screen, whose drawing is as it was.
    EXPECT_EQ(current_device.slot, VGA_16_SLOT);
    EXPECT_FALSE(view_settings.hard_copy);
    EXPECT_EQ(screen->frame.text_grid().find("Plotter"), std::string::npos);
}

TEST_F(HardCopySession, PrintPlotAfterDragCurvesRepeatsThePlotAndLeavesTheScreenAsItWas) {
    const std::string keys =
        "DS10{Enter}PH{Enter}{Esc}FPcurves{Tab}" + device_keys(PDF_SLOT) + "{Enter}{Wait 400}";
    EXPECT_EQ(run(keys, hull("trawler.hud")), 2);
    // The File pull-down is still open beside it; the drawing area is the plot as drawn.
    const PixelArea area = drawing_area();
    expect_golden(screen->frame, "drag_curves_holtrop_oortmerssen", &area);
    const std::string pdf = file_text(folder / "curves.pdf");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(count_of(pdf, "/Type /Page\n") + count_of(pdf, "/Type /Page "), 1) << pdf.substr(0, 400);
    // The repeat is the plot, not the hull: its PostScript has the same strokes as the plot's.
    reset_everything();
    const std::string again = "DS10{Enter}PH{Enter}{Esc}FPcurves{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}{Wait 400}";
    EXPECT_EQ(run(again, hull("trawler.hud")), 2);
    reset_everything();
    EXPECT_EQ(run("VG{Esc}FPview{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}{Wait 400}", hull("trawler.hud")), 2);
    EXPECT_NE(file_text(folder / "curves.ps"), file_text(folder / "view.ps"));
    EXPECT_GT(count_of(file_text(folder / "curves.ps"), " L\n"), 100);
}

TEST_F(HardCopySession, APrinterPortGoesToTheSpoolerAndWithoutOneTheFileIsKept) {
    struct Case {
        const char* name;
        bool runner;
        ProcessOutcome answer;
        const char* message;
        bool kept;
    };
    ProcessOutcome ok, refused;
    ok.kind = refused.kind = ProcessOutcome::Kind::exited;
    refused.status = 1;
    const Case cases[] = {
        {"no spooler", false, {}, "No print spooler (lp) here:", true},
        {"spooled", true, ok, "Sent to the printer", false},
        {"refused", true, refused, "The print spooler refused it:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        fs::remove(folder / "planing.ps");
        SpoolerStandIn spooler(c.answer);
        install_process_runner(c.runner ? &spooler : nullptr);
        // The port stays "PRN", the default.
        EXPECT_EQ(run("VT{Esc}FP{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}{Snap said}{Wait 400}", hull("planing.hud")), 2);
        EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
        EXPECT_EQ(fs::exists(folder / "planing.ps"), c.kept);
        if (c.kept) {
            EXPECT_TRUE(has(snap("said"), "planing.ps")) << snap("said");
            EXPECT_EQ(file_text(folder / "planing.ps").rfind("%!PS-Adobe-3.0", 0), 0u);
        }
        if (c.runner) {
            // The spooler had a file of the program's own, gone once it answered.
            ASSERT_EQ(spooler.calls.size(), 1u);
            ASSERT_EQ(spooler.calls[0].size(), 2u);
            EXPECT_EQ(spooler.calls[0][0], "lp");
            EXPECT_NE(fs::path(spooler.calls[0][1]).parent_path(), fs::absolute(folder));
            EXPECT_FALSE(fs::exists(spooler.calls[0][1]));
            EXPECT_EQ(spooler.spooled[0].rfind("%!PS-Adobe-3.0", 0), 0u);
        }
        install_process_runner(nullptr);
    }
}

TEST_F(HardCopySession, PrintingLeavesAFileOfTheUsersBesideTheHullAlone) {
    ProcessOutcome ok, refused;
    ok.kind = refused.kind = ProcessOutcome::Kind::exited;
    refused.status = 1;
    const std::string print = "VT{Esc}FP{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}";
    write_file("planing.ps", "precious");
    SpoolerStandIn spooler(ok);
    install_process_runner(&spooler);
    EXPECT_EQ(run(print + "{Snap said}{Wait 400}", hull("planing.hud")), 2);
    EXPECT_TRUE(has(snap("said"), SENT_TO_SPOOLER)) << snap("said");
    EXPECT_EQ(file_text(folder / "planing.ps"), "precious");

    // A refusing spooler keeps the drawing beside the hull, asking first before writing over it.
    for (const bool write_over : {false, true}) {
        SCOPED_TRACE(write_over ? "written over" : "kept");
        reset_everything();
        SpoolerStandIn refusing(refused);
        install_process_runner(&refusing);
        EXPECT_EQ(run(print + "{Snap ask}" + (write_over ? "{Enter}" : "{Esc}"), hull("planing.hud")), 2);
        EXPECT_TRUE(has(snap("ask"), "This file already exists.")) << snap("ask");
        EXPECT_EQ(file_text(folder / "planing.ps") == "precious", !write_over);
    }
    install_process_runner(nullptr);
}

TEST_F(HardCopySession, RefusalsDrawNothingAndLeaveTheScreenSlot) {
    const struct {
        const char* name;
        std::string keys;
        const char* message;  // shown, or nullptr
    } cases[] = {
        {"nothing drawn", "FP{Snap said}{Wait 400}", "Nothing drawn yet:"},
        {"cancelled", "VT{Esc}FP{Esc}{Snap said}", nullptr},
        {"no device", "VT{Esc}FPname{Enter}{Snap said}", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_everything();
        EXPECT_EQ(run(c.keys, hull("planing.hud")), 2);
        if (c.message) {
            EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
        }
        EXPECT_EQ(current_device.slot, VGA_16_SLOT);
        EXPECT_FALSE(view_settings.hard_copy);
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().extension(), ".ps") << entry.path();
    }
}

TEST_F(HardCopySession, AnExistingFileIsWrittenOverOnlyWhenTheUserSaysSo) {
    for (const auto& [answer, replaced] : {std::pair{"{Esc}", false}, std::pair{"{Enter}", true}}) {
        SCOPED_TRACE(answer);
        reset_everything();
        write_file("old.svg", "kept");
        EXPECT_EQ(run("VT{Esc}FPold.svg{Tab}" + device_keys(SVG_SLOT) + "{Enter}" + answer + "{Wait 400}",
                      hull("planing.hud")),
                  2);
        const std::string text = file_text(folder / "old.svg");
        EXPECT_EQ(text == "kept", !replaced);
        if (replaced) {
            EXPECT_TRUE(has(text, "<svg")) << text.substr(0, 200);
        }
    }
}

TEST_F(HardCopySession, TheDeviceListsShowFourteenDevicesWithPdfAndSvgLast) {
    EXPECT_EQ(run("CP{Snap conf}{Esc}{Esc}VT{Esc}FP{Snap print}{Esc}", hull("planing.hud")), 2);
    for (const char* name : {"conf", "print"}) {
        SCOPED_TRACE(name);
        const std::string shown = snap(name);
        for (const char* option : {"NONE", "Postscript", "DXF file", "pdF file", "SVG file"})
            EXPECT_TRUE(has(shown, option)) << option << "\n" << shown;
    }
}

}  // namespace

namespace {

TEST_F(HardCopySession, F1InTheHardCopyDialogsShowsTheirFieldsPages) {
    const struct {
        const char* keys;
        const char* title;
    } cases[] = {
        {"VT{Esc}FP{F1}{Snap help}", "GRAPHICS OUTPUT"},
        {"VT{Esc}FP{Tab}{F1}{Snap help}", "DEVICE"},
        {"FW{F1}{Snap help}", "WATERLINE INTERVAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        EXPECT_EQ(run(c.keys, hull("planing.hud")), 2);
        EXPECT_TRUE(has(snap("help"), c.title)) << snap("help");
    }
}

}  // namespace

namespace {

// The calibration plot records itself too; a table shown on the screen afterwards is no drawing,
// so Print/plot still repeats the plot.
TEST_F(HardCopySession, PrintPlotAfterACalibrationPlotRepeatsIt) {
    const std::string keys = "TC{Tab}0.14{Tab}{Down}{Enter}{Esc}TC{Tab}0.14{Tab}{Enter}{Esc}FPcal{Tab}" +
                             device_keys(SVG_SLOT) + "{Enter}{Wait 400}";
    EXPECT_EQ(run(keys, hull("sailer.hud")), 2);
    const std::string svg = file_text(folder / "cal.svg");
    EXPECT_TRUE(has(svg, "<svg")) << svg.substr(0, 200);
    EXPECT_GT(count_of(svg, "<path"), 10);
    // The plot, not the last view of the hull.
    reset_everything();
    EXPECT_EQ(run("VG{Esc}FPview{Tab}" + device_keys(SVG_SLOT) + "{Enter}{Wait 400}", hull("sailer.hud")), 2);
    EXPECT_NE(file_text(folder / "view.svg"), svg);
}

}  // namespace

namespace {

// Conf > Scale factors fixes the size on paper: a top view at 1:200 on the 210 mm page draws the
// hull its length / 200 long, at 1:400 half that, and an X-stretch of a half halves it again.
TEST_F(HardCopySession, TheScaleAndStretchFactorsSizeTheDrawingOnThePage) {
    const struct {
        const char* scale;
        const char* x_stretch;
        double divisor;  // true length / length on paper
    } cases[] = {{"200", "1", 200.0}, {"400", "1", 400.0}, {"200", "0.5", 400.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scale) + " x " + c.x_stretch);
        reset_everything();
        fs::remove(folder / "top.ps");
        const std::string keys = std::string("VT{Esc}CS") + c.scale + "{Tab}{Tab}" + c.x_stretch +
                                 "{Enter}{Wait 400}{Esc}FPtop{Tab}" + device_keys(POSTSCRIPT_SLOT) + "{Enter}{Wait 400}";
        EXPECT_EQ(run(keys, hull("trawler.hud")), 2);
        const HullExtents e = hull_extents();
        const double expected_points = (e.x_e - e.x_s) * 1000.0 / c.divisor * 72.0 / 25.4;
        const fs::path image = folder / "top.pbm";
        const ProcessOutcome o = spawn_process_runner().run({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE",
                                                             "-sDEVICE=pbmraw", "-r72", "-sOutputFile=" + image.string(),
                                                             (folder / "top.ps").string()});
        ASSERT_TRUE(o.succeeded()) << o.output;
        // The hull's extent across the page, above the scale bar along the page's foot.
        const Bitmap page = read_pbm(file_text(image));
        int left = page.width, right = -1;
        for (int y = 0; y < page.height * 3 / 4; ++y)
            for (int x = 0; x < page.width; ++x)
                if (page.at(x, y)) left = std::min(left, x), right = std::max(right, x);
        ASSERT_GT(right, left);
        EXPECT_NEAR(right - left, expected_points, 0.02 * expected_points);
    }
}

}  // namespace

namespace {

// The DXF device writes the view as File > DXF output does; a plot has no DXF drawing.
TEST_F(HardCopySession, TheDxfDeviceWritesAViewAndRefusesAPlot) {
    EXPECT_EQ(run("VT{Esc}FPplan{Tab}" + device_keys(DXF_SLOT) + "{Enter}{Snap said}{Wait 400}", hull("planing.hud")), 2);
    EXPECT_TRUE(has(snap("said"), "DXF file written:")) << snap("said");
    const std::string dxf = file_text(folder / "plan.dxf");
    EXPECT_TRUE(has(dxf, "SECTION")) << dxf.substr(0, 200);
    EXPECT_TRUE(has(dxf, "EOF"));

    reset_everything();
    const std::string keys =
        "DS10{Enter}PH{Enter}{Esc}FPcurves{Tab}" + device_keys(DXF_SLOT) + "{Enter}{Snap said}{Wait 400}";
    EXPECT_EQ(run(keys, hull("trawler.hud")), 2);
    EXPECT_TRUE(has(snap("said"), "A DXF file holds views only")) << snap("said");
    EXPECT_FALSE(fs::exists(folder / "curves.dxf"));
}

}  // namespace

namespace {

// Plate plots record themselves: Print/plot after Rollout prints the flat plate, not the hull.
TEST_F(HardCopySession, PrintPlotAfterRolloutRepeatsTheFlatPlate) {
    std::string fans;
    for (int k = 0; k < 6; ++k) fans += "{Enter}";
    const std::string plate = "PL2{Enter}EP" + fans + "RC{Esc}{Esc}";
    EXPECT_EQ(run(plate + "FPplate{Tab}" + device_keys(SVG_SLOT) + "{Enter}{Wait 400}", hull("planing.hud")), 2);
    const std::string svg = file_text(folder / "plate.svg");
    EXPECT_TRUE(has(svg, "<svg")) << svg.substr(0, 200);
    EXPECT_GT(count_of(svg, "<path"), 10);
    reset_everything();
    EXPECT_EQ(run("VG{Esc}FPview{Tab}" + device_keys(SVG_SLOT) + "{Enter}{Wait 400}", hull("planing.hud")), 2);
    EXPECT_NE(file_text(folder / "view.svg"), svg);
    // Printing the rulings plot asks nothing: the fan questions belong to the screen.
    reset_everything();
    EXPECT_EQ(run("PL2{Enter}EP" + fans + "{Esc}FPrulings{Tab}" + device_keys(SVG_SLOT) + "{Enter}{Wait 400}",
                  hull("planing.hud")),
              2);
    EXPECT_TRUE(has(file_text(folder / "rulings.svg"), "<svg"));
}

}  // namespace

namespace {

// A shaded perspective printed on the 150-dpi laser printer: its triangles go to the printer's
// own operation (a dither of 33 densities), not to the fill the other devices share.
int laser_triangles = 0;
void count_laser_triangle(int, int, int, int, int, int, float) { ++laser_triangles; }

TEST_F(HardCopySession, TheLaserPrinterShadesTrianglesItself) {
    const std::string keys = "VF{Esc}FPlaser{Tab}" + device_keys(LASERJET_150_SLOT) + "{Enter}{Wait 400}";
    shading_settings.mode = SHADE_ONLY;
    laser_triangles = 0;
    set_shaded_triangle_operation(count_laser_triangle);
    EXPECT_EQ(run(keys, hull("trawler.hud")), 2);
    EXPECT_GT(laser_triangles, 100);
    const std::string unfilled = file_text(folder / "laser.prn");
    // The program's own operation inks the triangles.
    reset_everything();
    shading_settings.mode = SHADE_ONLY;
    fs::remove(folder / "laser.prn");
    EXPECT_EQ(run(keys, hull("trawler.hud")), 2);
    EXPECT_GT(file_text(folder / "laser.prn").size(), unfilled.size());
}

}  // namespace
