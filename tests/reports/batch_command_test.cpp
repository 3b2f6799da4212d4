// navilune --report run as a user runs it: every kind on the example hulls in every format, the
// CSV and JSON read back by Python's own readers, and the refusals with status 1 and one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path executable() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "navilune"; }
std::string example(const std::string& name) { return std::string(NAVILUNE_EXAMPLES) + "/" + name; }

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command line, keeping its standard output and error apart.
Outcome shell(const std::string& command) {
    const fs::path base = fs::temp_directory_path() / ("navilune_batch_" + std::to_string(::getpid()));
    const fs::path out = base.string() + ".out", err = base.string() + ".err";
    const int status = std::system((command + " >" + out.string() + " 2>" + err.string()).c_str());
    Outcome r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text(out), file_text(err)};
    fs::remove(out);
    fs::remove(err);
    return r;
}

Outcome navilune(const std::string& arguments) { return shell(executable().string() + " " + arguments); }

// Python reads the text on its standard input with the script; its exit status and output.
Outcome python(const std::string& text, const std::string& script) {
    const fs::path input = fs::temp_directory_path() / ("navilune_batch_in_" + std::to_string(::getpid()));
    std::ofstream(input, std::ios::binary) << text;
    Outcome r = shell("/usr/bin/python3 -c '" + script + "' <" + input.string());
    fs::remove(input);
    return r;
}

// Each CSV block: a header row, then rows as long as it; prints the rows of the first block.
const char* const READ_CSV =
    "import csv,sys\n"
    "rows=list(csv.reader(sys.stdin))\n"
    "blocks=[[]]\n"
    "for r in rows:\n"
    "    (blocks.append([]) if not r else blocks[-1].append(r))\n"
    "assert all(len(b)>=1 for b in blocks), blocks\n"
    "for b in blocks:\n"
    "    assert all(len(r)==len(b[0]) for r in b), b\n"
    "print(len(blocks[0])-1)\n";

// The JSON: kind, hull, facts with units, tables with a unit per column and rows keyed by them.
const char* const READ_JSON =
    "import json,sys\n"
    "d=json.load(sys.stdin)\n"
    "assert set(d)=={\"report\",\"hull\",\"facts\",\"tables\",\"notes\"}, d.keys()\n"
    "for f in d[\"facts\"].values(): assert set(f)=={\"value\",\"unit\"}\n"
    "for t in d[\"tables\"].values():\n"
    "    for r in t[\"rows\"]: assert set(r)==set(t[\"units\"]), r\n"
    "print(d[\"report\"], len(next(iter(d[\"tables\"].values()))[\"rows\"]))\n";

struct Kind {
    const char* name;
    const char* options;
    int rows;  // rows of the first table on every example, -1 when it depends on the hull
};

const Kind KINDS[] = {
    {"hydrostatics", "--draughts 0.2:0.5:0.1", 4},
    {"statics", "", 35},
    {"statics", "--balance", 35},
    {"gz", "--heels 0:60:10", 7},
    {"drag", "--method holtrop --speeds 4:12:2 --knots", 5},
    {"drag", "--method savitsky --speeds 2:10:2", 5},
    {"tanks", "", -1},
};

const char* const EXAMPLES[] = {"planing.hud", "sailer.hud", "trawler.hud"};

// The sailer's tank holds a liquid: its statics pages add the ship's displacement and the contents
// after the displacement, and the centre of both and the corrected GM on the Centres page.
int rows_on(const Kind& k, const std::string& hull) {
    return k.rows + (std::string(k.name) == "statics" && hull == "sailer.hud" ? 5 : 0);
}

