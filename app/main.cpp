// The navilune executable: reads the command line, picks a host and runs the program.
//
//   navilune HULL_FILE                            read the hull file and print a summary
//   navilune [HULL_FILE]                          (no file) open the window
//   navilune [--headless] --keys SCRIPT [HULL]    run a key script, with or without a window
//   navilune [--headless] --keys-file FILE [HULL] the script from a file
//
// Until the menu loop lands, the screen shows the menu bar, the drawing area and the status line,
// and reads keys without acting on them.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "platform/key_script.h"
#include "platform/sdl_host.h"
#include "ui/host_key_source.h"
#include "ui/key_reader.h"
#include "ui/mouse.h"
#include "ui/text_output.h"

namespace {

struct Options {
    bool headless = false;
    bool has_keys = false;
    std::string keys;
    std::string hull_file;
};

const char* const USAGE =
    "usage: navilune [HULL_FILE]\n"
    "       navilune [--headless] --keys SCRIPT [HULL_FILE]\n"
    "       navilune [--headless] --keys-file FILE [HULL_FILE]\n";

// Empty when the command line is understood, else what is wrong.
std::string parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--keys" || a == "--keys-file") {
            if (i + 1 >= argc) return a + " needs an argument";
            if (o.has_keys) return "only one key script can be given";
            o.has_keys = true;
            if (a == "--keys") {
                o.keys = argv[++i];
                continue;
            }
            std::ifstream in(argv[++i], std::ios::binary);
            if (!in) return std::string("cannot read the key script ") + argv[i];
            std::ostringstream text;
            text << in.rdbuf();
            o.keys = text.str();
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else if (o.hull_file.empty()) {
            o.hull_file = a;
        } else {
            return "only one hull file can be given";
        }
    }
    return "";
}

int print_summary(const std::string& path) {
    const HullFileResult result = load_hull_file(path);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("HULL: %s\n", hull.hull_name.c_str());
    std::printf("lines %d, sections %d, tanks %d\n", hull.line_count, hull.section_count, hull.tanks.count);
    return 0;
}

// The screen as each pass of the main loop sets it up: graphics mode, palette, menu bar, drawing
// area, status line and mouse.
void open_start_screen() {
    static const char* const TITLES[10] = {"&File  ", "&Edit  ", "&View  ", "&Stat  ", "&Drag  ",
                                           "&Plate ", "&Tanks ", "&Run   ", "&Conf  ", "&Help  "};
    const int slot = is_screen_slot(settings.graphics_mode) ? settings.graphics_mode : detect_adapter();
    begin_output(slot);
    set_palette();
    set_viewport(false);
    host().set_title(hull.hull_name);
    for (int k = 0; k < 10; ++k) text_at(6 * k, 0, TITLES[k]);
    clear_drawing_area();
    const int rows = host().frame.text_rows;
    text_at(0, rows - 2, "HULL: " + hull.hull_name);
    mouse_init();
    if (mouse_present()) {
        const DeviceState& d = current_device;
        set_mouse_range(d.width - d.cell_width, d.height - d.cell_height);
        mouse_place(0, 0);
        show_pointer();
    }
}

int run_screen(Host& h, const Options& o) {
    install_host(&h);
    use_host_keys();
    try {
        if (!o.hull_file.empty()) {
            const HullFileResult result = load_hull_file(o.hull_file);
            if (!result.ok) std::fprintf(stderr, "Can not open file\n%s\n", o.hull_file.c_str());
        }
        open_start_screen();
        for (;;) get_key();  // the menu loop comes here
    } catch (const HostExit& e) {
        if (!e.message.empty()) std::fprintf(stderr, "%s\n", e.message.c_str());
        h.close_screen();
        install_host(nullptr);
        return e.status;
    }
}

}  // namespace

int main(int argc, char** argv) {
    create_hull_arrays();
    Options o;
    if (const std::string problem = parse_options(argc, argv, o); !problem.empty()) {
        std::fprintf(stderr, "navilune: %s\n%s", problem.c_str(), USAGE);
        return 1;
    }
    if (!o.headless && !o.has_keys && !o.hull_file.empty()) return print_summary(o.hull_file);

    KeyScript script = parse_key_script(o.keys);
    if (!script.ok) {
        std::fprintf(stderr, "navilune: %s\n", script.error.c_str());
        return 1;
    }
    if (o.headless) {
        HeadlessHost h(std::move(script.events));
        return run_screen(h, o);
    }
    std::string error;
    std::unique_ptr<Host> window = make_sdl_host(std::move(script.events), error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return run_screen(*window, o);
}
