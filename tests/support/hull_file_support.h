// Helpers for the hull file tests: fixture text, design comparison, a builder of hull file text.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/hull_snapshot.h"

namespace hull_file_test {

inline std::filesystem::path fixture_path(const std::string& name) {
    return std::filesystem::path(NAVILUNE_FIXTURES) / name;
}

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string with_crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

inline void expect_same_design(const Snapshot& expected, const Snapshot& actual) {
    ASSERT_EQ(expected.size(), actual.size()) << "a different number of stored values";
    int differences = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, actual[i].first);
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
    int condition_records = 2;
    bool tail = true;  // the blocks after the section records
    std::string separator = "SEPARATOR";
    std::string extent = "0 1";
    std::string tanks = "0\n2 0 0 1 1";
    std::string radii = "0 0";
    std::string transom_radius = "0";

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
