// File > DXF output: options, origins, the drawings written through the view routines with the DXF
// codes, and the file written whole through a temporary.
#include "views/commands/dxf_output.h"

#include <algorithm>
#include <cctype>

#include "core/hull.h"
#include "core/safe_write.h"
#include "core/settings.h"
#include "devices/dxf/dxf_writer.h"
#include "devices/graphics_device.h"
#include "hydrostatics/float_condition.h"
#include "ui/command_ui.h"
#include "ui/output_file.h"
#include "views/drawing_context.h"
#include "views/hull_drawing.h"
#include "views/hull_extents.h"
#include "views/last_view.h"
#include "views/project_point.h"
#include "views/commands/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// Any x_direction that is not above zero, including zero, counts as the negative direction.
float x_sign() { return settings.x_direction > 0.0f ? 1.0f : -1.0f; }

// The lowest point of the hull (the largest depth over the sections from 1): Z is measured up
// from it.
float lowest_point() {
    // With a single section the inner loop never runs and the base falls back to 0.
    float z = -1.0e30f;
    for (int j = 0; j < hull.line_count; ++j)
        for (int i = 1; i < hull.section_count; ++i) z = std::max(z, hull.z_offset[j][i]);
    return z > -1.0e29f ? z : 0.0f;
}

// Where the three drawings stand: the profile from X = 0 along the baseline, the plan below it,
// the body plan beyond the bow.
struct Layout {
    float profile_x = 0.0f, body_x = 0.0f, plan_y = 0.0f;
};

Layout layout(const HullExtents& e) {
    const float length = e.x_e - e.x_s;
    // The gap is a fifth of the larger of length plus beam and depth plus beam: x_s 0, x_e 10,
    // beam 3 and a depth range of 2 give 0.2·max(13, 5) = 2.6.
    const float gap = 0.2f * std::max(length + e.beam, e.z_max - e.z_min + e.beam);
    Layout l;
    l.profile_x = x_sign() > 0.0f ? e.x_e : -e.x_s;
    // With a positive direction and those numbers: profile_x 10, body_x 10 + 2.6 + 1.5 = 14.1, and
    // plan_y −(1.5 + 2.6) = −4.1.
    l.body_x = x_sign() > 0.0f ? length + gap + e.beam / 2.0f : -(gap + e.beam / 2.0f);
    l.plan_y = -(e.beam / 2.0f + gap);
    return l;
}

void set_origins(float x, float y) {
    // Any open polyline is ended before the origin moves, so no polyline spans two drawings.
    dxf_end_polyline();
    dxf_writer.x_origin = x;
    dxf_writer.y_origin = y;
}

// The windows do not matter to the DXF codes; the drawings take them only to set the ranges.
void write_profile(const Layout& l) {
    set_origins(l.profile_x, dxf_writer.z_origin);
    draw_profile_view(0.0f, 1.0f, 1.0f, 0.0f);
    dxf_set_insert_layer('K', 0);
    // After the profile, a station block is inserted at each section's x on the base height.
    for (int i = 0; i < hull.section_count; ++i) dxf_insert(STATION_BLOCK, hull.section_x[i], dxf_writer.z_origin);
}

void write_plan(const Layout& l) {
    set_origins(l.profile_x, l.plan_y);
    draw_plan_view(0.0f, 1.0f, 0.0f, 1.0f);
}

void write_body_plan(const Layout& l) {
    set_origins(l.body_x, dxf_writer.z_origin);
    draw_end_view(0.0f, 1.0f, 1.0f, 0.0f);
}

// The 3-d drawing covers every section at the current heel, pitch and azimuth, placed by the same
// x origin as the profile.
void write_three_d(const HullExtents& e) {
    set_origins(x_sign() > 0.0f ? e.x_e : -e.x_s, 0.0f);
    PerspectiveRequest r;
    r.window = {0.0f, 1.0f, 0.0f, 1.0f};
    r.first_section = 0;
    r.last_section = hull.section_count - 1;
    r.line_count = drawing.line_count;
    r.heel = float_condition.heel;
    r.pitch = float_condition.pitch;
    r.azimuth = view_settings.azimuth;
    r.waterline_interval = view_options.waterline_interval;
    r.diagonal_interval = view_options.diagonal_interval;
    r.diagonal_angle = view_options.diagonal_angle;
    r.buttock_interval = view_options.buttock_interval;
    draw_perspective(r);
}

void write_drawing(DxfDrawing what) {
    const HullExtents e = hull_extents();
    const Layout l = layout(e);
    switch (what) {
    case DxfDrawing::plan: write_plan(l); break;
    case DxfDrawing::profile: write_profile(l); break;
    case DxfDrawing::body_plan: write_body_plan(l); break;
    // The three drawings are written one after another; each sets its own origins first.
    case DxfDrawing::arrangement:
        write_profile(l);
        write_plan(l);
        write_body_plan(l);
        break;
    case DxfDrawing::three_d: write_three_d(e); break;
    }
}

}  // namespace

