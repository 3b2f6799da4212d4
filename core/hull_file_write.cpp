// Writing the design as a level-8 hull data file, safely over an existing one.
#include <charconv>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "hydrostatics/float_condition.h"

namespace {

// The shortest text that reads back to the identical single.
void put_real(std::string& out, float v) {
    // to_chars with no format gives the shortest text that reads back to the same float, which
    // fits in 32 characters; end marks where that text stops.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

void put_reals(std::string& out, std::initializer_list<float> values) {
    // A blank goes between values only, never before the first or after the last.
    bool first = true;
    for (float v : values) {
        if (!first) out += ' ';
        put_real(out, v);
        first = false;
    }
}

void put_ints(std::string& out, std::initializer_list<int> values) {
    bool first = true;
    for (int v : values) {
        if (!first) out += ' ';
        out += std::to_string(v);
        first = false;
    }
}

// One section record: the x, then each line's offsets and controls at the slot.
void put_record(std::string& out, float x, int slot) {
    // The x stands alone on its line, then one indented line of four numbers for each of the
    // total_line_count lines.
    put_real(out, x);
    out += '\n';
    for (int i = 0; i < hull.total_line_count; ++i) {
        out += "  ";
        put_reals(out, {hull.y_offset[i][slot], hull.z_offset[i][slot], hull.y_control[i][slot],
                        hull.z_control[i][slot]});
        out += '\n';
    }
}

}  // namespace

std::string write_hull_text() {
    const int n = hull.total_line_count;
    std::string out;
    put_reals(out, {float_condition.displacement, float_condition.lcg, float_condition.vcg});
    out += ' ';
    // The units code and the stem line are written one higher than they are held: a stem_line of 4
    // goes out as 5.
    put_ints(out, {settings.units + 1, n, hull.stem_line + 1});
    out += ' ';
    put_reals(out, {hull.transom_height, hull.transom_angle});
    out += ' ';
    put_ints(out, {HULL_FILE_LEVEL - 3, settings.points_between_sections});
    out += '\n';
    // One record for each section, then two records with x 0 for the start and end condition
    // slots, in that order.
    for (int s = 0; s < hull.section_count; ++s) put_record(out, hull.section_x[s], s);
    put_record(out, 0.0f, START_CONDITION_SLOT);
    put_record(out, 0.0f, END_CONDITION_SLOT);
    out += "LINE EXTENTS, TANKS, STEM RADII, TRANSOM RADIUS\n";
    for (int i = 0; i < n; ++i) {
        put_ints(out, {hull.first_section[i], hull.last_section[i]});
        out += '\n';
    }
    const TankTable& t = hull.tanks;
    out += std::to_string(t.count) + '\n';
    // The loop runs t.count + 1 times. The last pass writes a default record that closes the list
    // and takes n as its first line. Pass 0 takes hull.line_count. With count 2 the first lines
    // written are line_count, first_line[1] and n.
    for (int k = 0; k <= t.count; ++k) {
        const TankRecord tank = k < t.count ? t.records[k] : TankRecord{0, 0, 1.0f, 1.0f};
        const int first = k == 0 ? hull.line_count : k == t.count ? n : t.first_line[k];
        put_ints(out, {first, tank.side, tank.kind});
        out += ' ';
        put_reals(out, {tank.fill, tank.specific_gravity});
        out += '\n';
    }
    // Stem radii are written for line_count lines, not for total_line_count.
    for (int i = 0; i < hull.line_count; ++i) {
        put_real(out, hull.stem_radius[i]);
        out += '\n';
    }
    put_real(out, hull.transom_radius);
    out += '\n';
    return out;
}

HullFileResult save_hull_file(const std::filesystem::path& path, ReadOnlyTarget read_only) {
    if (hull.section_count == 0) return {false, NO_DESIGN_TO_SAVE};
    const std::string text = write_hull_text();
    // The text is checked before the disk is touched, so a refused design leaves any existing file
    // as it was.
    if (const std::string why = hull_text_refusal(text); !why.empty()) return {false, DESIGN_NOT_SAVED + why};
    switch (write_file_safely(path, text, hull_text_holds_design, read_only)) {
    case SafeWriteResult::ok: break;
    case SafeWriteResult::does_not_read_back: return {false, SAVED_TEXT_DOES_NOT_READ_BACK};
    case SafeWriteResult::not_a_file: return {false, SAVE_TARGET_NOT_A_FILE};
    case SafeWriteResult::read_only: return {false, SAVE_TARGET_READ_ONLY};
    default: return {false, CANNOT_WRITE_FILE};
    }
    // Name, path and the changed mark are updated only after a successful write. A failed save
    // leaves the design marked as changed.
    hull.hull_name = hull_name_from_path(path);
    hull.hull_path = path.string();
    hull.design_changed = 0;
    return {true, {}};
}
