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
#include "views/commands/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"
#include "largest_design.h"

namespace {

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

void largest() { bench_design::make_largest_design(); }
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
