// The PostScript, PDF, HP-GL and SVG pages read back by independent readers (ghostscript, hp2xx,
// python's XML parser): they read without error and show the lines where the drawing put them,
// compared with the same drawing rendered by the raster code on the 150-dpi laser page.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "devices/hardcopy/hard_copy_operations.h"
#include "tests/devices/hard_copy_support.h"

namespace {

// An 8-inch page: PostScript's 576 units are then its points, and at 150 dpi a rendering is
// 1200 pixels across, the laser page's size.
void use_eight_inch_page() {
    settings.page_width = 8.0f;
    settings.page_unit = 1;
}

class PageReaders : public HardCopyTest {
protected:
    void SetUp() override {
        HardCopyTest::SetUp();
        use_eight_inch_page();
    }
    // The first page rendered by ghostscript at the resolution, as a bitmap.
    Bitmap ghostscript_page(const std::string& name, const std::string& bytes, int dpi) {
        const fs::path in = write(name, bytes), out = folder / (name + ".pbm");
        const ProcessOutcome o = run_reader({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dFirstPage=1",
                                             "-dLastPage=1", "-sDEVICE=pbmraw", "-r" + std::to_string(dpi),
                                             "-sOutputFile=" + out.string(), in.string()});
        EXPECT_TRUE(o.succeeded()) << o.output;
        return read_pbm(read(out));
    }
    // The laser page of the same drawing, as a bitmap of the device's pixels.
    static Bitmap laser_page(const std::function<void()>& drawing) {
        draw_on(LASERJET_150_SLOT, drawing);
        const PageBitmap& p = raster_page();
        Bitmap b{p.width, p.height, std::vector<uint8_t>(std::size_t(p.width * p.height), 0)};
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) b.ink[std::size_t(y * p.width + x)] = p.pixel(x, y);
        return b;
    }
};

bool ink_near(const Bitmap& b, int x, int y, int reach) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (b.at(x + dx, y + dy)) return true;
    return false;
}

// The share of a's ink that has ink of b within reach.
double share_matched(const Bitmap& a, const Bitmap& b, int reach) {
    int inked = 0, matched = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y)) {
                ++inked;
                matched += ink_near(b, x, y, reach);
            }
    return inked ? double(matched) / inked : 0.0;
}

// Both ways: every line of one picture lies on a line of the other. The raster line is one
// pixel on the row its truncated position gives; a thick line on the page is 1.2 points, 2.5
// pixels at 150 dpi, centred on the exact position, so its edge may lie 3 pixels from it.
void expect_same_lines(const Bitmap& page, const Bitmap& screen_drawing) {
    ASSERT_EQ(page.width, screen_drawing.width);
    ASSERT_EQ(page.height, screen_drawing.height);
    ASSERT_GT(screen_drawing.count(), 1000);
    EXPECT_GT(share_matched(screen_drawing, page, 2), 0.98);
    EXPECT_GT(share_matched(page, screen_drawing, 3), 0.98);
}

const std::vector<FigureLine> FIGURE{{50, 100, 500, 100}, {300, 50, 300, 400}, {60, 500, 400, 560}};

TEST_F(PageReaders, GhostscriptShowsThePostScriptFigureWhereItWasDrawn) {
    const Bitmap page = ghostscript_page("figure.ps", draw_on(POSTSCRIPT_SLOT, [] { draw_figure(FIGURE); }), 72);
    ASSERT_EQ(page.width, 576);
    ASSERT_EQ(page.height, 576);
    // One unit is one point: y up from the bottom becomes row 576 - y.
    EXPECT_TRUE(ink_near(page, 200, 576 - 100, 1));
    EXPECT_TRUE(ink_near(page, 300, 576 - 300, 1));
    EXPECT_TRUE(ink_near(page, 230, 576 - 530, 1));
    EXPECT_FALSE(ink_near(page, 200, 576 - 300, 5));
    EXPECT_FALSE(ink_near(page, 520, 576 - 100, 5));
}

TEST_F(PageReaders, PostScriptAndPdfOfAViewOrAPlotMatchTheRasterDrawing) {
    load_example("planing");
    const struct {
        const char* name;
        std::function<void()> drawing;
    } drawings[] = {{"arrangement", view_general_orthogonal}, {"variables", [] { variables_plot(); }}};
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.name);
        const Bitmap raster = laser_page(d.drawing);
        expect_same_lines(ghostscript_page(std::string(d.name) + ".ps", draw_on(POSTSCRIPT_SLOT, d.drawing), 150),
                          raster);
        // PDF's page is its own device's: 2000 units over the same 8 inches.
        expect_same_lines(ghostscript_page(std::string(d.name) + ".pdf", draw_on(PDF_SLOT, d.drawing), 150), raster);
    }
}

