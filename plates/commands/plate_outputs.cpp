// The Plate menu's files: the flat outline as DXF, the section marks and the rulings' 3-d ends as
// text, each named through the output-file dialog and written through a temporary file.
#include <cstdio>
#include <string>
#include <vector>

#include "core/hull.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "devices/dxf/dxf_writer.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_outputs.h"
#include "plates/plate_development.h"
#include "plates/plate_settings.h"
#include "plates/section_marks.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"

namespace {

// Marks are this fraction of the flat plate's u extent: a plate spanning u from 0 to 10 gives m =
// 0.3, and every fifth section's mark is twice that, 0.6.
constexpr float MARK_FACTOR = 0.03f;  // of the flat plate's length, as on the plot

// The writer's settings for a flat plate: letter-and-number layers, 2-d, no origin shift; the
// user's settings come back afterwards.
class PlateDxfRun {
public:
    // The whole writer state is copied before anything changes, and the destructor copies it back,
    // so the user's layer, dimension and origin settings return on every way out of the scope.
    PlateDxfRun() : kept_(dxf_writer) {
        dxf_writer.layer_naming = 0;
        dxf_writer.dimension = 0;
        dxf_writer.x_origin = dxf_writer.y_origin = dxf_writer.z_origin = 0.0f;
        dxf_reset();
    }
    ~PlateDxfRun() { dxf_writer = kept_; }

private:
    DxfWriter kept_;
};

// Vertices through the body-plan form, which keeps X as given (the view drawings mirror X).
void vertex(float u, float v) { dxf_vertex_across(u, v); }

// Each call makes its own open polyline on the given layer; the rulings and the marks are all
// two-point polylines drawn through this.
void polyline(char layer, std::initializer_list<std::pair<float, float>> points) {
    dxf_begin_polyline(layer, 1, 0);
    for (const auto& [u, v] : points) vertex(u, v);
    dxf_end_polyline();
}

void marks_layer(const std::vector<SectionMark>& marks, float m) {
    // A tick straight along v from the mark's point, m long, or 2m when the section number divides
    // by five (section 0 included); the sign of m sets which way the tick points.
    for (const SectionMark& k : marks) polyline('S', {{k.u, k.v}, {k.u, k.v + (k.section % 5 == 0 ? 2.0f : 1.0f) * m}});
}

// One x per ruling in store order, the high or the low end's; section_marks reads these index by
// index alongside the flat edge's u and v.
std::vector<float> edge_x(int pair, bool high) {
    const RulingLine* r = pair_rulings(pair);
    std::vector<float> x;
    for (int i = 0; i < pair_ruling_count(pair); ++i) x.push_back(high ? r[i].high_x : r[i].low_x);
    return x;
}

std::string pair_name(int pair) {
    char text[64];
    std::snprintf(text, sizeof text, "plate %d (lines %d and %d)", pair + 1, pair, pair + 1);
    return text;
}

// The returned kind points into kept_suffix, so the suffix is static to outlive the call; the next
// call overwrites it, so a kind holds only until then.
OutputFileKind kind_for(const char* title, const std::string& suffix, const char* extension) {
    static std::string kept_suffix;
    kept_suffix = suffix;
    return {title, kept_suffix.c_str(), extension, false};
}

// Pair 2 with "_outline" gives "_plate3_outline".
std::string pair_suffix(int pair, const char* what) { return "_plate" + std::to_string(pair + 1) + what; }

void write_plate_file(const OutputFileKind& kind, const std::string& text) {
    const std::filesystem::path path = ask_output_file(kind);
    // An empty path from the dialog ends the command without writing and without a message.
    if (path.empty()) return;
    // Any result but ok is reported as a failure, with the path.
    if (write_file_safely(path, text, ReadOnlyTarget::write_over) != SafeWriteResult::ok) {
        ui_message(std::string(PLATE_FILE_NOT_WRITTEN) + "\n" + path.string());
        return;
    }
    ui_message(std::string(PLATE_FILE_WRITTEN) + "\n" + path.string());
}

// The pair to write, or -1 (after telling the user) when it has no rulings.
int pair_to_write() {
    const int pair = plate_settings.plate_line;
    if (pair_ruling_count(pair) < 1) {
        ui_message(NOTHING_TO_ROLL_OUT);
        return -1;
    }
    return pair;
}

}  // namespace