const DialogBox& dxf_output_dialog() {
    static const DialogBox box{{"0113", "Layer selection .........", "&Layer limit    [      ]",
                                "&Skin thickness [      ]", "Output format ...........", "&Label layers",
                                "&Number layers", " ", "&2-d output", "&3-d output", ""}};
    return box;
}

namespace {

const OutputFileKind DXF_FILE{"Write the DXF drawing to the file", "", ".dxf"};

}  // namespace

std::string offered_dxf_name() {
    const std::string& port = settings.output_port;
    // The port counts as a file name when it holds any non-space character and is not "PRN".
    const bool named = port.find_first_not_of(' ') != std::string::npos && port != "PRN";
    if (settings.output_device == DXF_SLOT && named) return port;
    return offered_output_name(DXF_FILE);
}

DxfDrawing dxf_drawing_for_last_view() {
    // A non-zero dimension means 3-d output, whatever view was shown last.
    if (dxf_writer.dimension != 0) return DxfDrawing::three_d;
    const ViewCommand last = last_view_command();
    if (last == view_top) return DxfDrawing::plan;
    if (last == view_elevation) return DxfDrawing::profile;
    if (last == view_end_elevation) return DxfDrawing::body_plan;
    return DxfDrawing::arrangement;
}

std::string write_dxf_drawing(const std::filesystem::path& path, DxfDrawing what) {
    if (hull.section_count < 1 || hull.line_count < 1) return NO_SECTIONS_FOR_DXF;
    dxf_reset();
    // Set before any drawing, because the profile and body plan origins and the station blocks
    // read it.
    dxf_writer.z_origin = lowest_point();
    // The drawings set ranges and rotations of their own; the screen's view is left as it was.
    const DrawingContext saved = drawing;
    const ViewSettings saved_view = view_settings;
    const FloatCondition saved_condition = float_condition;
    // Detaches the writer and puts back the drawing, view and float state; it runs both on a
    // normal return and before an exception is rethrown.
    auto restore = [&] {
        dxf_detach();
        drawing = saved;
        view_settings = saved_view;
        float_condition = saved_condition;
    };
    set_lines_to_draw();
    // Shifts the drawing codes the view routines emit into the range of the DXF codes.
    drawing.code_offset = DXF_END - END;
    const int flag = what == DxfDrawing::three_d ? DXF_3D : DXF_PLAN;
    // Each layer change in the drawings goes to the DXF writer together with the 2-d or 3-d flag.
    drawing.layer = [flag](char letter, int number) { dxf_next_layer(letter, number, flag); };
    dxf_attach();
    try {
        write_drawing(what);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    switch (write_file_safely(path, dxf_document(), ReadOnlyTarget::write_over)) {
    case SafeWriteResult::ok: return "";
    case SafeWriteResult::cannot_create: return CANNOT_CREATE_DXF;
    case SafeWriteResult::cannot_write:
    case SafeWriteResult::does_not_read_back:
    case SafeWriteResult::not_a_file:
    case SafeWriteResult::read_only: return CANNOT_WRITE_DXF;
    }
    // Reached only for a result value outside the enum.
    return CANNOT_WRITE_DXF;
}

void file_dxf_output() {
    if (hull.section_count < 1) {
        ui_message(NO_SECTIONS_FOR_DXF);
        return;
    }
    // The dialog edits copies, so a cancel or a refused limit leaves the writer and view options
    // unchanged.
    int16_t limit = dxf_writer.layer_limit, naming = dxf_writer.layer_naming, dimension = dxf_writer.dimension;
    float skin = view_options.skin_thickness;
    const DialogField fields[] = {integer_field(limit), real_field(skin), option_field(naming), option_field(dimension)};
    if (ui_dialog(dxf_output_dialog(), fields) != 1) return;
    if (limit < 1) {
        ui_message(LAYER_LIMIT_REFUSED);
        return;
    }
    dxf_writer.layer_limit = limit;
    // Option values outside 0 and 1 are clamped into that range before they are stored.
    dxf_writer.layer_naming = int16_t(std::clamp<int>(naming, 0, 1));
    dxf_writer.dimension = int16_t(std::clamp<int>(dimension, 0, 1));
    view_options.skin_thickness = skin;
    const std::filesystem::path path = ask_output_file(DXF_FILE, offered_dxf_name());
    // An empty path means the file dialog was cancelled.
    if (path.empty()) return;
    const std::string problem = write_dxf_drawing(path, dxf_drawing_for_last_view());
    ui_message(problem.empty() ? DXF_WRITTEN + path.filename().string() : problem);
}
