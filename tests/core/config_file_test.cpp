// The configuration file: layout, item count, range checks, defaults, safe writing and the file search.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/config_file.h"
#include "core/settings.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class ConfigFileTest : public ::testing::Test {
protected:
    // Settings are global, so they are reset on both sides of each test. The folder name joins the
    // process id and the test name so that separate runs and tests get separate folders, and a
    // leftover folder is removed first.
    void SetUp() override {
        reset_settings();
        folder = fs::temp_directory_path() /
                 ("navilune_cfg_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        reset_settings();
    }
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path p = folder / name;
        // Binary mode passes the text byte for byte, so line ends reach the reader unchanged.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path folder;
};

// The defaults written with the file's formats, typed from its layout: "%2d %s\n", "%s\n",
// "%d %d\n", "%d\n", "%s\n", "%f %f %f\n", "%d %.3f %d\n", "%d %d\n", ten "%d", "\n%f %d %f %f\n",
// "\n%d", "\n%d\n". Blank texts are written as "".
const char* const DEFAULT_TEXT =
    "10 PRN\n"
    "\"\"\n"
    "0 0\n"
    "1\n"
    "\"\"\n"
    "1.000000 1.000000 1.025000\n"
    "1 1.000 0\n"
    "0 9\n"
    "0 63 36 5 18 40 62 7 27 27\n"
    "210.000000 0 1.000000 1.000000\n"
    "\n"
    "12\n"
    "0\n";

// A valid file with one Run program and non-default values everywhere.
const char* const ONE_PROGRAM_TEXT =
    "13 /dev/lp0\n"
    "report.txt\n"
    "7 0\n"
    "2\n"
    "/home/naval/hulls\n"
    "-1.000000 -1.000000 1.000000\n"
    "1 2.500 16\n"
    "3 20\n"
    "1 2 3 4 5 6 7 8 9 10\n"
    "8.500000 1 1.500000 0.750000\n"
    "\n"
    "10\n"
    "1\n"
    "&Lines fairing\n"
    "/usr/bin/fair --quiet\n"
    "1 0\n";

TEST_F(ConfigFileTest, DefaultsAreWrittenInTheFileLayout) {
    const auto text = configuration_text(settings);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, DEFAULT_TEXT);
    const ConfigParse parse = parse_configuration_text(*text, Settings{});
    EXPECT_TRUE(parse.accepted);
    // 31 items: 2 + 1 + 2 + 1 + 1 + 3 + 3 + 2 + 10 + 4 on the fixed lines, then the font size and
    // a program count of 0.
    EXPECT_EQ(parse.items_read, 31);
}

TEST_F(ConfigFileTest, OneProgramFileIsAcceptedWithThirtyFiveItems) {
    const ConfigParse parse = parse_configuration_text(ONE_PROGRAM_TEXT, Settings{});
    EXPECT_TRUE(parse.accepted);
    // The one program adds four items to the 31: its name, its command and its two options.
    EXPECT_EQ(parse.items_read, 35);
    const Settings& s = parse.values;
    EXPECT_EQ(s.output_device, 13);
    EXPECT_EQ(s.output_port, "/dev/lp0");
    EXPECT_EQ(s.text_device, "report.txt");
    EXPECT_EQ(s.graphics_mode, 7);
    EXPECT_EQ(s.units, 2);
    EXPECT_EQ(s.hull_directory, "/home/naval/hulls");
    EXPECT_EQ(s.z_sign, -1.0f);
    EXPECT_EQ(s.x_direction, -1.0f);
    EXPECT_EQ(s.water_specific_gravity, 1.0f);
    EXPECT_EQ(s.mouse, 1);
    EXPECT_EQ(s.mouse_speed, 2.5f);
    EXPECT_EQ(s.drawing_right_margin, 16);
    EXPECT_EQ(s.points_between_sections, 3);
    EXPECT_EQ(s.points_between_lines, 20);
    // The ten values on the colours line fill slots 0 .. 7 and 11 .. 12, while slots 8 .. 10 keep
    // the values of the Settings{} passed as the base.
    const std::array<int16_t, 13> colours{1, 2, 3, 4, 5, 6, 7, 8, 56, 7, 63, 9, 10};
    EXPECT_EQ(s.colours, colours);
    EXPECT_EQ(s.page_width, 8.5f);
    EXPECT_EQ(s.page_unit, 1);
    EXPECT_EQ(s.x_stretch, 1.5f);
    EXPECT_EQ(s.y_stretch, 0.75f);
    EXPECT_EQ(s.font_size, 10);
    ASSERT_EQ(s.run_programs.size(), 1u);
    EXPECT_EQ(s.run_programs[0].name, "&Lines fairing");
    EXPECT_EQ(s.run_programs[0].command, "/usr/bin/fair --quiet");
    EXPECT_EQ(s.run_programs[0].add_hull_file, 1);
    EXPECT_EQ(s.run_programs[0].reopen, 0);
}

