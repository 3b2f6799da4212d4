// The offsets tables as text: the waterline table (a row to each section, the half-breadths at the
// waterlines, then the lines' heights) and the builder's table (a row to each line at each
// section: half-breadth, height and girth from the top line); written through a temporary.
#include "views/commands/offsets_output.h"

#include <cstdio>

#include "core/hull.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "geometry/offsets_table.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"
#include "views/contour_grid.h"
#include "views/view_options.h"

namespace {

constexpr int CELL = 11;

const OutputFileKind WATERLINES_FILE{"Write the waterline offsets to the file", "_waterlines", ".txt", true};
const OutputFileKind BUILDERS_FILE{"Write the builder's offsets to the file", "_offsets", ".txt", true};

// Right-aligns text in the width; text as wide or wider gets one leading space so the columns stay
// apart, for example "Section" at width 7 becomes " Section".
std::string cell(const std::string& text, int width = CELL) {
    return text.size() >= std::size_t(width) ? " " + text : std::string(std::size_t(width) - text.size(), ' ') + text;
}
std::string cell(double value, int width = CELL) {
    char text[48];
    // Always four decimals: 1.5 becomes "1.5000", padded on the left to 11 characters.
    std::snprintf(text, sizeof text, "%.4f", value);
    return cell(std::string(text), width);
}
std::string blank_cell() { return cell(std::string("-")); }

// The mask keeps the index within 0 to 3 whatever bits the units setting holds.
const char* unit() { return LENGTH_UNIT_NAMES[settings.units & 3]; }
std::string with_unit(const std::string& name) { return name + " [" + unit() + "]"; }

std::string heading(const char* what) {
    return std::string("NAVILUNE ") + what + ": " + hull.hull_name + "\nLengths in " + unit() +
           "; heights up from the base (the lowest point of the hull lines, depth " +
           [] {
               char t[32];
               std::snprintf(t, sizeof t, "%.4f", double(hull_base_depth()));
               return std::string(t);
           }() +
           "); half-breadths out from the centre plane; sections from 1.\n";
}

void write_table(const OutputFileKind& kind, const std::string& text) {
    const std::filesystem::path path = ask_output_file(kind);
    if (path.empty()) return;
    // The path is shown on failure as well as on success.
    if (write_file_safely(path, text, ReadOnlyTarget::write_over) != SafeWriteResult::ok) return ui_message(OFFSETS_NOT_WRITTEN + path.string());
    ui_message(OFFSETS_WRITTEN + path.string());
}

// The waterline levels the views draw at this interval: multiples of it through the hull.
std::vector<float> waterline_levels(float interval) {
    std::vector<float> levels;
    const LevelRange range = level_range(0.0f, interval);
    if (!levels_acceptable(range, interval)) return levels;
    // Levels run from the range's first level in steps of the interval while they stay below the
    // maximum; the sum is kept in double to limit drift, and the list is empty when
    // levels_acceptable refuses the range.
    for (double v = range.first_level; v < range.max_level; v += interval) levels.push_back(float(v));
    return levels;
}

}  // namespace

const DialogBox& waterline_interval_dialog() {
    static const DialogBox box{{"0108", "&Waterline interval [          ]", ""}};
    return box;
}

std::string waterline_offsets_text(const std::vector<float>& levels) {
    const float base = hull_base_depth();
    std::string out = heading("waterline offsets");
    out += "Waterline heights:";
    for (std::size_t k = 0; k < levels.size(); ++k) {
        char t[64];
        // Waterline heights are printed as base minus level: base 2.0 and level 0.5 print as
        // 1.5000.
        std::snprintf(t, sizeof t, " WL%zu %.4f", k + 1, double(base - levels[k]));
        out += t;
    }
    out += "\n\n" + cell("Section", 7) + cell(with_unit("x"));
    for (std::size_t k = 0; k < levels.size(); ++k) out += cell(with_unit("WL" + std::to_string(k + 1)));
    for (int j = 0; j < hull.line_count; ++j) out += cell(with_unit("H" + std::to_string(j + 1)));
    out += '\n';
    for (const SectionOffsets& row : offsets_table(levels)) {
        out += cell(std::to_string(row.section), 7) + cell(row.x);
        // Each row holds one entry per level, in the order of levels; a missing half-breadth or
        // line is printed as "-" so the columns stay lined up.
        for (const std::optional<float>& y : row.at_levels) out += y ? cell(*y) : blank_cell();
        for (const LineOffsets& l : row.lines) out += l.present ? cell(base - l.depth) : blank_cell();
        out += '\n';
    }
    return out;
}

std::string builders_offsets_text() {
    const float base = hull_base_depth();
    std::string out = heading("builder's offsets");
    out += "Girths run along the section from line 1 (the top line).\n\n";
    out += cell("Section", 7) + cell(with_unit("x")) + cell("Line", 6) + cell(with_unit("Half-breadth"), 18) +
           cell(with_unit("Height"), 14) + cell(with_unit("Girth"), 14) + '\n';
    // Passing no levels leaves only the line offsets; lines that are missing at a section are left
    // out, not printed as blanks.
    for (const SectionOffsets& row : offsets_table({})) {
        for (std::size_t j = 0; j < row.lines.size(); ++j) {
            const LineOffsets& l = row.lines[j];
            if (!l.present) continue;
            out += cell(std::to_string(row.section), 7) + cell(row.x) + cell(std::to_string(j + 1), 6) +
                   cell(l.half_breadth, 18) + cell(base - l.depth, 14) + cell(l.girth, 14) + '\n';
        }
    }
    return out;
}

void file_waterlines_output() {
    // The tables need at least two sections and one line.
    if (hull.section_count < 2 || hull.line_count < 1) return ui_message(NO_SECTIONS_FOR_OFFSETS);
    float interval = view_options.waterline_interval;
    // The interval set in the view options is used unless it is not positive (a NaN counts as not
    // positive); only then is the user asked, and a cancel or another non-positive value ends the
    // command.
    if (!(interval > 0.0f)) {
        const DialogField fields[] = {real_field(interval)};
        if (ui_dialog(waterline_interval_dialog(), fields) != 1 || !(interval > 0.0f)) return;
    }
    const std::vector<float> levels = waterline_levels(interval);
    // An interval that gives no levels inside the hull produces a message instead of a file.
    if (levels.empty()) return ui_message(NO_WATERLINES_IN_HULL);
    write_table(WATERLINES_FILE, waterline_offsets_text(levels));
}

void file_builders_output() {
    if (hull.section_count < 2 || hull.line_count < 1) return ui_message(NO_SECTIONS_FOR_OFFSETS);
    write_table(BUILDERS_FILE, builders_offsets_text());
}
