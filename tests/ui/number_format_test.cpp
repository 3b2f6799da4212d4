// Field and report number formats: format_real, the printers' texts and the summary value column.
#include <gtest/gtest.h>

#include "ui/number_format.h"

namespace {

TEST(FormatReal, DropsTrailingZerosAndPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"},         {3.0, "3"},          {12.5, "12.5"},      {2.50000, "2.5"},
        {100.0, "100"},       {0.0, "0"},          {-0.5, "-0.5"},      {1.23456, "1.2346"},
        {0.00004, "0"},       {1.00004, "1"},      {10.2, "10.2"},      {double(0.1f), "0.1"},
        {-120.25, "-120.25"}, {1025.0, "1025"},    {0.0279, "0.0279"},  {99999.99996, "100000"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_real(c.value), c.text) << c.value;
}

TEST(FormatWithin, AValueTooWideForItsFieldShowsTheSameNumberShorter) {
    const struct {
        double value;
        int width;
        const char* text;
    } cases[] = {
        {2.5, 9, "2.5"},                  // fitting: the field format as ever
        {123456.78125, 9, "123456.78"},   // fewer decimals
        {-1234.56787, 9, "-1234.568"},
        {123456.78125, 6, "123457"},
        {99999.99, 5, "1e+05"},           // rounding up to a digit more: the exponent form
        {1234567890.0, 9, "1.235e+09"},
        {-1234567890.0, 8, "-1.2e+09"},
        {-1234567890.0, 5, "-1e9"},       // the compact exponent where the plain one is too wide
        {1.5e-20, 9, "0"},                // small values read as the field format reads them
        {1e30, 3, "***"},                 // nothing fits: no part of a number
    };
    for (const auto& c : cases) EXPECT_EQ(format_real_within(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(FormatWithin, IntegersKeepTheirDigitsOrTakeTheExponentForm) {
    const struct {
        int value, width;
        const char* text;
    } cases[] = {
        {-1234, 5, "-1234"}, {-1234, 4, "-1e3"}, {32767, 4, "3e4"}, {32767, 2, "**"}, {7, 1, "7"}, {-32768, 6, "-32768"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_integer_within(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(NumberPrinters, UseTheWidthAndDecimalsGiven) {
    EXPECT_EQ(format_print_real(3.14159, 2, 8), "    3.14");
    EXPECT_EQ(format_print_real(-2.5, 3, 4), "-2.500");  // wider than the width: never cut
    EXPECT_EQ(format_print_integer(42, 5), "   42");
    EXPECT_EQ(format_print_long(-1234567L, 10), "  -1234567");
}

TEST(ValueColumn, SwitchesToExponentOutsideTheFixedRange) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {100000.0, "100000.000 "}, {0.1, "0.100 "},          {100001.0, "1.0000e+05 "},
        {0.05, "5.0000e-02 "},     {0.0, "0.000 "},          {-200000.0, "-2.0000e+05 "},
        {-0.05, "-5.0000e-02 "},   {12.3456, "12.346 "},     {-100000.0, "-100000.000 "},
    };
    for (const auto& c : cases) EXPECT_EQ(format_value_column(c.value), c.text) << c.value;
}

TEST(ValueColumn, LastCharacterEndsAtColumn43FromTheLeftEdge) {
    const std::string text = format_value_column(0.0);  // "0.000 "
    EXPECT_EQ(value_column_start(text, 0) + int(text.size()) - 1, 43);
    EXPECT_EQ(value_column_start(text, 10), 48);
    EXPECT_EQ(value_column_start(format_value_column(100001.0), 0), 33);
}

}  // namespace
