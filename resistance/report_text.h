// The text of a single-speed report: labels with their values standing at fixed columns.
#pragma once

#include <string>

// Where values end, counted from the report's left edge: most values, and the drag components
// that stand left of the total.
inline constexpr int REPORT_VALUE_END = 36;
inline constexpr int REPORT_COMPONENT_END = 26;

// A report number: "%.4e" when |v| > 100000 or 0 < |v| < 0.1, otherwise "%.3f".
std::string report_number(double value);
// printf of one value into a string.
std::string format_one(const char* format, double value);
std::string format_int(const char* format, int value);

class ReportText {
public:
    // Text as it is ("\n" starts a line).
    ReportText& text(const std::string& s);
    // A value ending at the column (one blank at least before it), followed by a blank.
    ReportText& value(double v, int end = REPORT_VALUE_END);
    const std::string& str() const { return out_; }

private:
    int column() const;
    std::string out_;
};
