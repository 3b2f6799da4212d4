// Line drawing and text output on the 640 x 480 screens: pixels and characters per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/raster.h"
#include "devices/text_cells.h"
#include "platform/host.h"
#include "ui/text_output.h"
#include "views/view_transform.h"

namespace {

void open_screen(int slot) {
    reset_settings();
    reset_view_settings();
    reset_device_for_tests();
    reset_text_cells();
    begin_output(slot);
    set_palette();
}

// Lines in every direction across the drawing area, counted by the pixels each one lights.
void BM_DrawLines(benchmark::State& state) {
    open_screen(int(state.range(0)));
    set_viewport(true);
    long long pixels = 0;
    int k = 0;
    for (auto _ : state) {
        const double a = (k++ % 64) * 3.14159265358979 / 32.0;
        const int x1 = 400 + int(230 * std::cos(a)), y1 = 248 - int(230 * std::sin(a));
        draw_line(400, 248, x1, y1);
        pixels += std::max(std::abs(x1 - 400), std::abs(y1 - 248)) + 1;
    }
    state.counters["pixels_per_second"] = benchmark::Counter(double(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawLines)->Arg(4)->Arg(7)->Arg(9);

// Text written into cells, 58 characters a line over the text area.
void BM_WriteText(benchmark::State& state) {
    open_screen(int(state.range(0)));
    const std::string line = "Displacement    12.345 tonnes   LCB  4.567 m aft of stem ";
    long long characters = 0;
    int row = 1;
    for (auto _ : state) {
        text_at(22, row, line);
        characters += long(line.size());
        row = row % 28 + 1;
    }
    state.counters["characters_per_second"] = benchmark::Counter(double(characters), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteText)->Arg(4)->Arg(7)->Arg(9);

// The stroke font through the view transform.
void BM_StrokeText(benchmark::State& state) {
    open_screen(7);
    set_viewport(true);
    set_horizontal_range(0.0f, view_settings.area_width);
    set_vertical_range(0.0f, view_settings.area_height);
    const std::string line = "Displacement 12.345 t LCB 4.567 m";
    long long characters = 0;
    for (auto _ : state) {
        current_device.ops.move_to(10.0f, 200.0f);
        current_device.ops.draw_text(line);
        characters += long(line.size());
    }
    state.counters["characters_per_second"] = benchmark::Counter(double(characters), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StrokeText);

}  // namespace
