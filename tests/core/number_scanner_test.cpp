// Tests of the number scanner that the hull and configuration readers share.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/number_scanner.h"

namespace {

struct RealCase {
    const char* text;
    ScanResult result;
    float value;           // when ok
    const char* rest;      // what read_line returns next: the rest of the line as it stands
};

TEST(NumberScanner, ReadsRealsAndStopsAtTheRightPlace) {
    const RealCase cases[] = {
        {"1.5 next", ScanResult::ok, 1.5f, " next"},
        {"  -2.25e1x", ScanResult::ok, -22.5f, "x"},
        {"+.5", ScanResult::ok, 0.5f, ""},
        {"5.", ScanResult::ok, 5.0f, ""},
        {"1e", ScanResult::ok, 1.0f, "e"},          // an exponent without digits is not taken
        {"7E+2,", ScanResult::ok, 700.0f, ","},
        {"1e-50", ScanResult::ok, 0.0f, ""},          // below the singles: zero, not an error
        {"1e39", ScanResult::not_finite, 0, ""},
        {"-1e39", ScanResult::not_finite, 0, ""},
        {"inf", ScanResult::not_finite, 0, ""},
        {"-Infinity 3", ScanResult::not_finite, 0, " 3"},
        {"NaN", ScanResult::not_finite, 0, ""},
        {"INFORMATION", ScanResult::not_a_number, 0, "INFORMATION"},
        {"nancy", ScanResult::not_a_number, 0, "nancy"},
        {"-x", ScanResult::not_a_number, 0, "-x"},
        {".", ScanResult::not_a_number, 0, "."},
        {"   \r\n\t", ScanResult::end_of_text, 0, ""},
    };
    for (const RealCase& c : cases) {
        NumberScanner in(c.text);
        float v = -99.0f;
        EXPECT_EQ(in.read_real(v), c.result) << c.text;
        if (c.result == ScanResult::ok) EXPECT_EQ(v, c.value) << c.text;
        else EXPECT_EQ(v, -99.0f) << c.text << ": a failed read stores nothing";
        EXPECT_EQ(in.read_line(127), c.rest) << c.text;
    }
}

TEST(NumberScanner, FieldWidthSplitsADigitRun) {
    NumberScanner in("002003001 -123 99999999999");
    int a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    ASSERT_EQ(in.read_int(a, 3), ScanResult::ok);
    ASSERT_EQ(in.read_int(b, 3), ScanResult::ok);
    ASSERT_EQ(in.read_int(c, 3), ScanResult::ok);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 1);
    ASSERT_EQ(in.read_int(d, 3), ScanResult::ok);
    ASSERT_EQ(in.read_int(e, 3), ScanResult::ok);
    EXPECT_EQ(d, -12) << "the sign counts in the width";
    EXPECT_EQ(e, 3);
    EXPECT_EQ(in.read_int(f), ScanResult::not_finite);
}

TEST(NumberScanner, LinesDropTheirCarriageReturn) {
    NumberScanner in("first line\r\nsecond\n");
    EXPECT_EQ(in.read_line(127), "first line");
    EXPECT_EQ(in.read_line(127), "second");
    EXPECT_TRUE(in.at_end());
}

// The hull writer puts down the shortest text of a single; it must read back to the same bits,
// denormals included (their text is parsed through a double on the way).
TEST(NumberScanner, ShortestTextOfEverySingleKindReadsBack) {
    auto round_trips = [](uint32_t bits) {
        const float v = std::bit_cast<float>(bits);
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        NumberScanner in(std::string_view(text, std::size_t(end - text)));
        float back = 0;
        return in.read_real(back) == ScanResult::ok && std::bit_cast<uint32_t>(back) == bits;
    };
    std::vector<uint32_t> failures;
    for (uint32_t fraction = 1; fraction < 0x800000u; fraction += 7)  // denormals, both signs
        for (uint32_t sign : {0u, 0x80000000u})
            if (!round_trips(sign | fraction)) failures.push_back(sign | fraction);
    std::mt19937 rng(11u);
    for (int i = 0; i < 1000000; ++i) {
        const uint32_t bits = rng();
        if (((bits >> 23) & 0xFF) == 0xFF) continue;  // infinities and NaNs are never written
        if (!round_trips(bits)) failures.push_back(bits);
    }
    for (uint32_t bits : {0u, 0x80000000u, 0x00800000u, 0x7F7FFFFFu, 0xFF7FFFFFu, 0x007FFFFFu, 1u})
        if (!round_trips(bits)) failures.push_back(bits);
    EXPECT_TRUE(failures.empty()) << failures.size() << " singles do not read back, first bits 0x" << std::hex
                                  << (failures.empty() ? 0 : failures.front());
}

}  // namespace
