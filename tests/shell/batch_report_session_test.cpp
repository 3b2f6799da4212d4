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
        const std::string keys = std::string("ST") + c.from + "{Tab}" + c.to + "{Tab}" + c.step + "{Enter}{Enter}";
        EXPECT_EQ(run(keys, hull_path), 2);
        const std::string table = file_text(folder / (std::string(c.hull) + "_hydrostatics.txt"));
        ASSERT_EQ(table.rfind("# Navilune hydrostatic table: ", 0), 0u) << table;
        EXPECT_GE(std::count(table.begin(), table.end(), '\n'), 8) << "three comment lines, the header and the rows";
        const std::string range = std::string(c.from) + ":" + c.to + ":" + c.step;
        EXPECT_EQ(report_of("--report hydrostatics --draughts " + range + " " + hull_path), table);
    }
}