TEST_F(ConfigFileTest, CrLfLineEndsReadAsPlainOnes) {
    std::string crlf;
    // Puts a CR before every LF.
    for (char c : std::string(ONE_PROGRAM_TEXT)) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    const ConfigParse parse = parse_configuration_text(crlf, Settings{});
    EXPECT_TRUE(parse.accepted);
    ASSERT_EQ(parse.values.run_programs.size(), 1u);
    EXPECT_EQ(parse.values.run_programs[0].name, "&Lines fairing");
    EXPECT_EQ(parse.values.run_programs[0].command, "/usr/bin/fair --quiet");
}

TEST_F(ConfigFileTest, EverySettingSurvivesWriteAndRead) {
    settings.output_device = 21;
    settings.output_port = "plots/out.dxf";
    // An empty text device has to be written as "" to stay one item when read.
    settings.text_device.clear();
    settings.graphics_mode = 9;
    settings.units = 3;
    settings.hull_directory = "/home/me/My Boats";
    settings.z_sign = -1.0f;
    settings.x_direction = 0.0f;
    settings.water_specific_gravity = 1.0f;
    settings.mouse = 2;
    settings.mouse_speed = 0.25f;
    settings.drawing_right_margin = 120;
    settings.points_between_sections = 7;
    settings.points_between_lines = 40;
    settings.colours = {63, 0, 1, 2, 3, 4, 5, 6, 56, 7, 63, 62, 61};
    settings.page_width = 11.0f;
    settings.page_unit = 1;
    settings.x_stretch = 2.0f;
    settings.y_stretch = 0.5f;
    settings.font_size = 24;
    // An empty name, a command with leading spaces and an empty command must each keep their place
    // in the program list.
    settings.run_programs = {{"&Fair", "fair", 1, 1}, {"", "   indented command", 0, 1}, {"&Plot", "", 0, 0}};
    // A copy to compare against, because reset_settings clears the globals before the file is read
    // back.
    const Settings written = settings;
    const fs::path path = folder / "navilune.cfg";
    ASSERT_TRUE(write_configuration(path).ok);

    reset_settings();
    ASSERT_TRUE(read_configuration(path));
    EXPECT_EQ(settings.output_device, written.output_device);
    EXPECT_EQ(settings.output_port, written.output_port);
    EXPECT_EQ(settings.text_device, "");
    EXPECT_EQ(settings.graphics_mode, written.graphics_mode);
    EXPECT_EQ(settings.units, written.units);
    EXPECT_EQ(settings.hull_directory, written.hull_directory);
    EXPECT_EQ(settings.z_sign, written.z_sign);
    EXPECT_EQ(settings.x_direction, written.x_direction);
    EXPECT_EQ(settings.water_specific_gravity, written.water_specific_gravity);
    EXPECT_EQ(settings.mouse, written.mouse);
    EXPECT_EQ(settings.mouse_speed, written.mouse_speed);
    EXPECT_EQ(settings.drawing_right_margin, written.drawing_right_margin);
    EXPECT_EQ(settings.points_between_sections, written.points_between_sections);
    EXPECT_EQ(settings.points_between_lines, written.points_between_lines);
    // Only slots 0, 11 and 12 are checked among those set, as slots 8 .. 10 are not carried by the
    // file.
    EXPECT_EQ(settings.colours[0], 63);
    EXPECT_EQ(settings.colours[11], 62);
    EXPECT_EQ(settings.colours[12], 61);
    EXPECT_EQ(settings.page_width, written.page_width);
    EXPECT_EQ(settings.page_unit, written.page_unit);
    EXPECT_EQ(settings.x_stretch, written.x_stretch);
    EXPECT_EQ(settings.y_stretch, written.y_stretch);
    EXPECT_EQ(settings.font_size, written.font_size);
    ASSERT_EQ(settings.run_programs.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(settings.run_programs[k].name, written.run_programs[k].name) << k;
        EXPECT_EQ(settings.run_programs[k].command, written.run_programs[k].command) << k;
        EXPECT_EQ(settings.run_programs[k].add_hull_file, written.run_programs[k].add_hull_file) << k;
        EXPECT_EQ(settings.run_programs[k].reopen, written.run_programs[k].reopen) << k;
    }
    // The density is derived on reading: specific gravity 1.0 gives 62.5 in slot 2.
    EXPECT_FLOAT_EQ(settings.water_density[2], 62.5f);
}

