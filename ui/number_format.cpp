// Formatting of reals for fields, report printers and summary columns.
#include "ui/number_format.h"

#include <cmath>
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

}  // namespace

std::string format_real(double value) {
    std::string text = printf_text("%.4f", value);
    if (text.find('.') == std::string::npos) return text;  // inf, nan
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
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
