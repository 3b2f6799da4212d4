// Reading a hull data file: parse the whole file into a temporary design, check it, then commit.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "core/design_limits.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/number_scanner.h"
#include "core/settings.h"
#include "core/whole_file.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/float_condition.h"
#include "plates/ruling_store.h"
#include "tanks/tank_statics.h"
#include "views/view_options.h"

namespace {

constexpr std::size_t HEADER_WIDTH = 127;
// 61 sections (re-sectioning may use slot 60) and the two end-condition records.
constexpr int MAX_SECTION_RECORDS = MAX_STORED_SECTIONS + 2;

using PointValues = std::array<float, 4>;  // y_offset, z_offset, y_control, z_control

struct SectionRecord {
    float x = 0.0f;
    std::vector<PointValues> lines;
};

struct ParsedHull {
    float displacement = 0, lcg = 0, vcg = 0;
    int units = 0, n = 0, stem_line = 0;
    float transom_height = 0, transom_angle = 0, transom_radius = 0;
    int level = 3, points_between_sections = 0;
    std::vector<SectionRecord> records;
    int section_count = 0;
    std::vector<PointValues> start_condition, end_condition;
    std::array<int, MAX_LINES> first_section{}, last_section{};
    int tank_count = 0;
    std::array<int, MAX_TANKS + 1> first_line{};
    std::array<TankRecord, MAX_TANKS> tanks{};
    int line_count = 0;
    std::array<float, MAX_LINES> stem_radius{};
};

// Why a parse stopped: the plain input error, or a design too large for the line arrays.
enum class Failure { input, memory };

struct ParseError {
    Failure failure;
    std::string reason;  // what is wrong, in the words a command refused for it shows
};

void require(bool condition, std::string_view reason = {}) {
    if (!condition) throw ParseError{Failure::input, std::string(reason)};
}

template <typename... Values>
std::string formatted(const char* format, Values... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// An item that may be missing: false when it is absent or not a number, an input error when it
// is a number outside the range of its type.
bool optional_real(NumberScanner& in, float& v) {
    const ScanResult r = in.read_real(v);
    require(r != ScanResult::not_finite, DESIGN_NOT_FINITE);
    return r == ScanResult::ok;
}

bool optional_int(NumberScanner& in, int& v, int width = 0) {
    const ScanResult r = in.read_int(v, width);
    require(r != ScanResult::not_finite);
    return r == ScanResult::ok;
}

// A value that must be present.
float must_real(NumberScanner& in) {
    float v = 0;
    require(optional_real(in, v));
    return v;
}

int must_int(NumberScanner& in) {
    int v = 0;
    require(optional_int(in, v));
    return v;
}

// The header's ten items in order; how many were read decides the defaults. Units, line count
// and stem line are three-character fields.
enum class HeaderItem { real, short_int, integer };
constexpr HeaderItem HEADER_ITEMS[10] = {
    HeaderItem::real,      HeaderItem::real,      HeaderItem::real, HeaderItem::short_int,
    HeaderItem::short_int, HeaderItem::short_int, HeaderItem::real, HeaderItem::real,
    HeaderItem::integer,   HeaderItem::integer};

void parse_header(std::string_view line, ParsedHull& h) {
    NumberScanner in(line);
    float reals[10] = {};
    int ints[10] = {};
    int count = 0;
    for (; count < 10; ++count) {
        const HeaderItem item = HEADER_ITEMS[count];
        const bool read = item == HeaderItem::real
                              ? optional_real(in, reals[count])
                              : optional_int(in, ints[count], item == HeaderItem::short_int ? 3 : 0);
        if (!read) break;
    }
    require(count >= 6);
    h.displacement = reals[0];
    h.lcg = reals[1];
    h.vcg = reals[2];
    h.units = ints[3] - 1;
    h.n = ints[4];
    h.stem_line = ints[5] - 1;
    if (count >= 9) {  // with fewer, no transom and level 3 whatever items 7 and 8 hold
        h.transom_height = reals[6];
        h.transom_angle = reals[7];
        // Checked before the sum, which a format code near the integer limit would overflow.
        require(ints[8] >= 0 && ints[8] <= HULL_FILE_LEVEL - 3);
        h.level = ints[8] + 3;
        h.points_between_sections = count == 10 ? ints[9] : 0;
    }
    require(h.level >= 3 && h.level <= 8);
    require(h.units >= 0 && h.units <= 3);
    require(h.points_between_sections >= 0 && h.points_between_sections <= 7);
    require(h.n >= 2);
    if (h.n > MAX_LINES) throw ParseError{Failure::memory, {}};
    require(quantity_in_range(h.displacement), DESIGN_DISPLACEMENT_RANGE);
    require(length_in_range(h.lcg) && length_in_range(h.vcg), DESIGN_CENTRE_RANGE);
    require(length_in_range(h.transom_height) && transom_angle_in_range(h.transom_angle), DESIGN_TRANSOM_RANGE);
}

// Where a record's values lie, as the user counts them: sections from 0, lines from 1.
std::string record_place(int record, int line, int section_count) {
    return record < section_count ? formatted(" AT SECTION %d, LINE %d", record, line + 1)
                                  : formatted(" IN THE SPLINE END CONDITIONS, LINE %d", line + 1);
}

void check_record_ranges(const ParsedHull& h) {
    for (int r = 0; r < int(h.records.size()); ++r) {
        const SectionRecord& record = h.records[std::size_t(r)];
        if (r < h.section_count)
            require(length_in_range(record.x), formatted("SECTION POSITION OUT OF RANGE AT SECTION %d", r));
        for (int i = 0; i < h.n; ++i) {
            const PointValues& p = record.lines[std::size_t(i)];
            require(length_in_range(p[0]) && length_in_range(p[1]),
                    "OFFSET OUT OF RANGE" + record_place(r, i, h.section_count));
            require(length_in_range(p[2]) && length_in_range(p[3]),
                    "CONTROL VALUE OUT OF RANGE" + record_place(r, i, h.section_count));
        }
    }
}

void parse_sections(NumberScanner& in, ParsedHull& h) {
    for (;;) {
        SectionRecord record;
        const ScanResult r = in.read_real(record.x);
        require(r != ScanResult::not_finite, DESIGN_NOT_FINITE);
        if (r != ScanResult::ok) break;
        require(int(h.records.size()) < MAX_SECTION_RECORDS);
        record.lines.resize(h.n);
        // A record cut short, by the end of the file or by an item that is not a number,
        // would leave values from an earlier design in place: refuse it.
        for (PointValues& p : record.lines)
            for (float& v : p) v = must_real(in);
        h.records.push_back(std::move(record));
    }
    const int records = int(h.records.size());
    h.section_count = h.level >= 4 ? records - 2 : records;
    require(h.section_count >= 2 && h.section_count <= MAX_STORED_SECTIONS, DESIGN_SECTION_COUNT);
    check_record_ranges(h);
    if (h.level >= 4) {
        h.start_condition = h.records[h.section_count].lines;
        h.end_condition = h.records[h.section_count + 1].lines;
    }
    h.records.resize(h.section_count);
    for (int s = 1; s < h.section_count; ++s) require(h.records[s - 1].x < h.records[s].x, DESIGN_SECTIONS_NOT_RISING);
}

void parse_extents(NumberScanner& in, ParsedHull& h) {
    for (int i = 0; i < h.n; ++i) {
        if (h.level >= 5) {
            h.first_section[i] = must_int(in);
            h.last_section[i] = must_int(in);
        } else {
            h.first_section[i] = 0;
            h.last_section[i] = h.section_count - 1;
        }
        require(0 <= h.first_section[i] && h.first_section[i] <= h.last_section[i] &&
                    h.last_section[i] <= h.section_count - 1,
                DESIGN_LINE_OUTSIDE_SECTIONS);
    }
}

// The values the tank commands can give a tank: a side and a kind of their sets, a liquid heavier
// than nothing and, for a tank that holds a volume or a percentage, a fill not below empty nor, as
// a percentage, above full.
void check_tank_record(const TankRecord& t, int tank) {
    require((t.side == 0 || t.side == 1) && t.kind >= 0 && t.kind <= 2, DESIGN_TANK_TABLE);
    require(t.specific_gravity > 0.0f && quantity_in_range(t.specific_gravity),
            formatted("SPECIFIC GRAVITY OF TANK %d NOT ABOVE 0 OR OUT OF RANGE", tank + 1));
    const bool fill_holds =
        quantity_in_range(t.fill) && (t.kind == 0 || (t.fill >= 0.0f && (t.kind != 2 || t.fill <= 100.0f)));
    require(fill_holds, formatted("FILL OF TANK %d OUT OF RANGE", tank + 1));
}

// One tank record; false when it has fewer items than the level requires.
bool parse_tank_record(NumberScanner& in, int level, int& first_line, TankRecord& tank) {
    int reserved = 0, side = 0, kind = 0;
    if (!optional_int(in, first_line)) return false;
    if (level < 8 && !optional_int(in, reserved)) return false;
    if (!optional_int(in, side) || !optional_int(in, kind)) return false;
    tank.side = int16_t(side);
    tank.kind = int16_t(kind);
    tank.fill = tank.specific_gravity = 1.0f;
    if (level >= 8 && (!optional_real(in, tank.fill) || !optional_real(in, tank.specific_gravity)))
        return false;
    return true;
}

void parse_tanks(NumberScanner& in, ParsedHull& h) {
    h.first_line.fill(-1);
    if (h.level < 5) {
        h.tank_count = 0;
        h.first_line[0] = h.n;
        return;
    }
    h.tank_count = must_int(in);
    require(h.tank_count >= 0 && h.tank_count <= MAX_TANKS);
    for (int k = 0; k <= h.tank_count; ++k) {
        TankRecord unused;
        TankRecord& tank = k < h.tank_count ? h.tanks[k] : unused;
        if (!parse_tank_record(in, h.level, h.first_line[k], tank)) {
            // A short record ends the table and becomes its end record; but tanks announced with
            // not one record is a file cut short, whose tank lines would pass for hull lines.
            require(k > 0 || h.tank_count == 0);
            h.tank_count = k;
            break;
        }
        if (k < h.tank_count) check_tank_record(tank, k);
    }
}

void parse_radii(NumberScanner& in, ParsedHull& h) {
    h.line_count = h.tank_count >= 1 ? h.first_line[0] : h.n;
    require(h.line_count >= 2 && h.line_count <= h.n);
    // Older files may leave the radii out; a file of the level written now always holds them, and
    // one without them was cut short.
    const bool radii_written = h.level >= HULL_FILE_LEVEL;
    for (int i = 0; i < h.line_count; ++i)
        if (!optional_real(in, h.stem_radius[i])) {
            require(!radii_written);
            h.stem_radius[i] = 0.0f;
        }
    for (int i = 0; i < h.line_count; ++i)
        require(length_in_range(h.stem_radius[i]), formatted("STEM RADIUS OUT OF RANGE AT LINE %d", i + 1));
    h.transom_radius = 0;
    if (h.level >= 7 && !optional_real(in, h.transom_radius)) {
        require(!radii_written);
        h.transom_radius = 0.0f;
    }
    require(length_in_range(h.transom_radius), DESIGN_TRANSOM_RANGE);
}

// The tank table's rows must rise from the hull lines to the last line row.
void check_tank_rows(ParsedHull& h) {
    if (h.tank_count == 0) {
        require(h.first_line[0] <= h.n);
        h.first_line[0] = int16_t(h.n);
        return;
    }
    require(h.first_line[0] >= 2, DESIGN_TANK_TABLE);
    for (int k = 0; k < h.tank_count; ++k) require(h.first_line[k] < h.first_line[k + 1], DESIGN_TANK_TABLE);
    require(h.first_line[h.tank_count] == h.n, DESIGN_TANK_TABLE);
}

ParsedHull parse(std::string_view text) {
    ParsedHull h;
    NumberScanner in(text);
    // One text line of at most 127 characters; the rest of a longer line is not data.
    const std::string_view header = in.read_line(std::string_view::npos);
    parse_header(header.substr(0, std::min(header.size(), HEADER_WIDTH)), h);
    parse_sections(in, h);
    if (h.level >= 5) in.skip_line();  // the rest of the separator line
    parse_extents(in, h);
    parse_tanks(in, h);
    parse_radii(in, h);
    check_tank_rows(h);
    require(h.stem_line >= 0 && h.stem_line < h.line_count, DESIGN_STEM_LINE);
    return h;
}

void store_point(int line, int slot, const PointValues& p) {
    hull.y_offset[line][slot] = p[0];
    hull.z_offset[line][slot] = p[1];
    hull.y_control[line][slot] = p[2];
    hull.z_control[line][slot] = p[3];
}

void zero_rows(int rows) {
    for (LineArray* a : {&hull.y_offset, &hull.z_offset, &hull.y_control, &hull.z_control})
        std::fill(&(*a)[0][0], &(*a)[0][0] + rows * SECTION_SLOTS, 0.0f);
}

// Moves a checked design into the program's hull; false when the arrays cannot be sized.
bool commit(const ParsedHull& h) {
    clear_design();
    hull.line_count = int16_t(h.line_count);
    hull.total_line_count = int16_t(h.n);
    if (!ensure_hull_capacity()) return false;
    zero_rows(h.n + SPARE_ROWS);
    hull.section_count = int16_t(h.section_count);
    hull.section_x.fill(0.0f);
    hull.waterline_offset.fill(0.0f);
    const PointValues zero{};
    for (int s = 0; s < h.section_count; ++s) {
        hull.section_x[s] = h.records[s].x;
        for (int i = 0; i < h.n; ++i) store_point(i, s, h.records[s].lines[i]);
    }
    for (int i = 0; i < h.n; ++i) {
        store_point(i, START_CONDITION_SLOT, h.level >= 4 ? h.start_condition[i] : zero);
        store_point(i, END_CONDITION_SLOT, h.level >= 4 ? h.end_condition[i] : zero);
    }
    hull.first_section.fill(0);
    hull.last_section.fill(0);
    hull.stem_radius.fill(0.0f);
    for (int i = 0; i < h.n; ++i) {
        hull.first_section[i] = int16_t(h.first_section[i]);
        hull.last_section[i] = int16_t(h.last_section[i]);
    }
    for (int i = 0; i < h.line_count; ++i) hull.stem_radius[i] = h.stem_radius[i];
    hull.stem_line = int16_t(h.stem_line);
    hull.transom_height = h.transom_height;
    hull.transom_angle = h.transom_angle;
    hull.transom_radius = h.transom_radius;
    hull.transom_active = h.transom_angle != 0.0f;
    hull.tanks = TankTable{};
    hull.tanks.count = int16_t(h.tank_count);
    for (int k = 0; k <= h.tank_count; ++k) hull.tanks.first_line[k] = int16_t(h.first_line[k]);
    for (int k = 0; k < h.tank_count; ++k) hull.tanks.records[k] = h.tanks[k];
    if (h.tank_count >= 1) view_options.show_tanks = 1;
    settings.units = int16_t(h.units);
    settings.points_between_sections = int16_t(h.points_between_sections);
    float_condition.displacement = h.displacement;
    float_condition.lcg = h.lcg;
    float_condition.vcg = h.vcg;
    return true;
}

bool same_point(int line, int slot, const PointValues& p) {
    return hull.y_offset[line][slot] == p[0] && hull.z_offset[line][slot] == p[1] &&
           hull.y_control[line][slot] == p[2] && hull.z_control[line][slot] == p[3];
}

bool same_rows(const ParsedHull& h) {
    for (int s = 0; s < h.section_count; ++s) {
        if (hull.section_x[s] != h.records[s].x) return false;
        for (int i = 0; i < h.n; ++i)
            if (!same_point(i, s, h.records[s].lines[i])) return false;
    }
    for (int i = 0; i < h.n; ++i)
        if (!same_point(i, START_CONDITION_SLOT, h.start_condition[i]) ||
            !same_point(i, END_CONDITION_SLOT, h.end_condition[i]) || hull.first_section[i] != h.first_section[i] ||
            hull.last_section[i] != h.last_section[i])
            return false;
    for (int i = 0; i < h.line_count; ++i)
        if (hull.stem_radius[i] != h.stem_radius[i]) return false;
    return true;
}

bool same_tanks(const ParsedHull& h) {
    if (hull.tanks.count != h.tank_count) return false;
    for (int k = 0; k <= h.tank_count; ++k)
        if (hull.tanks.first_line[k] != h.first_line[k]) return false;
    for (int k = 0; k < h.tank_count; ++k) {
        const TankRecord &a = hull.tanks.records[k], &b = h.tanks[k];
        if (a.side != b.side || a.kind != b.kind || a.fill != b.fill || a.specific_gravity != b.specific_gravity)
            return false;
    }
    return true;
}

// What commit would store equals the design in memory, item for item.
bool holds_design(const ParsedHull& h) {
    return h.level >= 4 && h.n == hull.total_line_count && h.line_count == hull.line_count &&
           h.section_count == hull.section_count && h.stem_line == hull.stem_line &&
           h.transom_height == hull.transom_height && h.transom_angle == hull.transom_angle &&
           h.transom_radius == hull.transom_radius && h.units == settings.units &&
           h.points_between_sections == settings.points_between_sections &&
           h.displacement == float_condition.displacement && h.lcg == float_condition.lcg &&
           h.vcg == float_condition.vcg && same_rows(h) && same_tanks(h);
}

}  // namespace

std::string hull_text_refusal(std::string_view text) {
    try {
        return holds_design(parse(text)) ? std::string() : DESIGN_DOES_NOT_READ_BACK;
    } catch (const ParseError& e) {
        return e.reason.empty() ? DESIGN_DOES_NOT_READ_BACK : e.reason;
    }
}

bool hull_text_holds_design(std::string_view text) { return hull_text_refusal(text).empty(); }

HullFileResult read_hull_text(std::string_view text) {
    std::optional<ParsedHull> parsed;
    Failure failure = Failure::input;
    try {
        parsed = parse(text);
    } catch (const ParseError& e) {
        failure = e.failure;
    }
    if (parsed && commit(*parsed)) {
        forget_rulings();
        update_transom();
        tank_capacities();
        reset_section_selection();
        hull.design_changed = 0;
        return {true, {}};
    }
    if (parsed) failure = Failure::memory;
    clear_design();
    return {false, failure == Failure::memory ? INSUFFICIENT_MEMORY : DATA_FILE_INPUT_ERROR};
}

HullFileResult load_hull_file(const std::filesystem::path& path) {
    const std::optional<std::string> text = read_whole_file(path);
    if (!text) return {false, FILE_NOT_ACCESSIBLE};
    HullFileResult result = read_hull_text(*text);
    if (result.ok) {
        hull.hull_name = hull_name_from_path(path);
        hull.hull_path = path.string();
        start_design_afresh();
    }
    return result;
}

std::string hull_name_from_path(const std::filesystem::path& path) {
    std::string name = path.stem().string();
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return name;
}