TEST_F(ConfigFileTest, WaterDensityIsDerivedForEveryUnitSystem) {
    ASSERT_TRUE(read_configuration(write("navilune.cfg", ONE_PROGRAM_TEXT)));
    // One density per unit system, all scaled by the specific gravity; with the default 1.025,
    // slot 0 becomes 1000 × 1.025 = 1025, as expect_defaults checks.
    EXPECT_EQ(settings.water_density[0], 1000.0f);
    EXPECT_EQ(settings.water_density[1], 1.0f);
    EXPECT_EQ(settings.water_density[2], 62.5f);
    EXPECT_NEAR(settings.water_density[3], 0.0279, 0.00005);
}

// The settings the defaults do not touch, set before each rejected read.
void set_non_defaults() {
    settings.output_device = 15;
    settings.output_port = "/dev/usb/lp0";
    settings.text_device = "listing.txt";
    settings.graphics_mode = 4;
    settings.units = 0;
    settings.hull_directory = "hulls";
    settings.z_sign = -1.0f;
    settings.water_specific_gravity = 1.0f;
    settings.mouse = 1;
    settings.mouse_speed = 3.0f;
    settings.points_between_sections = 5;
    settings.points_between_lines = 30;
    settings.page_width = 100.0f;
    settings.page_unit = 1;
    settings.x_stretch = 2.0f;
    settings.colours.fill(33);
    settings.font_size = 40;
    settings.run_programs = {{"&Old", "old", 0, 0}};
}

// Compares with the literal defaults, the values DEFAULT_TEXT holds.
void expect_defaults() {
    const Settings d;
    EXPECT_EQ(settings.output_device, 10);
    EXPECT_EQ(settings.output_port, "PRN");
    EXPECT_EQ(settings.graphics_mode, 0);
    EXPECT_EQ(settings.units, 1);
    EXPECT_EQ(settings.hull_directory, "");
    EXPECT_EQ(settings.z_sign, 1.0f);
    EXPECT_EQ(settings.x_direction, 1.0f);
    EXPECT_EQ(settings.water_specific_gravity, 1.025f);
    EXPECT_EQ(settings.mouse, 1);  // a missing or rejected file leaves the mouse on
    EXPECT_EQ(settings.mouse_speed, 1.0f);
    EXPECT_EQ(settings.points_between_sections, 0);
    EXPECT_EQ(settings.points_between_lines, 9);
    EXPECT_EQ(settings.page_width, 210.0f);
    EXPECT_EQ(settings.page_unit, 0);
    EXPECT_EQ(settings.x_stretch, 1.0f);
    EXPECT_EQ(settings.y_stretch, 1.0f);
    EXPECT_TRUE(settings.run_programs.empty());
    EXPECT_FLOAT_EQ(settings.water_density[0], 1025.0f);
}

TEST_F(ConfigFileTest, MissingFileGivesDefaultsAndKeepsColoursFontAndTextDevice) {
    set_non_defaults();
    // A missing file is a failed read yet still resets what the file would carry; the colours,
    // font size and text device keep what set_non_defaults put there.
    EXPECT_FALSE(read_configuration(folder / "absent.cfg"));
    expect_defaults();
    for (int16_t c : settings.colours) EXPECT_EQ(c, 33);
    EXPECT_EQ(settings.font_size, 40);
    EXPECT_EQ(settings.text_device, "listing.txt");
}

