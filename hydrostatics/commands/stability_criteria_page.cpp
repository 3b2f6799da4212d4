// The stability criteria page of the GZ plot: the curve judged against the general criteria.
#include "hydrostatics/commands/stability_criteria_page.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "reports/gz_curve.h"
#include "reports/stability_criteria.h"
#include "tanks/tank_statics.h"
#include "ui/key_reader.h"
#include "ui/text_output.h"

namespace {

namespace v = statics_variable;

// The printf attribute lets the compiler check each call's arguments against its format; the text
// is limited to 159 characters, and vsnprintf cuts off anything longer.
std::string format_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string format_line(const char* format, ...) {
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Turns the plotted points into the curve the criteria judge: one point per plotted heel, in
// plotted order, with the given upright GM.
GzCurve plotted_curve(const PlotPoints& points, double gm0) {
    GzCurve curve;
    curve.gm0 = gm0;
    for (std::size_t i = 0; i < points.size(); ++i) curve.points.push_back({points.xs[i], points.ys[i], 0.0, 0.0, true});
    return curve;
}

// Ten characters either way, so that a missing value (a right-aligned dash) keeps the columns
// lined up.
std::string value_text(const std::optional<double>& value) {
    return value ? format_line("%10.4f", *value) : std::string("         -");
}

// Lines start inside the frame's top border; the key prompt follows after one blank row.
void show_page(const std::vector<std::string>& lines) {
    clear_drawing_area();
    const int left = text_cells.line_start_column;
    int row = frame_inside_row();
    for (const std::string& line : lines) text_as_written_at(left, row++, line);
    text_at(left, row + 1, "Press any key to return to the plot");
}

// The offer stays in the left quarter beside the drawing area's frame, as the status line does,
// so that the plot itself is left as drawn.
void show_offer(bool shown) {
    // cells is the number of text columns left of the drawing area. The offer sits three and two
    // rows above the status row, padded with spaces to that width, so showing it false overwrites
    // both rows with blanks and erases it.
    const DeviceState& d = current_device;
    const int cells = d.area_left / std::max(1, d.cell_width);
    const int status_row = d.height / std::max(1, d.cell_height) - 2;
    for (int k = 0; k < 2; ++k) {
        const std::string text = shown ? CRITERIA_OFFER[k] : "";
        text_at(0, status_row - 3 + k, text + std::string(std::size_t(std::max(0, cells - shown_length(text))), ' '));
    }
}

}  // namespace

// The criteria need heel stepped and on the x axis, at least two points, and a curve that starts
// at or below zero heel.
bool plot_has_criteria(const VariablesPlotRequest& r, const PlotPoints& points) {
    return r.y == v::GZ && r.x == v::HEEL && r.stepped == v::HEEL && points.size() >= 2 && points.xs[0] <= 0.0f;
}

std::vector<std::string> criteria_page_lines(const PlotPoints& points, double gm0) {
    // Unit settings of 2 and above are taken as feet, which also picks the length unit shown
    // below.
    const bool feet = settings.units >= 2;
    const StabilityCriteria c = stability_criteria(plotted_curve(points, gm0), feet, std::nullopt);
    std::vector<std::string> lines = {"General intact stability criteria, IMO IS Code A 2.2", "",
                                      format_line("%-22s %10s %10s %-7s %s", "", "value", "required", "unit", "")};
    for (const CriterionLine& l : c.lines)
        lines.push_back(format_line("%-22s %s %10.4f %-7s %s", l.name.c_str(), value_text(l.value).c_str(), l.required,
                                    l.unit.c_str(), verdict_word(l.verdict)));
    lines.push_back("");
    const char* length = feet ? "ft" : "m";
    if (c.max_gz)
        lines.push_back(format_line("Largest GZ %.4f %s at %.1f deg", *c.max_gz, length, *c.max_gz_angle));
    lines.push_back(c.vanishing_angle ? format_line("GZ vanishes at %.1f deg", *c.vanishing_angle)
                                      : std::string("GZ does not vanish within the plotted heels"));
    lines.push_back("Areas by trapezoids between the plotted heels.");
    if (tanks_hold_liquid()) lines.push_back(FREE_SURFACE_NOTE);
    lines.push_back("General criteria only: no weather criterion,");
    lines.push_back("no rules for particular ship types.");
    return lines;
}

// Only an uppercase 'C' opens the page. Any other key erases the offer and leaves the plot drawn.
// After the page, which cleared the drawing area, one more key is read and replot draws the plot
// again.
void offer_criteria_page(const VariablesPlotRequest& request, const PlotPoints& points, void (*replot)()) {
    if (!plot_has_criteria(request, points)) return;
    show_offer(true);
    const int key = get_key();
    show_offer(false);
    if (key != 'C') return;
    // The upright GM of the condition the plot started from, balanced as the curve's points were.
    show_page(criteria_page_lines(points, gz_curve({}).gm0));
    get_key();
    replot();
}
