// Whole sessions of File > Waterlines output and Builder's output: the interval asked for when
// View options has none, the file named after the hull, and its columns equal to the hull's
// section curves and offsets.
#include <cmath>

#include "geometry/offsets_table.h"
#include "geometry/section_curve.h"
#include "shell/session.h"

namespace {

// Splits the text into whitespace-separated words line by line and keeps only lines whose first
// word begins with a digit, so headings, unit lines and blank lines are dropped; for example "3
// 4.500 1.20 -" gives four words.
std::vector<std::vector<std::string>> table_rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        // Table rows start with a section number.
        if (!row.empty() && std::isdigit(static_cast<unsigned char>(row[0][0]))) rows.push_back(row);
    }
    return rows;
}

class OffsetsSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        // Each test reads and writes a copy in folder, so the output file named after the hull
        // appears there.
        fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    }
};

TEST_F(OffsetsSession, WaterlinesOutputAsksTheIntervalAndTabulatesTheSectionCurves) {
    // The wait lets the table be written before file_text reads it back.
    EXPECT_EQ(run("FW{Snap interval}0.5{Enter}{Snap name}{Enter}{Snap done}{Wait 400}", (folder / "trawler.hud").string()), 2);
    EXPECT_TRUE(has(snap("interval"), "Waterline interval")) << snap("interval");
    EXPECT_TRUE(has(snap("name"), "trawler_waterlines.txt")) << snap("name");
    const std::string text = file_text(folder / "trawler_waterlines.txt");
    ASSERT_FALSE(text.empty()) << snap("done");
    EXPECT_TRUE(has(text, "WL1 [m]")) << text;
    const float base = hull_base_depth();
    // Parsing starts at the first "Section" heading so that numbers above the table are never
    // taken as rows; sections are listed from 1 up, hence section_count - 1 rows.
    const auto rows = table_rows(text.substr(text.find("Section")));
    ASSERT_EQ(int(rows.size()), hull.section_count - 1);
    // A row is section number, x, one cell per waterline, then one cell per line, so with 12 words
    // and 5 lines there are 5 waterlines.
    const std::size_t wl_count = rows[0].size() - 2 - std::size_t(hull.line_count);
    ASSERT_GT(wl_count, 2u);
    for (const auto& row : rows) {
        const int i = std::stoi(row[0]);
        EXPECT_NEAR(std::stod(row[1]), hull.section_x[i], 1e-4);
        for (std::size_t k = 0; k < wl_count; ++k) {
            const std::string& cell = row[2 + k];
            // The k-th waterline's level: read back from its height above the base.
            const std::size_t at = text.find("WL" + std::to_string(k + 1) + " ");
            // Skips "WL", the digits of k + 1 and the space, reads the height that follows, and
            // turns it into a level by subtracting it from the base depth.
            const float level = base - std::stof(text.substr(at + 3 + std::to_string(k + 1).size()));
            const std::optional<float> want = half_breadth_at_level(i, level);
            // A "-" cell means the waterline does not meet this section, so no half-breadth may
            // exist there either.
            if (cell == "-") {
                EXPECT_FALSE(want.has_value()) << "section " << i << " WL" << k + 1;
            } else {
                ASSERT_TRUE(want.has_value()) << "section " << i << " WL" << k + 1;
                EXPECT_NEAR(std::stod(cell), *want, 1e-4) << "section " << i << " WL" << k + 1;
            }
        }
        for (int j = 0; j < hull.line_count; ++j) {
            const std::string& cell = row[2 + wl_count + std::size_t(j)];
            // Line columns hold heights above the base, base minus z_offset.
            if (line_exists_at(j, i)) {
                EXPECT_NEAR(std::stod(cell), base - hull.z_offset[j][i], 1e-4) << "section " << i << " line " << j;
            } else {
                EXPECT_EQ(cell, "-");
            }
        }
    }
}

TEST_F(OffsetsSession, BuildersOutputGivesEachLinesHalfBreadthHeightAndGirth) {
    EXPECT_EQ(run("FB{Enter}{Snap done}{Wait 400}", (folder / "trawler.hud").string()), 2);
    const std::string text = file_text(folder / "trawler_offsets.txt");
    ASSERT_FALSE(text.empty()) << snap("done");
    EXPECT_TRUE(has(text, "Half-breadth [m]")) << text;
    const float base = hull_base_depth();
    const auto rows = table_rows(text.substr(text.find("Section")));
    // A row exists for each line present at each section from 1 up, so the expected count sums
    // line_exists_at over both.
    int expected_rows = 0;
    for (int i = 1; i < hull.section_count; ++i)
        for (int j = 0; j < hull.line_count; ++j) expected_rows += line_exists_at(j, i);
    ASSERT_EQ(int(rows.size()), expected_rows);
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 6u);
        // The file numbers lines from 1, so one is taken off before indexing y_offset and
        // z_offset.
        const int i = std::stoi(row[0]), j = std::stoi(row[2]) - 1;
        EXPECT_NEAR(std::stod(row[3]), hull.y_offset[j][i], 1e-4);
        EXPECT_NEAR(std::stod(row[4]), base - hull.z_offset[j][i], 1e-4);
        EXPECT_NEAR(std::stod(row[5]), girth_from_top(i, j), 1e-4);
    }
    // Down each section the girth only grows.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Consecutive rows with the same first word belong to one section.
        if (rows[r][0] == rows[r - 1][0]) {
            EXPECT_GE(std::stod(rows[r][5]), std::stod(rows[r - 1][5]));
        }
    }
}

}  // namespace
