// Start-up, the outer loop that every restart and floating-point error comes back to, and the
// inner loop that runs the menu bar and dispatches its titles.
#include "ui/main_loop.h"

#include <cstdio>

#include "core/config_file.h"
#include "core/far_memory.h"
#include "core/floating_point_error.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "core/undo_stack.h"
#include "devices/graphics_device.h"
#include "devices/screen_rects.h"
#include "devices/text_cells.h"
#include "editing/commands/undo_command.h"
#include "hydrostatics/commands/opening_condition.h"
#include "hydrostatics/design_evaluation.h"
#include "plates/ruling_store.h"
#include "devices/hardcopy/laser_shading.h"
#include "stringers/stringer_drawing.h"
#include "views/shaded_surface.h"
#include "stringers/stringer_store.h"
#include "resistance/commands/drag_commands.h"
#include "platform/host.h"
#include "ui/command_tree.h"
#include "ui/command_ui.h"
#include "ui/hard_copy_device_dialog.h"
#include "ui/help_file.h"
#include "ui/highlight.h"
#include "ui/host_key_source.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/key_reader.h"
#include "ui/menu_choice.h"
#include "ui/message_box.h"
#include "ui/mouse.h"
#include "ui/program_exit.h"
#include "ui/pull_down.h"
#include "ui/screen_ui.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"
#include "views/view_options.h"

void (*drag_precalculation)() = nullptr;

namespace {

// How long the start-up notice of missing help files and the out-of-memory notice stay.
constexpr long long NOTICE_TIME = 100;
constexpr int NOTICE_COLUMN = 33, NOTICE_ROW = 13;

struct Shell {
    int bar_selection = 0;          // the title the menu bar remembers
    bool command_line_done = false;  // the command-line hull file is read on the first pass only
    bool help_missing = false;
    FarBlock screen_reserve;         // a screen's worth of memory held until the next release
};

Shell shell;

void start_up(const ProgramOptions& options) {
    create_hull_arrays();
    locate_configuration(options.data_folders);
    read_configuration(configuration_path);
    shell.help_missing = !load_help_files(options.data_folders);
}

void select_everything_for_viewing() {
    view_options.line_selected.fill(1);
    view_options.section_selected.fill(1);
    view_options.lines_to_plot = "ALL";
    view_options.sections_to_plot = "ALL";
}

void set_up_mouse() {
    mouse_init();
    if (!mouse_present()) return;
    const DeviceState& d = current_device;
    set_mouse_range(d.width - d.cell_width, d.height - d.cell_height);
    mouse_place(0, 0);
    show_pointer();
}

// Reads the hull file named on the command line, once.
void read_command_line_file(const std::string& path) {
    shell.command_line_done = true;
    if (path.empty()) return;
    const HullFileResult result = load_hull_file(path);
    // A path that cannot be opened or read leaves the program without a design.
    if (!result.ok && result.message == FILE_NOT_ACCESSIBLE) {
        message_box(CANNOT_OPEN_FILE + path, false);
        return;
    }
    show_status_line();
    if (result.ok) float_opened_hull();
    else message_box(result.message, false);
}

// One pass of the outer loop: everything a restart sets up again.
void outer_pass(const ProgramOptions& options) {
    hide_pointer();
    mouse.visibility_stack.clear();
    release_temporary();
    clear_window_stack();
    clear_pending_keys();
    shell.bar_selection = 0;
    current_device.area_left = 0;
    restart_flag = false;
    settings.palette_update_pending = false;
    forget_rulings();
    reset_stringers();  // their block went with the temporary ones
    set_line_start_column(TEXT_AREA_COLUMN);

    begin_output(is_screen_slot(settings.graphics_mode) ? settings.graphics_mode : detect_adapter());
    set_palette();
    const DeviceState& d = current_device;
    settings.drawing_right_margin = int16_t(d.width - d.area_right);
    allocate_far(&shell.screen_reserve, uint32_t(saved_rect_size(0, d.width - 1, d.height)));
    set_viewport(false);
    apply_mouse_settings();
    select_everything_for_viewing();
    draw_menu_bar();
    clear_drawing_area();
    show_status_line();
    set_up_mouse();

    if (shell.command_line_done) return;
    if (shell.help_missing) message_box_for(HELP_FILE_NOT_FOUND, NOTICE_TIME);
    read_command_line_file(options.hull_file);
}

void out_of_memory_notice() {
    clear_drawing_area();
    text_at(NOTICE_COLUMN, NOTICE_ROW, OUT_OF_MEMORY_NOTICE);
    text_at(NOTICE_COLUMN, NOTICE_ROW + 1, TIDYING_HEAP);
    if (mouse_present()) wait_buttons_released();
    wait_or_click(NOTICE_TIME);
    release_pending_temporary();
}

// The title stays highlighted on the bar while its pull-down is open.
void open_title(int title) {
    const MenuItems& titles = menu_bar_items();
    const int column = title * MENU_TITLE_SPACING;
    const std::string text = titles[std::size_t(title)];
    show_highlighted(column, 0, text);
    pull_down(pull_down_menu(title));
    if (!restart_flag) show_plain(column, 0, text);
}

void run_title(int title) {
    switch (title) {
    case KEY_OUT_OF_MEMORY: out_of_memory_notice(); break;
    case KEY_CTRL_Z: edit_undo(); break;
    case EDIT_MENU:
        open_title(title);
        forget_rulings();  // an edit may have moved the lines the rulings lie on
        break;
    case VIEW_MENU:
        clear_drawing_area();
        if (hull.section_count > 0) open_title(title);
        break;
    case DRAG_MENU:
        if (drag_precalculation) drag_precalculation();
        open_title(title);
        break;
    default:
        if (title >= 0 && title < MENU_TITLES) open_title(title);
        break;
    }
}

void inner_loop() {
    while (!restart_flag) {
        // No command is running here, so blocks a failed allocation marked for release can go.
        release_pending_temporary();
        ensure_hull_capacity();
        apply_pending_palette();
        int title = -1;
        do title = main_menu_choice(shell.bar_selection);
        while (title < 0);
        run_title(title);
    }
}

// The outer loop: every restart, and every floating-point error, comes back here with the design
// as it was.
[[noreturn]] void run_loops(const ProgramOptions& options) {
    for (;;) {
        try {
            outer_pass(options);
            inner_loop();
        } catch (const FloatingPointError&) {
            message_box(FLOATING_POINT_ERROR_MESSAGE, false);
        }
    }
}

// A command whose change would leave a design that could not be saved and opened again was taken
// back; the user is told why.
void report_refused_design(const std::string& reason) { ui_message(reason + "\n" + DESIGN_TAKEN_BACK); }

void install_shell(Host& h) {
    install_host(&h);
    set_design_refusal_reporter(report_refused_design);
    set_design_evaluation_check(design_evaluation_refusal);
    use_host_keys();
    connect_screen_ui();
    install_out_of_memory_key_seam();
    h.close_hook = close_requested;
    set_hard_copy_chooser(ask_hard_copy_device);
}

void remove_shell(Host& h) {
    h.close_screen();
    h.close_hook = nullptr;
    disconnect_screen_ui();
    set_key_source(nullptr);
    set_out_of_memory_key_seam(nullptr);
    set_hard_copy_chooser(nullptr);
    set_design_refusal_reporter(nullptr);
    set_design_evaluation_check(nullptr);
    install_host(nullptr);
}

}  // namespace

