// The batch reports against the screens: the hydrostatics report is the table Stat > Tabular
// output writes, character for character; the GZ report judges as the plot's criteria page does;
// a loaded barge's statics page and reports give one metacentric height.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "tests/shell/session.h"

namespace {

class BatchReportSession : public Session {
protected:
    std::string local_example(const std::string& name) {
        fs::copy_file(example(name + ".hud"), folder / (name + ".hud"));
        return (folder / (name + ".hud")).string();
    }
    // What the executable prints, run in the session's folder (so it reads the same configuration).
    std::string report_of(const std::string& arguments) const {
        const fs::path navilune = help_folder() / "navilune";
        std::string text;
        if (FILE* pipe = ::popen(("cd " + folder.string() + " && " + navilune.string() + " " + arguments).c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
            ::pclose(pipe);
        }
        return text;
    }
};

}  // namespace

TEST_F(BatchReportSession, TheHydrostaticsReportIsTheTableStatTabularOutputWrites) {
    const struct {
        const char* hull;
        const char* from;
        const char* to;
        const char* step;
    } cases[] = {{"trawler", "1", "2.5", "0.25"}, {"planing", "0.1", "0.4", "0.05"}, {"sailer", "0.5", "1.7", "0.3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        reset_everything();
        const std::string hull_path = local_example(c.hull);
        // The program opens the hull balanced; the batch report starts level at sinkage 0.
        const std::string keys = std::string("SS{Tab}0{Tab}0{Enter}T") + c.from + "{Tab}" + c.to + "{Tab}" + c.step + "{Enter}{Enter}";
        EXPECT_EQ(run(keys, hull_path), 2);
        const std::string table = file_text(folder / (std::string(c.hull) + "_hydrostatics.txt"));
        ASSERT_EQ(table.rfind("# Navilune hydrostatic table: ", 0), 0u) << table;
        EXPECT_GE(std::count(table.begin(), table.end(), '\n'), 8) << "three comment lines, the header and the rows";
        const std::string range = std::string(c.from) + ":" + c.to + ":" + c.step;
        EXPECT_EQ(report_of("--report hydrostatics --draughts " + range + " " + hull_path), table);
    }
}

// After the plot of GZ over heel, C shows the curve judged against the general criteria; a key
// brings the plot back as it was drawn. The page's verdicts are those of the batch GZ report
// over the same heels.
TEST_F(BatchReportSession, TheGzPlotOffersTheStabilityCriteriaPage) {
    const std::string hull_path = local_example("trawler");
    EXPECT_EQ(run("SVGZ{Enter}HEEL{Enter}{Enter}0{Enter}60{Enter}10{Enter}Y{Snap plot}C{Snap page}{Enter}", hull_path), 2);
    const std::string plot = snap("plot"), page = snap("page");
    EXPECT_TRUE(has(plot, "C: stability")) << plot;
    EXPECT_TRUE(has(page, "General intact stability criteria, IMO IS Code A 2.2")) << page;
    EXPECT_TRUE(has(page, "General criteria only")) << page;
    const std::string report = report_of("--report gz --heels 0:60:10 " + hull_path);
    for (const char* name : {"Area 0-30 deg", "Area 0-40 deg", "Area 30-40 deg", "GZ at 30 deg or more",
                             "Angle of maximum GZ", "Initial GM0"}) {
        SCOPED_TRACE(name);
        const std::size_t on_page = page.find(name), in_report = report.find(name);
        ASSERT_NE(on_page, std::string::npos) << page;
        ASSERT_NE(in_report, std::string::npos) << report;
        const std::string page_line = page.substr(on_page, page.find('\n', on_page) - on_page);
        const std::string report_line = report.substr(in_report, report.find('\n', in_report) - in_report);
        // The verdict ends both lines.
        EXPECT_EQ(page_line.substr(page_line.rfind(' ') + 1), report_line.substr(report_line.rfind(' ') + 1));
    }
    // Back on the plot, exactly as drawn, the offer gone.
    EXPECT_FALSE(has(grid(), "General intact stability")) << grid();
    EXPECT_FALSE(has(grid(), "C: stability")) << grid();
    const PixelArea area = drawing_area();
    expect_golden(screen->frame, "stat_trawler_gz_heel", &area);

    // Any other key leaves the plot as it is; a plot of something else offers nothing.
    reset_everything();
    EXPECT_EQ(run("SVGZ{Enter}HEEL{Enter}{Enter}0{Enter}60{Enter}10{Enter}YX", hull_path), 2);
    EXPECT_FALSE(has(grid(), "General intact stability")) << grid();
    EXPECT_FALSE(has(grid(), "C: stability")) << grid();
    expect_golden(screen->frame, "stat_trawler_gz_heel", &area);
    reset_everything();
    EXPECT_EQ(run("SVGM{Enter}HEEL{Enter}{Enter}0{Enter}60{Enter}10{Enter}Y", hull_path), 2);
    EXPECT_FALSE(has(grid(), "C: stability")) << grid();
}

namespace {

// The number after a label on a line of text (a page row or a report line), NaN when absent.
double value_after(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    const std::size_t end = text.find('\n', at);
    std::istringstream in(text.substr(at + label.size(), end == std::string::npos ? end : end - at - label.size()));
    double value = std::nan("");
    in >> value;
    return value;
}

}  // namespace

// The box barge of the loaded-condition tests, its after tank half full: the Centres page after
// Balance hull, the statics report and the GZ report give one GM and one corrected GM, those of
// the hand calculation (1.0447 and 1.0382 m; see tests/hydrostatics/loaded_condition_test.cpp).
TEST_F(BatchReportSession, TheCentresPageAndBothReportsGiveOneMetacentricHeight) {
    const fs::path hull_path = folder / "barge.hud";
    fs::copy_file(fs::path(NAVILUNE_FIXTURES) / "barge_slack_tank.hud", hull_path);
    EXPECT_EQ(run("SB{Wait 400}C{Snap centres}{Esc}", hull_path.string()), 2);
    const std::string page = snap("centres");
    const std::string statics = report_of("--report statics --balance " + hull_path.string());
    const std::string gz = report_of("--report gz --heels 0:30:10 " + hull_path.string());
    const double gm[] = {value_after(page, "Metacentre height (GM)"),
                         value_after(statics, "Metacentre height (GM)"), value_after(gz, "# GM0:")};
    const double corrected[] = {value_after(page, "- corrected for free surface"),
                                value_after(statics, "- corrected for free surface"),
                                value_after(gz, "# GM0 corrected for free surface:")};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(gm[k], 1.04467, 0.005 * 1.04467) << page << statics << gz;
        EXPECT_NEAR(corrected[k], 1.03816, 0.005 * 1.03816);
        // One value: the reports print four places, the page four figures.
        const double shown = k == 0 ? 5e-4 : 1e-4;
        EXPECT_NEAR(gm[k], gm[2], shown) << "one GM";
        EXPECT_NEAR(corrected[k], corrected[2], shown);
    }
    // The criteria judge the corrected GM, and say so.
    EXPECT_NEAR(value_after(gz, "Initial GM0          A 2.2.4"), corrected[2], 1e-9) << gz;
    EXPECT_TRUE(has(gz, "GM0 corrected for free surfaces")) << gz;
    // The whole's centre is where the buoyancy went.
    EXPECT_NEAR(value_after(page, "- ship and tank contents"), value_after(page, "- at"), 0.0065) << page;
}
