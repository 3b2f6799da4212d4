// Conf > Scale factors: the plotting scale of the current view, the page and the stretch factors.
#include <cmath>

#include "core/settings.h"
#include "ui/command_ui.h"
#include "ui/conf_commands.h"
#include "views/view_transform.h"

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr double MM_PER_METRE = 1000.0;
constexpr double METRES_PER_FOOT = 0.3048;

bool feet() { return settings.units >= 2; }

// The width of the current view window in millimetres of the real hull.
double view_extent_mm() {
    const double width = std::fabs(double(view_settings.window_x_max) - double(view_settings.window_x_min));
    return width * MM_PER_METRE * (feet() ? METRES_PER_FOOT : 1.0);
}

double page_mm(float width, int16_t unit) { return double(width) * (unit == 1 ? MM_PER_INCH : 1.0); }

bool positive(float v) { return std::isfinite(v) && v > 0.0f; }

}  // namespace

const DialogBox& scale_factors_dialog() {
    static const DialogBox box{{"0104", "&Scale (true/page)     [          ]  ", "&Width of page         [          ]..",
                                "&X-stretch factor      [          ]  ", "&Y-stretch factor      [          ]  ",
                                "&Mm  ", "&Inch", ""}};
    return box;
}

void conf_scale_factors() {
    const double extent = view_extent_mm();
    const double page = page_mm(settings.page_width, settings.page_unit);
    float scale = page > 0.0 ? float(extent / page) : 0.0f;
    float width = settings.page_width, x_stretch = settings.x_stretch, y_stretch = settings.y_stretch;
    int16_t unit = settings.page_unit == 1 ? 1 : 0;
    const DialogField fields[] = {real_field(scale), real_field(width), real_field(x_stretch), real_field(y_stretch),
                                  option_field(unit)};
    if (ui_dialog(scale_factors_dialog(), fields) != 1) return;
    // A scale, page or stretch of zero would make every hard copy a point or a division by zero.
    if (!positive(scale) || !positive(width) || !positive(x_stretch) || !positive(y_stretch)) {
        ui_message(VALUE_OUT_OF_RANGE);
        return;
    }
    unit = int16_t(clamp_option(unit, 2));
    const double new_page = page_mm(width, unit);
    if (new_page * scale < extent) ui_message(VIEW_OVERFLOWS_PAGE);
    settings.page_width = width;
    settings.page_unit = unit;
    settings.x_stretch = x_stretch;
    settings.y_stretch = y_stretch;
    view_settings.stretch_x = x_stretch;
    view_settings.stretch_y = y_stretch;
    double plot_width = new_page * 0.001 * double(scale) / (feet() ? METRES_PER_FOOT : 1.0);
    if (view_settings.window_x_max < view_settings.window_x_min) plot_width = -plot_width;
    view_settings.plot_window_width = float(plot_width);
}