std::string line_count_text(const std::string& text) { return std::to_string(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(BatchReport, EveryKindOnEveryExampleReadsBackInEachFormat) {
    ASSERT_TRUE(fs::exists(executable())) << executable();
    for (const char* hull : EXAMPLES)
        for (const Kind& k : KINDS) {
            const std::string args = std::string("--report ") + k.name + " " + k.options + " ";
            SCOPED_TRACE(std::string(hull) + ": " + args);
            const Outcome text = navilune(args + example(hull));
            ASSERT_EQ(text.status, 0) << text.err;
            EXPECT_EQ(text.err, "");
            EXPECT_EQ(text.out.rfind("# Navilune ", 0), 0u) << text.out;

            const Outcome csv = navilune(args + "--format csv " + example(hull));
            ASSERT_EQ(csv.status, 0) << csv.err;
            const Outcome csv_read = python(csv.out, READ_CSV);
            ASSERT_EQ(csv_read.status, 0) << csv_read.err << csv.out;
            if (k.rows >= 0) {
                EXPECT_EQ(csv_read.out, std::to_string(rows_on(k, hull)) + "\n") << csv.out;
            }

            const Outcome json = navilune(args + "--format json " + example(hull));
            ASSERT_EQ(json.status, 0) << json.err;
            const Outcome json_read = python(json.out, READ_JSON);
            ASSERT_EQ(json_read.status, 0) << json_read.err << json.out;
            if (k.rows >= 0) {
                EXPECT_EQ(json_read.out, std::string(k.name) + " " + std::to_string(rows_on(k, hull)) + "\n");
            }
        }
}

// The criteria come as a second table: six lines, each "pass", "FAIL" or "n/a", and the note
// says that only the general criteria were checked.
TEST(BatchReport, TheGzReportJudgesTheGeneralCriteria) {
    const Outcome json = navilune("--report gz --heels 0:90:5 --format json " + example("trawler.hud"));
    ASSERT_EQ(json.status, 0) << json.err;
    const Outcome read = python(json.out,
                            "import json,sys\n"
                            "d=json.load(sys.stdin)\n"
                            "c=d[\"tables\"][\"criteria\"][\"rows\"]\n"
                            "assert len(c)==6, c\n"
                            "assert all(r[\"result\"] in (\"pass\",\"FAIL\",\"n/a\") for r in c), c\n"
                            "assert all((r[\"value\"]>=r[\"required\"])==(r[\"result\"]==\"pass\") for r in c), c\n"
                            "assert any(\"general criteria\" in n.lower() for n in d[\"notes\"]), d[\"notes\"]\n"
                            "print(d[\"facts\"][\"GM0\"][\"unit\"], len(d[\"tables\"][\"gz\"][\"rows\"]))\n");
    EXPECT_EQ(read.status, 0) << read.err << json.out;
    EXPECT_EQ(read.out, "m 19\n");

    const Outcome text = navilune("--report gz --flood-angle 35 " + example("trawler.hud"));
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* expected : {"Area 0-35 deg", "Area 30-35 deg", "down-flooding angle: 35.0000 deg", "A 2.2.4"})
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
}

// A drag report names the parameters a method was not made for at each speed.
TEST(BatchReport, TheDragReportWarnsOutsideTheMethodsRange) {
    const Outcome run = navilune("--report drag --method holtrop --speeds 2:40:2 --knots --format csv " +
                             example("planing.hud"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("speed (kn),drag (tonne),power (kW),in_range,warnings\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" outside "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",no,"), std::string::npos) << run.out;
}

// Where Oortmerssen's regression gives the sailer a negative drag (4.0 - 5.0 m/s) the row has no
// drag or power, is not in range, and says why; the speeds either side keep their values.
TEST(BatchReport, TheDragReportGivesNoValueWhereTheDragIsNotAboveZero) {
    const Outcome run = navilune("--report drag --method oortmerssen --speeds 3.5:5.5:0.5 --format csv " +
                                 example("sailer.hud"));
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream rows(run.out);
    std::string row;
    std::getline(rows, row);
    EXPECT_EQ(row, "speed (m/s),drag (tonne),power (kW),in_range,warnings");
    for (const char* speed : {"3.5", "4", "4.5", "5", "5.5"}) {
        std::getline(rows, row);
        SCOPED_TRACE(row);
        const bool no_value = std::string(speed) != "3.5" && std::string(speed) != "5.5";
        const std::string empty_cells = std::string(speed) + ",,,no,";
        EXPECT_EQ(row.rfind(empty_cells, 0) == 0, no_value);
        EXPECT_EQ(row.find("\"Oortmerssen gives no value at this speed: the drag it finds, -") != std::string::npos,
                  no_value);
    }
}

// --vcg is given as the Settings dialog shows it (z_sign 1: a depth): the centre of mass 0.2 lower
// raises GM0 by 0.2, whatever else the balancing does; --heel and --displacement reach the
// condition the statics report states.
TEST(BatchReport, TheConditionOptionsPutTheirValuesIntoTheCondition) {
    const char* const GM0 = "import json,sys\nprint(round(json.load(sys.stdin)[\"facts\"][\"GM0\"][\"value\"],4))\n";
    const std::string hull = example("trawler.hud");
    const Outcome high = navilune("--report gz --heels 0:10:10 --vcg 0.3 --format json " + hull);
    const Outcome low = navilune("--report gz --heels 0:10:10 --vcg 0.5 --format json " + hull);
    ASSERT_EQ(high.status, 0) << high.err;
    ASSERT_EQ(low.status, 0) << low.err;
    const double gm_high = std::stod(python(high.out, GM0).out), gm_low = std::stod(python(low.out, GM0).out);
    EXPECT_NEAR(gm_low - gm_high, 0.2, 1e-3);

    const Outcome statics = navilune("--report statics --balance --heel 7.5 --displacement 150 --format csv " + hull);
    ASSERT_EQ(statics.status, 0) << statics.err;
    EXPECT_NE(statics.out.find("General,At a heel angle of,7.5,deg\n"), std::string::npos) << statics.out;
    // The page shows the mass the hull floats, balanced to within its tolerance of the 150 asked for.
    const std::string floated = "General,Displacement is,";
    const std::size_t at = statics.out.find(floated);
    ASSERT_NE(at, std::string::npos) << statics.out;
    EXPECT_NEAR(std::stod(statics.out.substr(at + floated.size())), 150.0, 0.005 * 150.0) << statics.out;
}

// The sailer carries one tank 80 % full; the trawler none, which the report says.
TEST(BatchReport, TheTanksReportListsEachTankOrSaysThereIsNone) {
    const Outcome sailer = navilune("--report tanks --format csv " + example("sailer.hud"));
    ASSERT_EQ(sailer.status, 0) << sailer.err;
    EXPECT_EQ(python(sailer.out, "import csv,sys\nr=list(csv.reader(sys.stdin))\nprint(len(r)-1, r[1][0], r[1][1])\n").out,
              "1 1 80\n")
        << sailer.out;
    const Outcome trawler = navilune("--report tanks " + example("trawler.hud"));
    ASSERT_EQ(trawler.status, 0) << trawler.err;
    EXPECT_NE(trawler.out.find("# The design has no tanks."), std::string::npos) << trawler.out;
}

// A million tonnes on the trawler: the balance cannot settle. The report is written for what it
// shows, says "not balanced" in its facts and notes, and the command fails; at the hull's own
// displacement the same report says it balanced.
TEST(BatchReport, ABalanceThatDoesNotSettleIsSaidAndFails) {
    const char* const READ_BALANCE = "import json,sys\n"
                                     "d=json.load(sys.stdin)\n"
                                     "print(d[\"facts\"][\"balanced\"][\"value\"],"
                                     " sum(n.startswith(\"Not balanced\") for n in d[\"notes\"]))\n";
    const std::string hull = example("trawler.hud");
    for (const std::string kind : {"statics --balance", "tanks --balance", "drag --speeds 4:8:2"}) {
        SCOPED_TRACE(kind);
        const Outcome text = navilune("--report " + kind + " --displacement 1e6 " + hull);
        EXPECT_EQ(text.status, 1);
        EXPECT_EQ(text.err, "navilune: the hull could not be balanced at the displacement and LCG (see the report)\n");
        EXPECT_NE(text.out.find("# balanced: no\n"), std::string::npos) << text.out;
        EXPECT_NE(text.out.find("# Not balanced: "), std::string::npos) << text.out;
        EXPECT_EQ(text.out.find("Balanced in"), std::string::npos) << text.out;

        const Outcome json = navilune("--report " + kind + " --displacement 1e6 --format json " + hull);
        EXPECT_EQ(json.status, 1);
        EXPECT_EQ(python(json.out, READ_BALANCE).out, "no 1\n") << json.out;

        const Outcome settled = navilune("--report " + kind + " --format json " + hull);
        EXPECT_EQ(settled.status, 0) << settled.err;
        EXPECT_EQ(settled.err, "");
        EXPECT_EQ(python(settled.out, READ_BALANCE).out, "yes 0\n") << settled.out;
    }
}

// A hull file whose name is not UTF-8 (Latin-1 here) gives a JSON report a strict reader takes.
TEST(BatchReport, AHullNameThatIsNotUtf8IsEscapedInJson) {
    const fs::path hull = fs::temp_directory_path() / ("navilune_batch_" + std::to_string(::getpid()) + "_b\xe9t.hud");
    fs::copy_file(example("trawler.hud"), hull, fs::copy_options::overwrite_existing);
    const Outcome json = navilune("--report statics --format json '" + hull.string() + "'");
    fs::remove(hull);
    ASSERT_EQ(json.status, 0) << json.err;
    const Outcome read = python(json.out, "import json,sys\n"
                                          "d=json.loads(sys.stdin.buffer.read().decode(\"utf-8\"))\n"
                                          "print(ascii(d[\"hull\"][-4:]))\n");
    EXPECT_EQ(read.out, "'_B\\ufffdT'\n") << read.err << json.out;
}

TEST(BatchReport, BadCommandLinesAndHullsGiveStatusOneAndOneLine) {
    const std::string hull = example("trawler.hud");
    const fs::path garbage = fs::temp_directory_path() / ("navilune_batch_garbage_" + std::to_string(::getpid()) + ".hud");
    std::ofstream(garbage) << "not a hull\n1 2 3\n";
    const std::string cases[] = {
        "--report",
        "--report nonsense " + hull,
        "--report statics",
        "--report statics --format xml " + hull,
        "--report hydrostatics " + hull,
        "--report hydrostatics --draughts 1:0.5:0.1 " + hull,
        "--report hydrostatics --draughts 0:1 " + hull,
        "--report hydrostatics --draughts 0:100:0.01 " + hull,
        "--report gz --heels 0:200:10 " + hull,
        "--report gz --displacement -3 " + hull,
        "--report gz --displacement 0 " + hull,
        "--report gz --vcg abc " + hull,
        "--report gz --flood-angle 120 " + hull,
        "--report drag --speeds 2:10:1 --method froude " + hull,
        "--report drag " + hull,
        "--report statics --wobble " + hull,
        "--report statics " + hull + " " + hull,
        "--report statics /nonexistent/hull.hud",
        "--report statics " + fs::temp_directory_path().string(),
        "--report statics " + garbage.string(),
        "--report hydrostatics --draughts 1:2:0.5 --draughts 0:1:0.5 " + hull,
        "--report statics --report gz " + hull,
        "--report hydrostatics --draughts 1:2:0.5 --balance " + hull,
        "--report gz --knots " + hull,
        // Arguments quoted in the message may hold line ends; the message is still one line.
        "--report statics '--wob\nble' " + hull,
        "--report statics '/nonexistent/a\nb.hud'",
    };
    for (const std::string& c : cases) {
        const Outcome r = navilune(c);
        EXPECT_EQ(r.status, 1) << c;
        EXPECT_EQ(r.out, "") << c;
        EXPECT_EQ(line_count_text(r.err), "1") << c << "\n" << r.err;
        EXPECT_EQ(r.err.rfind("navilune: ", 0), 0u) << r.err;
    }
    fs::remove(garbage);

    // Standard output that takes nothing: the report is not written, and it says so.
    const Outcome full = shell("(" + executable().string() + " --report statics " + hull + " >/dev/full)");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "navilune: the report could not be written to standard output\n");
}