void draw_menu_bar() {
    const MenuItems& titles = menu_bar_items();
    for (int k = 0; k < MENU_TITLES; ++k) text_at(k * MENU_TITLE_SPACING, 0, titles[std::size_t(k)]);
}

void show_status_line() {
    const DeviceState& d = current_device;
    const int row = host().frame.text_rows - 2;
    // The line stays in the left quarter, beside the drawing area's frame.
    const int cells = std::max(1, d.area_left / std::max(1, d.cell_width));
    std::string text = STATUS_PREFIX + hull.hull_name;
    text.resize(std::size_t(cells), ' ');
    push_pointer_hidden();
    for (int k = 0; k < cells; ++k) draw_cell_character(k, row, text[std::size_t(k)], TEXT_COLOUR);
    pop_pointer();
    host().set_title(hull.hull_name);
}

int run_program(Host& h, const ProgramOptions& options) {
    install_shell(h);
    install_stringers();
    // A test may have put its own in.
    if (!shaded_triangle_operation()) set_shaded_triangle_operation(laser_shaded_triangle);
    // A test may have put its own in.
    if (!drag_precalculation) drag_precalculation = drag_precalculate;
    int status = 0;
    std::string message;
    try {
        start_up(options);
        run_loops(options);
    } catch (const ProgramExit& e) {
        status = e.status;
        message = e.message;
    } catch (const HostExit& e) {
        status = e.status;
        message = e.message;
    }
    remove_shell(h);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    return status;
}

void reset_shell_for_tests() {
    clear_window_stack();
    reset_pull_down_for_tests();
    release_far(shell.screen_reserve.data);
    shell = Shell{};
    drag_precalculation = nullptr;
    set_shaded_triangle_operation(nullptr);
    restart_flag = false;
}
