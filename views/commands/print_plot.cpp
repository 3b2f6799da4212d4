// File > Print/plot: the last drawing drawn again on the chosen printer, plotter or file device
// with the page's window and stretch, then the screen slot back, and the output delivered: to the
// print spooler for a printer port, else to a file through a temporary beside it.
#include "views/commands/print_plot.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/safe_write.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/hardcopy/hard_copy_output.h"
#include "platform/process.h"
#include "ui/command_ui.h"
#include "ui/file_commands.h"
#include "ui/output_file.h"
#include "ui/trimmed_text.h"
#include "views/commands/dxf_output.h"
#include "views/last_view.h"
#include "views/view_fit.h"
#include "views/view_transform.h"

namespace fs = std::filesystem;

namespace {

OutputFileKind output_kind(int slot) { return {"Write the drawing to the file", "", hard_copy_extension(slot)}; }

// With a scale set in Conf > Scale factors, the page shows that width of the world about the
// window's centre (the height in proportion); the views then widen it to the page's shape.
void use_plot_scale() {
    ViewSettings& vs = view_settings;
    vs.stretch_x = settings.x_stretch > 0.0f ? settings.x_stretch : 1.0f;
    vs.stretch_y = settings.y_stretch > 0.0f ? settings.y_stretch : 1.0f;
    const float width = vs.window_x_max - vs.window_x_min;
    if (vs.plot_window_width == 0.0f || width == 0.0f) return;
    const float factor = std::fabs(vs.plot_window_width / width);
    const float cx = (vs.window_x_min + vs.window_x_max) / 2.0f, cy = (vs.window_y_min + vs.window_y_max) / 2.0f;
    const float half_x = (vs.window_x_max - vs.window_x_min) * factor / 2.0f;
    const float half_y = (vs.window_y_max - vs.window_y_min) * factor / 2.0f;
    vs.window_x_min = cx - half_x, vs.window_x_max = cx + half_x;
    vs.window_y_min = cy - half_y, vs.window_y_max = cy + half_y;
}

// The drawing on the hard-copy device; the screen's slot, window and scales come back however
// it ends. Empty when the device question was refused.
struct HardCopy {
    bool drawn = false;
    int slot = 0;
    std::string bytes;
};

HardCopy draw_hard_copy(DrawingRepeat repeat) {
    // The screen's device state (its drawing area's right edge too, which selecting a printer
    // resets) comes back whole.
    const DeviceState saved_device = current_device;
    const ViewSettings saved_view = view_settings;
    auto back_to_screen = [&] {
        select_device(saved_device.slot);
        current_device = saved_device;
        view_settings = saved_view;
    };
    view_settings.hard_copy = true;
    use_plot_scale();
    HardCopy result;
    if (!begin_output(settings.output_device)) {
        back_to_screen();
        return result;
    }
    result.slot = current_device.slot;
    try {
        if (result.slot != DXF_SLOT) repeat();
        current_device.ops.close();
    } catch (...) {
        current_device.ops.close();
        back_to_screen();
        throw;
    }
    result.bytes = std::move(hard_copy_output());
    hard_copy_output().clear();
    result.drawn = true;
    back_to_screen();
    return result;
}

void report_file(const fs::path& path, SafeWriteResult written) {
    if (written == SafeWriteResult::ok)
        ui_message(HARD_COPY_WRITTEN + path.filename().string());
    else
        ui_message(HARD_COPY_NOT_WRITTEN + path.filename().string());
}

// The hull's folder gets the drawing when the spooler cannot have it: asked first when a file of
// that name is there already.
void keep_output(const HardCopy& copy, const std::string& why) {
    const fs::path path = hard_copy_path("PRN", copy.slot);
    const std::string name = path.filename().string();
    std::error_code ec;
    if (fs::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return;
    if (!read_only_agreed(path)) return;
    if (write_file_safely(path, copy.bytes, ReadOnlyTarget::write_over) != SafeWriteResult::ok)
        return ui_message(HARD_COPY_NOT_WRITTEN + name);
    ui_message(why + name);
}

// The spooler copies a temporary file of the program's own, removed once it has answered; a file
// of the user's beside the hull is never touched on the way.
void send_to_spooler(const HardCopy& copy) {
    const std::optional<fs::path> spooled = write_temporary_file(copy.bytes, hard_copy_extension(copy.slot));
    if (!spooled) return keep_output(copy, NO_SPOOLER);
    const ProcessOutcome outcome = process_runner().run({"lp", spooled->string()});
    std::error_code ec;
    fs::remove(*spooled, ec);
    if (outcome.kind == ProcessOutcome::Kind::not_started) return keep_output(copy, NO_SPOOLER);
    if (!outcome.succeeded()) return keep_output(copy, SPOOLER_REFUSED);
    ui_message(SENT_TO_SPOOLER);
}

void write_to_file(const HardCopy& copy) {
    const fs::path path = hard_copy_path(settings.output_port, copy.slot);
    std::error_code ec;
    if (fs::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return;
    if (!read_only_agreed(path)) return;
    report_file(path, write_file_safely(path, copy.bytes, ReadOnlyTarget::write_over));
}

// A DXF file is the drawing's own file, never a printer's job.
void write_dxf(const std::string& port) {
    const fs::path path = hard_copy_path(names_printer_port(port) ? "PRN" : port, DXF_SLOT);
    std::error_code ec;
    if (fs::exists(path, ec) && ui_dialog(overwrite_confirmation()) != 1) return;
    if (!read_only_agreed(path)) return;
    const std::string problem = write_dxf_drawing(path, dxf_drawing_for_last_view());
    ui_message(problem.empty() ? DXF_WRITTEN + path.filename().string() : problem);
}

}  // namespace

bool names_printer_port(const std::string& port) {
    std::string name = trimmed(port);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return name.empty() || name == "PRN" || name == "LPT1" || name == "LPT2";
}

fs::path hard_copy_path(const std::string& port, int slot) {
    const OutputFileKind kind = output_kind(slot);
    if (names_printer_port(port)) return output_path_for_name(offered_output_name(kind), kind);
    return output_path_for_name(port, kind);
}

void file_print_plot() {
    const DrawingRepeat repeat = last_drawing();
    if (!repeat) return ui_message(NOTHING_TO_PRINT);
    const HardCopy copy = draw_hard_copy(repeat);
    if (!copy.drawn) return;
    if (copy.slot == DXF_SLOT) {
        if (repeat != last_view_command()) return ui_message(DXF_DRAWS_VIEWS_ONLY);
        return write_dxf(settings.output_port);
    }
    if (names_printer_port(settings.output_port))
        send_to_spooler(copy);
    else
        write_to_file(copy);
}
