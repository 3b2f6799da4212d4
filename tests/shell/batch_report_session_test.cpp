// The batch hydrostatics report against Stat > Tabular output: the same hull, range and folder
// give the same table, character for character.
#include <algorithm>
#include <cstdio>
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
