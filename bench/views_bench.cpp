// Speed of a full redraw of each view on the 640 x 480 16-colour screen: the largest design (32
// lines, 60 sections, 7 points between sections) and the example hulls, with the default options
// and with waterlines traced by the contour grid.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/float_condition.h"
#include "views/drawing_context.h"
#include "views/last_view.h"
#include "views/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

// A round-bilge hull of every line and section the program allows, with a raked curved transom.
void make_largest_view_design() {
    constexpr int lines = MAX_LINES, sections = MAX_SECTIONS;
    reset_hull_for_tests();
    create_hull_arrays();
    hull.line_count = hull.total_line_count = lines;
    hull.section_count = sections;
    allocate_hull_arrays(lines);
    settings.points_between_sections = 7;
    for (int k = 0; k < sections; ++k) hull.section_x[k] = 0.5f * k;
    for (int l = 0; l < lines; ++l) {
        hull.first_section[l] = 0;
        hull.last_section[l] = sections - 1;
        const double g = double(l) / (lines - 1);
        for (int k = 0; k < sections; ++k) {
            const double f = double(k) / (sections - 1);
            const double beam = 3.0 * std::sin(3.14159 * (0.15 + 0.75 * f));
            hull.y_offset[l][k] = float(k == 0 ? 1.5 * (1.0 - g) : beam * std::cos(1.5 * g) + 0.05);
            hull.z_offset[l][k] = float(-1.0 + 2.5 * g * (0.6 + 0.4 * std::sin(3.14159 * f)));
            hull.y_control[l][k] = 0.0f;
            hull.z_control[l][k] = l == 0 ? 0.0f : 0.4f;
        }
        hull.stem_radius[l] = l < 8 ? 0.2f : 0.0f;
    }
    hull.stem_line = lines - 1;
    hull.transom_angle = 15.0f;
    hull.transom_height = 0.5f;
    hull.transom_radius = 6.0f;
    update_transom();
}

void load_example_hull(const char* name) {
    reset_hull_for_tests();
    create_hull_arrays();
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / name;
    load_hull_file(path);
}

void open_screen_for_views() {
    reset_view_options();
    reset_view_settings();
    reset_float_condition();
    reset_drawing_context();
    reset_last_view();
    reset_device_for_tests();
    begin_output(VGA_16_SLOT);
    set_palette();
}

void run_view(benchmark::State& state, void (*set_up)(), void (*view)(), float waterlines) {
    set_up();
    open_screen_for_views();
    view_options.waterline_interval = waterlines;
    view();  // the first drawing warms the rotation cache, as on the screen
    for (auto _ : state) view();
    state.SetLabel(waterlines > 0.0f ? "waterlines" : "default options");
}

void largest() { make_largest_view_design(); }
void trawler() { load_example_hull("trawler.hud"); }
void sailer() { load_example_hull("sailer.hud"); }

struct Hull {
    const char* name;
    void (*set_up)();
    float waterlines;
};
struct View {
    const char* name;
    void (*command)();
};

const Hull HULLS[] = {{"largest", largest, 0.0f},     {"largest+wl", largest, 0.25f}, {"trawler", trawler, 0.0f},
                      {"trawler+wl", trawler, 0.5f},  {"sailer", sailer, 0.0f},       {"sailer+wl", sailer, 0.25f}};
const View VIEWS[] = {{"general", view_general_orthogonal}, {"top", view_top},
                      {"elevation", view_elevation},        {"end", view_end_elevation},
                      {"perspective", view_full_perspective}};

const bool registered = [] {
    for (const Hull& h : HULLS)
        for (const View& v : VIEWS)
            benchmark::RegisterBenchmark((std::string("BM_View/") + h.name + "/" + v.name).c_str(),
                                         [h, v](benchmark::State& s) { run_view(s, h.set_up, v.command, h.waterlines); })
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