// Replaces the first occurrence of from in the one-program file.
std::string edited(const std::string& from, const std::string& to) {
    std::string text = ONE_PROGRAM_TEXT;
    const std::size_t at = text.find(from);
    // An absent fragment fails the test and names itself in the message.
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

struct RejectCase {
    const char* what;
    std::string text;
};

TEST_F(ConfigFileTest, RejectedFilesGiveDefaultsAndKeepTheColoursRead) {
    // Each case breaks one item of an otherwise valid file. "\n10\n1\n" first matches the font
    // size and program count lines, since the colours line ends in " 10". A program count of 2 or
    // more asks for programs the file does not hold, and 70000 exceeds what a 16-bit integer
    // holds.
    const RejectCase cases[] = {
        {"font size missing", edited("\n10\n1\n", "\n\n1\n")},
        {"program count one too many", edited("\n10\n1\n", "\n10\n2\n")},
        {"nine programs", edited("\n10\n1\n", "\n10\n9\n")},
        {"negative program count", edited("\n10\n1\n", "\n10\n-1\n")},
        {"an option of the program missing", edited("1 0\n", "1\n")},
        {"device below the table", edited("13 /dev", " 9 /dev")},
        {"device past the table", edited("13 /dev", "24 /dev")},  // 22 and 23: PDF and SVG
        {"graphics mode 10", edited("7 0\n", "10 0\n")},
        {"units 4", edited("\n2\n/home", "\n4\n/home")},
        {"units -1", edited("\n2\n/home", "\n-1\n/home")},
        {"specific gravity 0", edited("-1.000000 1.000000\n", "-1.000000 0.000000\n")},
        {"specific gravity nan", edited("-1.000000 1.000000\n", "-1.000000 nan\n")},
        {"z sign inf", edited("-1.000000 -1.000000 1", "inf -1.000000 1")},
        {"mouse 3", edited("1 2.500 16", "3 2.500 16")},
        {"mouse speed 0", edited("1 2.500 16", "1 0.000 16")},
        {"negative right margin", edited("1 2.500 16", "1 2.500 -16")},
        {"points between sections 8", edited("3 20\n", "8 20\n")},
        {"points between lines 41", edited("3 20\n", "3 41\n")},
        {"page width 0", edited("8.500000 1", "0.000000 1")},
        {"page unit 2", edited("8.500000 1", "8.500000 2")},
        {"stretch 0", edited("1.500000 0.750000", "1.500000 0.000000")},
        {"font size 0", edited("\n10\n1\n", "\n0\n1\n")},
        {"a word where a number belongs", edited("3 20\n", "three 20\n")},
        {"a number beyond 16 bits", edited("7 0\n", "7 70000\n")},
        {"empty file", ""},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same state, so one rejected read cannot feed the next.
        reset_settings();
        set_non_defaults();
        EXPECT_FALSE(read_configuration(write("navilune.cfg", c.text)));
        expect_defaults();
        EXPECT_EQ(settings.text_device, "listing.txt");
    }
}

TEST_F(ConfigFileTest, RejectedFileKeepsValidColoursAndFontSizeItRead) {
    set_non_defaults();
    // The colours line is intact and so is the font size; the program count is wrong.
    EXPECT_FALSE(read_configuration(write("navilune.cfg", edited("\n10\n1\n", "\n10\n3\n"))));
    // Reading stops at the wrong program count, after the colours and font size were stored: slots
    // 0 .. 7 and 11 .. 12 take the file's values, 8 .. 10 keep 33, and the font size is 10.
    expect_defaults();
    const std::array<int16_t, 13> colours{1, 2, 3, 4, 5, 6, 7, 8, 33, 33, 33, 9, 10};
    EXPECT_EQ(settings.colours, colours);
    EXPECT_EQ(settings.font_size, 10);
}

TEST_F(ConfigFileTest, ColourOutOfRangeIsNeverStored) {
    set_non_defaults();
    EXPECT_FALSE(read_configuration(write("navilune.cfg", edited("1 2 3 4 5", "1 2 64 4 5"))));
    // The out-of-range 64 is not stored, leaving 33, while the value after it, 4, still is.
    EXPECT_EQ(settings.colours[2], 33);
    EXPECT_EQ(settings.colours[3], 4);
}

TEST_F(ConfigFileTest, ProgramNameAndCommandAreCutToTheirLengths) {
    const std::string name(20, 'n');
    const std::string command(140, 'c');
    const ConfigParse parse =
        parse_configuration_text(edited("&Lines fairing\n/usr/bin/fair --quiet\n", name + "\n" + command + "\n"),
                                 Settings{});
    ASSERT_TRUE(parse.accepted);
    // 20 characters keep 16 and 140 keep 127: a longer text is cut, not refused.
    EXPECT_EQ(parse.values.run_programs[0].name, std::string(16, 'n'));
    EXPECT_EQ(parse.values.run_programs[0].command, std::string(127, 'c'));
}

TEST_F(ConfigFileTest, TextItemsAreWrittenAsOneWord) {
    const struct {
        const char* text;
        std::optional<std::string> word;
    } cases[] = {
        {"", "\"\""},
        {"PRN", "PRN"},
        {"/home/me/My Boats", "\"/home/me/My Boats\""},
        {"say\"what", "say\"what"},
        {"\"quoted", std::nullopt},
        {"two words\"", std::nullopt},
        {"line\nbreak", std::nullopt},
    };
    // A text that could not come back as the same single word gives nullopt: one starting with a
    // quote, one holding a space and a quote, one with a line break. A space alone brings quotes,
    // an empty text becomes "", and a quote inside an unspaced word stays bare.
    for (const auto& c : cases) EXPECT_EQ(config_word(c.text), c.word) << c.text;
}

TEST_F(ConfigFileTest, WriteErrorsAreReportedAndLeaveTheOldFile) {
    // Writing into a folder that does not exist fails at opening.
    EXPECT_EQ(write_configuration(folder / "no such folder" / "navilune.cfg").message, CONFIG_OPEN_ERROR);

    const fs::path path = write("navilune.cfg", "old contents\n");
    // Spaces and quotes together cannot be written as one word, and the old file is left as it
    // was.
    settings.hull_directory = "a \"quoted\" name";
    EXPECT_EQ(write_configuration(path).message, CONFIG_WRITE_ERROR);
    EXPECT_EQ(slurp(path), "old contents\n");

    // A speed that "%.3f" writes as 0.000 would be refused on reading: not written either.
    reset_settings();
    settings.mouse_speed = 0.0004f;
    EXPECT_EQ(write_configuration(path).message, CONFIG_WRITE_ERROR);
    EXPECT_EQ(slurp(path), "old contents\n");

    reset_settings();
    settings.water_specific_gravity = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(write_configuration(path).ok);
    EXPECT_EQ(slurp(path), "old contents\n");
    // A single entry, the old file, shows the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "temporary left";
}

TEST_F(ConfigFileTest, FoldersAreSearchedInOrder) {
    // The order is the current folder, the program's folder and its ../share/navilune, then each
    // PATH entry in turn, an empty entry counting as the current folder.
    const auto folders = data_file_folders("/opt/nl/bin", "/usr/bin::/bin");
    const std::vector<fs::path> expected{".",        "/opt/nl/bin", "/opt/nl/bin/../share/navilune",
                                         "/usr/bin", ".",           "/bin"};
    EXPECT_EQ(folders, expected);

    fs::create_directories(folder / "a");
    fs::create_directories(folder / "b" / "navilune.cfg");  // a folder of that name is no file
    fs::create_directories(folder / "c");
    fs::create_directories(folder / "d");
    std::ofstream(folder / "c" / "navilune.cfg") << DEFAULT_TEXT;
    std::ofstream(folder / "d" / "navilune.cfg") << DEFAULT_TEXT;
    const std::vector<fs::path> candidates{folder / "a", folder / "b", folder / "c", folder / "d"};
    // Folder a has no file and b only a folder of that name, so c is found before d.
    EXPECT_EQ(find_data_file("navilune.cfg", candidates), folder / "c" / "navilune.cfg");
    EXPECT_EQ(find_data_file("navilune.hix", candidates), std::nullopt);

    // The found path is stored; with no file in any candidate the bare file name is kept.
    locate_configuration(candidates);
    EXPECT_EQ(configuration_path, folder / "c" / "navilune.cfg");
    locate_configuration({folder / "a"});
    EXPECT_EQ(configuration_path, fs::path("navilune.cfg"));
}

}  // namespace

// The device range grew by the PDF and SVG files: files of the old range (10 to 21) read as
// before, 22 and 23 read, and a number past the table still rejects the file.
TEST_F(ConfigFileTest, OutputDevicesFromNoneToTheSvgFileAreRead) {
    const struct {
        const char* first_line;
        bool accepted;
        int device;
    } cases[] = {
        {"10 PRN\n", true, 10}, {"21 plan.dxf\n", true, 21}, {"22 plan.pdf\n", true, 22},
        {"23 plan.svg\n", true, 23}, {"24 PRN\n", false, 10}, {" 9 PRN\n", false, 10},
    };
    // Every case reuses the default file after its first line, so only the device line differs.
    const std::string rest = std::string(DEFAULT_TEXT).substr(std::string(DEFAULT_TEXT).find('\n') + 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_line);
        const ConfigParse parse = parse_configuration_text(c.first_line + rest, Settings{});
        // For rejected cases the device column is not checked.
        EXPECT_EQ(parse.accepted, c.accepted);
        if (c.accepted) {
            EXPECT_EQ(parse.values.output_device, c.device);
        }
    }
}
