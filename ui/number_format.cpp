// Formatting of reals for fields, report printers and summary columns.
#include "ui/number_format.h"

#include <cmath>
#include <algorithm>
#include <cstdio>

namespace {

template <typename... Args>
std::string printf_text(const char* format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0) return {};
    std::string text(std::size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, args...);
    text.resize(std::size_t(n));
    return text;
}

// Trailing zeros (and then a trailing point) dropped from a fixed-point text.
std::string without_trailing_zeros(std::string text) {
    if (text.find('.') == std::string::npos) return text;  // inf, nan, or no decimals at all
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// "1.5e+05" as "1.5e5" and "2e-07" as "2e-7": the exponent's '+' and leading zeros take room
// a narrow field does not have.
std::string compact_exponent(const std::string& text) {
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.erase(0, 1);
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return text.substr(0, e + 1) + (negative ? "-" : "") + exponent;
}

// The exponent forms of a value from the most digits down (trailing zeros of the digits dropped),
// the plain one before the compact one.
std::string exponent_within(double value, int width) {
    for (const bool compact : {false, true})
        for (int digits = 4; digits >= 0; --digits) {
            std::string text = printf_text("%.*e", digits, value);
            const std::size_t e = text.find('e');
            text = without_trailing_zeros(text.substr(0, e)) + text.substr(e);
            if (compact) text = compact_exponent(text);
            if (int(text.size()) <= width) return text;
        }
    return std::string(std::size_t(std::max(width, 0)), '*');
}

}  // namespace

std::string format_real(double value) { return without_trailing_zeros(printf_text("%.4f", value)); }

std::string format_real_within(double value, int width) {
    for (int decimals = 4; decimals >= 0; --decimals) {
        const std::string text = without_trailing_zeros(printf_text("%.*f", decimals, value));
        if (int(text.size()) <= width) return text;
    }
    if (!std::isfinite(value)) return std::string(std::size_t(std::max(width, 0)), '*');
    return exponent_within(value, width);
}

std::string format_integer_within(int value, int width) {
    const std::string text = printf_text("%d", value);
    return int(text.size()) <= width ? text : exponent_within(double(value), width);
}

std::string format_print_real(double value, int decimals, int width) {
    return printf_text("%*.*f", width, decimals, value);
}

std::string format_print_integer(int value, int width) { return printf_text("%*d", width, value); }

std::string format_print_long(long value, int width) { return printf_text("%*ld", width, value); }

std::string format_value_column(double value) {
    const double size = std::fabs(value);
    const bool exponent = size > 100000.0 || (size > 0.0 && size < 0.1);
    std::string text = printf_text(exponent ? "%20.4e " : "%20.3f ", value);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text : text.substr(first);
}

int value_column_start(const std::string& text, int left_edge) {
    return left_edge + VALUE_COLUMN_END - (int(text.size()) - 1);
}
