// Speed of a shaded perspective of the largest design (32 lines, 60 sections) on the 640 x 480
// 16-colour and 256-colour screens, shaded alone and with the lines over it. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "devices/graphics_device.h"
#include "hydrostatics/float_condition.h"
#include "largest_design.h"
#include "views/commands/view_commands.h"
#include "views/drawing_context.h"
#include "views/last_view.h"
#include "views/shading_settings.h"
#include "views/view_options.h"
#include "views/view_transform.h"

namespace {

void shaded_perspective(benchmark::State& state, int slot, int16_t mode) {
    bench_design::make_largest_design();
    reset_view_options();
    reset_view_settings();
    reset_float_condition();
    reset_drawing_context();
    reset_last_view();
    reset_device_for_tests();
    begin_output(slot);
    set_palette();
    reset_shading_settings();
    shading_settings.mode = mode;
    view_full_perspective();  // warms the rotation cache, as on the screen
    for (auto _ : state) view_full_perspective();
    reset_shading_settings();
}

const bool registered = [] {
    const struct {
        const char* name;
        int slot;
        int16_t mode;
    } cases[] = {{"vga16/shaded", VGA_16_SLOT, SHADE_ONLY}, {"vga16/both", VGA_16_SLOT, SHADE_BOTH},
                 {"vga256/shaded", 9, SHADE_ONLY}};
    for (const auto& c : cases)
        benchmark::RegisterBenchmark((std::string("BM_ShadedPerspective/largest/") + c.name).c_str(),
                                     [c](benchmark::State& s) { shaded_perspective(s, c.slot, c.mode); })
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