std::string plate_outline_dxf(int pair) {
    const FlatPlate p = develop_plate(pair);
    const int n = int(p.high_u.size());
    // An empty string comes back before the writer's settings are touched.
    if (n < 1) return "";
    PlateDxfRun run;
    // The ring runs along the high edge forwards, then the low edge backwards, then back to the
    // first high point: n = 3 gives 7 vertices.
    dxf_begin_polyline('O', 1, 0);
    for (int i = 0; i < n; ++i) vertex(p.high_u[i], p.high_v[i]);
    for (int i = n - 1; i >= 0; --i) vertex(p.low_u[i], p.low_v[i]);
    vertex(p.high_u[0], p.high_v[0]);  // closed: back to where it began
    dxf_end_polyline();
    for (int i = 0; i < n; ++i) polyline('R', {{p.high_u[i], p.high_v[i]}, {p.low_u[i], p.low_v[i]}});
    const float m = MARK_FACTOR * (p.u_max - p.u_min);
    const std::vector<float> hx = edge_x(pair, true), lx = edge_x(pair, false);
    // The high edge's marks take -m and the low edge's +m, so the two edges' ticks point opposite
    // ways in v.
    marks_layer(section_marks(hx.data(), p.high_u.data(), p.high_v.data(), n), -m);
    marks_layer(section_marks(lx.data(), p.low_u.data(), p.low_v.data(), n), m);
    // The document is taken while the plate settings still hold; run restores the user's settings
    // only as the function returns.
    return dxf_document();
}

std::string plate_sections_text(int pair) {
    const FlatPlate p = develop_plate(pair);
    const int n = int(p.high_u.size());
    std::string text = "Section marks of " + pair_name(pair) + ", flat: section, u, v\n";
    text += plate_area_text(p.shown_area(), true) + "\n";
    if (p.rulings_cross) text += std::string(NOT_DEVELOPABLE) + "\n";
    for (bool high : {true, false}) {
        char title[48];
        std::snprintf(title, sizeof title, "edge of line %d\n", high ? pair + 1 : pair);
        text += title;
        const std::vector<float> x = edge_x(pair, high);
        for (const SectionMark& k : section_marks(x.data(), high ? p.high_u.data() : p.low_u.data(),
                                                  high ? p.high_v.data() : p.low_v.data(), n)) {
            char row[64];
            // Section 5 at u 1.25, v -0.5 gives " 5:   1.250   -0.500".
            std::snprintf(row, sizeof row, "%2d:%8.3f %8.3f\n", k.section, double(k.u), double(k.v));
            text += row;
        }
    }
    return text;
}

std::string plate_endpoints_text(int pair) {
    // The mask keeps the index within 0 to 3.
    const char* unit = LENGTH_UNIT_NAMES[settings.units & 3];
    char row[192];
    std::snprintf(row, sizeof row, "Rulings of %s, ends in %s\nruling    high x    high y    high z     low x     low y     low z\n",
                  pair_name(pair).c_str(), unit);
    std::string text = row;
    const RulingLine* r = pair_rulings(pair);
    for (int i = 0; i < pair_ruling_count(pair); ++i) {
        // One row per ruling, numbered from 0, reusing the header's buffer.
        std::snprintf(row, sizeof row, "%6d %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f\n", i, double(r[i].high_x),
                      double(r[i].high_y), double(r[i].high_z), double(r[i].low_x), double(r[i].low_y),
                      double(r[i].low_z));
        text += row;
    }
    return text;
}

void plate_write_outline() {
    // The pair is checked before the dialog, so a pair without rulings never asks for a file name.
    const int pair = pair_to_write();
    if (pair < 0) return;
    write_plate_file(kind_for("Flat plate outline (DXF) to", pair_suffix(pair, "_outline"), ".dxf"),
                     plate_outline_dxf(pair));
}

void plate_write_sections() {
    const int pair = pair_to_write();
    if (pair < 0) return;
    write_plate_file(kind_for("Plate section marks to", pair_suffix(pair, "_sections"), ".txt"),
                     plate_sections_text(pair));
}

void plate_write_endpoints() {
    const int pair = pair_to_write();
    if (pair < 0) return;
    write_plate_file(kind_for("Ruling end points to", pair_suffix(pair, "_endpoints"), ".txt"),
                     plate_endpoints_text(pair));
}