TEST_F(PageReaders, EachDrawingIsAPageOfItsOwnAndABlankClearMakesNone) {
    const std::string ps = draw_on(POSTSCRIPT_SLOT, [] {
        draw_figure(FIGURE);
        clear_drawing_area();  // the page ends: the next drawing is a second page
        clear_drawing_area();  // nothing drawn since: no page
        draw_figure({{10, 10, 100, 100}});
    });
    EXPECT_NE(ps.find("%%Pages: 2\n"), std::string::npos);
    const fs::path in = write("pages.ps", ps);
    const ProcessOutcome o = run_reader({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", in.string()});
    ASSERT_TRUE(o.succeeded()) << o.output;
    // bbox reports each page's bounding box: two pages, the second round the short diagonal.
    std::istringstream lines(o.output);
    std::vector<std::string> boxes;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("%%BoundingBox:", 0) == 0) boxes.push_back(line);
    ASSERT_EQ(boxes.size(), 2u) << o.output;
    int x0, y0, x1, y1;
    ASSERT_EQ(std::sscanf(boxes[1].c_str(), "%%%%BoundingBox: %d %d %d %d", &x0, &y0, &x1, &y1), 4);
    EXPECT_NEAR(x0, 10, 1);
    EXPECT_NEAR(y0, 10, 1);
    EXPECT_NEAR(x1, 100, 1);
    EXPECT_NEAR(y1, 100, 1);
}

TEST_F(PageReaders, Hp2xxReadsThePlotterFileAndItsLinesKeepTheirShape) {
    // An L of 400 by 200 units: hp2xx sizes its picture to the data, so the shape is what shows.
    const std::string plt = draw_on(HPGL_SLOT, [] { draw_figure({{1000, 1000, 5000, 1000}, {1000, 1000, 1000, 3000}}); });
    const fs::path in = write("figure.plt", plt), out = folder / "figure.pbm";
    const ProcessOutcome o = run_reader({"hp2xx", "-q", "-m", "pbm", "-d", "100", "-f", out.string(), in.string()});
    ASSERT_TRUE(o.succeeded()) << o.output;
    const Bitmap b = read_pbm(read(out));
    int left = b.width, right = -1, top = b.height, bottom = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.at(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                                  bottom = std::max(bottom, y);
    ASSERT_GT(right, left);
    EXPECT_NEAR(double(right - left) / double(bottom - top), 2.0, 0.1);
    // The corner is at the lower left: ink along the bottom row and the left column.
    EXPECT_TRUE(ink_near(b, (left + right) / 2, bottom, 1));
    EXPECT_TRUE(ink_near(b, left, (top + bottom) / 2, 1));
    EXPECT_FALSE(ink_near(b, (left + right) / 2, top, 3));
}

TEST_F(PageReaders, Hp2xxReadsAViewAndAPlot) {
    load_example("trawler");
    const struct {
        const char* name;
        std::function<void()> drawing;
    } drawings[] = {{"arrangement", view_general_orthogonal}, {"variables", [] { variables_plot(); }}};
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.name);
        const fs::path in = write(std::string(d.name) + ".plt", draw_on(HPGL_SLOT, d.drawing));
        const fs::path out = folder / (std::string(d.name) + ".pbm");
        const ProcessOutcome o = run_reader({"hp2xx", "-q", "-m", "pbm", "-d", "150", "-f", out.string(), in.string()});
        ASSERT_TRUE(o.succeeded()) << o.output;
        EXPECT_GT(read_pbm(read(out)).count(), 1000);
    }
}

// The SVG's path segments, through python's XML parser, in points from the top left corner.
std::vector<FigureLine> svg_segments(const fs::path& file, HardCopyTest&) {
    static const char* script = R"(
import re, sys, xml.etree.ElementTree as ET
def matrix(t):
    m = [1, 0, 0, 1, 0, 0]
    for name, args in re.findall(r'(\w+)\(([^)]*)\)', t or ''):
        v = [float(a) for a in re.split(r'[ ,]+', args.strip())]
        if name == 'matrix': n = v
        elif name == 'translate': n = [1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0]
        elif name == 'scale': n = [v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0]
        else: raise SystemExit('transform ' + name)
        m = [m[0]*n[0]+m[2]*n[1], m[1]*n[0]+m[3]*n[1], m[0]*n[2]+m[2]*n[3], m[1]*n[2]+m[3]*n[3],
             m[0]*n[4]+m[2]*n[5]+m[4], m[1]*n[4]+m[3]*n[5]+m[5]]
    return m
def walk(e, m):
    m2 = matrix(e.get('transform'))
    m = [m[0]*m2[0]+m[2]*m2[1], m[1]*m2[0]+m[3]*m2[1], m[0]*m2[2]+m[2]*m2[3], m[1]*m2[2]+m[3]*m2[3],
         m[0]*m2[4]+m[2]*m2[5]+m[4], m[1]*m2[4]+m[3]*m2[5]+m[5]]
    if e.tag.endswith('path'):
        tokens = re.findall(r'[MLZ]|-?[0-9.]+(?:e-?[0-9]+)?', e.get('d'))
        at = None; i = 0
        while i < len(tokens):
            t = tokens[i]
            if t in 'ML':
                x, y = float(tokens[i+1]), float(tokens[i+2]); i += 3
                p = (m[0]*x+m[2]*y+m[4], m[1]*x+m[3]*y+m[5])
                if t == 'L': print('%.3f %.3f %.3f %.3f' % (at[0], at[1], p[0], p[1]))
                at = p
            else: i += 1
    for c in e: walk(c, m)
walk(ET.parse(sys.argv[1]).getroot(), [1, 0, 0, 1, 0, 0])
)";
    const ProcessOutcome o = spawn_process_runner().run({"python3", "-c", script, file.string()});
    EXPECT_TRUE(o.succeeded()) << o.output;
    std::vector<FigureLine> lines;
    std::istringstream in(o.output);
    FigureLine l;
    while (in >> l.x0 >> l.y0 >> l.x1 >> l.y1) lines.push_back(l);
    return lines;
}

