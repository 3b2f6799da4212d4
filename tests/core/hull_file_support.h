// Helpers for the hull file tests: fixture text, a raw snapshot of the stored design, a text builder.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "hydrostatics/float_condition.h"

namespace hull_file_test {

// Joins `name` onto the fixture directory given by the NAVILUNE_FIXTURES macro.
inline std::filesystem::path fixture_path(const std::string& name) {
    return std::filesystem::path(NAVILUNE_FIXTURES) / name;
}

inline std::string file_text(const std::filesystem::path& path) {
    // Binary mode keeps any "\r\n" in the file as written. A file that cannot be opened yields an
    // empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts '\r' before every '\n', so "a\nb" becomes "a\r\nb". A '\r' already there is kept, giving
// "\r\r\n".
inline std::string with_crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Every value the file stores, by name, as raw bits: two designs are the same when their
// snapshots are equal, -0 and +0 told apart.
using Snapshot = std::vector<std::pair<std::string, uint32_t>>;

inline Snapshot snapshot() {
    Snapshot s;
    // bit_cast keeps the exact bits, so -0 and +0, and different NaNs, stay distinct.
    auto real = [&](const std::string& name, float v) { s.emplace_back(name, std::bit_cast<uint32_t>(v)); };
    // A negative int wraps to a large unsigned value but stays distinct from every other int.
    auto integer = [&](const std::string& name, int v) { s.emplace_back(name, uint32_t(v)); };
    integer("line_count", hull.line_count);
    integer("total_line_count", hull.total_line_count);
    integer("section_count", hull.section_count);
    integer("stem_line", hull.stem_line);
    integer("units", settings.units);
    integer("points_between_sections", settings.points_between_sections);
    real("displacement", float_condition.displacement);
    real("lcg", float_condition.lcg);
    real("vcg", float_condition.vcg);
    real("transom_height", hull.transom_height);
    real("transom_angle", hull.transom_angle);
    real("transom_radius", hull.transom_radius);
    integer("transom_active", hull.transom_active);
    // Only the sections in use are recorded, so stale values beyond section_count never count as a
    // difference.
    for (int sec = 0; sec < hull.section_count; ++sec) real("section_x " + std::to_string(sec), hull.section_x[sec]);
    std::vector<int> slots;
    for (int sec = 0; sec < hull.section_count; ++sec) slots.push_back(sec);
    // Besides the sections, each line's two end-condition slots are compared.
    slots.push_back(START_CONDITION_SLOT);
    slots.push_back(END_CONDITION_SLOT);
    const std::pair<const char*, const LineArray*> arrays[] = {
        {"y_offset", &hull.y_offset}, {"z_offset", &hull.z_offset},
        {"y_control", &hull.y_control}, {"z_control", &hull.z_control}};
    // Covers tank lines too, since the loop runs to total_line_count.
    for (int i = 0; i < hull.total_line_count; ++i) {
        const std::string line = " line " + std::to_string(i);
        integer("first_section" + line, hull.first_section[i]);
        integer("last_section" + line, hull.last_section[i]);
        for (const auto& [name, a] : arrays)
            for (int slot : slots) real(name + line + " slot " + std::to_string(slot), (*a)[i][slot]);
    }
    // Stem radii are recorded only for hull lines.
    for (int i = 0; i < hull.line_count; ++i) real("stem_radius line " + std::to_string(i), hull.stem_radius[i]);
    integer("tank count", hull.tanks.count);
    // The end record is included, giving count + 1 first_line entries.
    for (int k = 0; k <= hull.tanks.count; ++k)
        integer("first_line " + std::to_string(k), hull.tanks.first_line[k]);
    for (int k = 0; k < hull.tanks.count; ++k) {
        const TankRecord& t = hull.tanks.records[k];
        const std::string tank = " tank " + std::to_string(k);
        integer("side" + tank, t.side);
        integer("kind" + tank, t.kind);
        real("fill" + tank, t.fill);
        real("specific_gravity" + tank, t.specific_gravity);
    }
    return s;
}

inline void expect_same_design(const Snapshot& expected, const Snapshot& actual) {
    // Sizes are asserted first, so the index loop below cannot run past either snapshot.
    ASSERT_EQ(expected.size(), actual.size()) << "a different number of stored values";
    int differences = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, actual[i].first);
        // Every difference is counted, but only the first ten are reported, which keeps one bad
        // load from flooding the output.
        if (expected[i].second != actual[i].second && ++differences <= 10)
            ADD_FAILURE() << expected[i].first << ": bits " << std::hex << expected[i].second << " became "
                          << actual[i].second;
    }
    EXPECT_EQ(differences, 0);
}

// A small valid level-8 design, two lines at two sections, as text whose parts a case changes.
struct HullText {
    std::string header = "1.5 2 0.1 1 2 2 0 0 5 0";
    int lines = 2;
    std::vector<std::string> xs = {"0", "1"};
    std::string point = "1 0.5 0 1";
    // Each condition record is written with position "0" and the same points as a section.
    int condition_records = 2;
    // Set to false for level-3 texts, which end after their records.
    bool tail = true;  // the blocks after the section records
    std::string separator = "SEPARATOR";
    std::string extent = "0 1";
    std::string tanks = "0\n2 0 0 1 1";
    std::string radii = "0 0";
    std::string transom_radius = "0";

    // Writes the header, then each section position followed by one indented point per line, then
    // the condition records. Unless tail is false, it ends with the separator, one extent per
    // line, the tank table, the radii and the transom radius, each on its own line.
    std::string text() const {
        std::string out = header + "\n";
        auto record = [&](const std::string& x) {
            out += x + "\n";
            for (int i = 0; i < lines; ++i) out += "  " + point + "\n";
        };
        for (const std::string& x : xs) record(x);
        for (int r = 0; r < condition_records; ++r) record("0");
        if (!tail) return out;
        out += separator + "\n";
        for (int i = 0; i < lines; ++i) out += extent + "\n";
        return out + tanks + "\n" + radii + "\n" + transom_radius + "\n";
    }
};

// The header of a level-8 design of n lines whose stem is the first line.
inline std::string header_for_lines(int n) { return "1.5 2 0.1 1 " + std::to_string(n) + " 1 0 0 5 0"; }

}  // namespace hull_file_test
