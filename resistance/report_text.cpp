// Report lines with values at their columns.
#include "resistance/report_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Scientific notation is used for magnitudes above 100000 or below 0.1 but not zero. So 0.05 gives
// "5.0000e-02", 123.456 gives "123.456" and 0 gives "0.000".
std::string report_number(double value) {
    const double a = std::fabs(value);
    return format_one(a > 100000.0 || (a > 0.0 && a < 0.1) ? "%.4e" : "%.3f", value);
}

std::string format_one(const char* format, double value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string format_int(const char* format, int value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

int ReportText::column() const {
    const std::size_t nl = out_.rfind('\n');
    return int(nl == std::string::npos ? out_.size() : out_.size() - nl - 1);
}

ReportText& ReportText::text(const std::string& s) {
    out_ += s;
    return *this;
}

ReportText& ReportText::value(double v, int end) {
    const std::string number = report_number(v);
    // The number is right-aligned at the end column. "12.500" (6 characters) with end 36 starts at
    // 31, so at column 20 it gets 11 blanks and its last character sits at column 36.
    const int start = end + 1 - int(number.size());
    out_.append(std::size_t(std::max(1, start - column())), ' ');
    out_ += number + " ";
    return *this;
}