TEST_F(PageReaders, TheSvgParsesAndItsLinesAreTheFigures) {
    const std::vector<FigureLine> figure{{100, 200, 1500, 200}, {900, 100, 900, 1800}};
    const fs::path file = write("figure.svg", draw_on(SVG_SLOT, [&] { draw_figure(figure); }));
    const std::vector<FigureLine> got = svg_segments(file, *this);
    ASSERT_EQ(got.size(), figure.size());
    // 2000 units over 576 points; y down from the top in SVG.
    const double k = 576.0 / 2000.0;
    for (std::size_t n = 0; n < figure.size(); ++n) {
        EXPECT_NEAR(got[n].x0, figure[n].x0 * k, 0.01);
        EXPECT_NEAR(got[n].y0, 576.0 - figure[n].y0 * k, 0.01);
        EXPECT_NEAR(got[n].x1, figure[n].x1 * k, 0.01);
        EXPECT_NEAR(got[n].y1, 576.0 - figure[n].y1 * k, 0.01);
    }
}

// The PostScript's lines of length, from its "x y M" and "x y L".
std::vector<FigureLine> postscript_segments(const std::string& ps) {
    std::vector<FigureLine> lines;
    std::istringstream in(ps);
    float x = 0, y = 0;
    for (std::string line; std::getline(in, line);) {
        float nx, ny;
        char op;
        if (std::sscanf(line.c_str(), "%f %f %c", &nx, &ny, &op) != 3) continue;
        if (op == 'L' && (nx != x || ny != y)) lines.push_back({x, y, nx, ny});
        x = nx, y = ny;
    }
    return lines;
}

double distance_to_segment(double x, double y, const FigureLine& l) {
    const double dx = l.x1 - l.x0, dy = l.y1 - l.y0, length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((x - l.x0) * dx + (y - l.y0) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (l.x0 + t * dx), y - (l.y0 + t * dy));
}

// Points of `points` farther than the tolerance from every one of `lines`.
int points_off_lines(const std::vector<std::pair<double, double>>& points, const std::vector<FigureLine>& lines,
                     double tolerance) {
    int off = 0;
    for (const auto& [x, y] : points) {
        bool on = false;
        for (const FigureLine& l : lines)
            if (distance_to_segment(x, y, l) < tolerance) {
                on = true;
                break;
            }
        off += !on;
    }
    return off;
}

TEST_F(PageReaders, TheSvgOfAViewHasTheLinesOfThePostScript) {
    load_example("sailer");
    std::vector<FigureLine> svg = svg_segments(write("ga.svg", draw_on(SVG_SLOT, view_general_orthogonal)), *this);
    // The same drawing on the PostScript device, whose 576 units are the same 576 points; SVG
    // counts y down from the top. Cairo joins the collinear steps of a line into one segment, so
    // the test is that every point of each lies on a line of the other.
    const std::vector<FigureLine> ps = postscript_segments(draw_on(POSTSCRIPT_SLOT, view_general_orthogonal));
    ASSERT_GT(ps.size(), 200u);
    ASSERT_GT(svg.size(), 100u);
    for (FigureLine& l : svg) l.y0 = 576.0f - l.y0, l.y1 = 576.0f - l.y1;
    std::vector<std::pair<double, double>> ps_points, svg_points;
    for (const FigureLine& l : ps) ps_points.push_back({l.x0, l.y0}), ps_points.push_back({l.x1, l.y1});
    for (const FigureLine& l : svg) svg_points.push_back({l.x0, l.y0}), svg_points.push_back({l.x1, l.y1});
    // The lines agree to the PostScript's two decimals. The labels do not quite: the drawings
    // place them by a few device units, which are 576 to the page on one device and 2000 on the
    // other, so their strokes stand up to a point and a half apart.
    EXPECT_LT(points_off_lines(ps_points, svg, 0.05), int(ps_points.size()) / 10);
    EXPECT_LT(points_off_lines(svg_points, ps, 0.05), int(svg_points.size()) / 10);
    EXPECT_EQ(points_off_lines(ps_points, svg, 1.5), 0);
    EXPECT_EQ(points_off_lines(svg_points, ps, 1.5), 0);
}

}  // namespace
