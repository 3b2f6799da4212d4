// The menu tables of the command tree, with each item's handler.
#include "ui/command_tree.h"

#include "core/settings.h"
#include "editing/commands/edit_section_command.h"
#include "editing/commands/line_commands.h"
#include "editing/commands/orientate_command.h"
#include "editing/commands/partial_line_command.h"
#include "editing/commands/resection_command.h"
#include "editing/commands/section_commands.h"
#include "editing/commands/smooth_command.h"
#include "editing/commands/stem_commands.h"
#include "editing/commands/transform_commands.h"
#include "editing/commands/transom_command.h"
#include "views/commands/dxf_output.h"
#include "views/commands/offsets_output.h"
#include "views/commands/print_plot.h"
#include "hydrostatics/commands/stat_commands.h"
#include "plates/commands/plate_commands.h"
#include "resistance/commands/drag_commands.h"
#include "stringers/commands/stringer_commands.h"
#include "tanks/commands/tank_commands.h"
#include "ui/command_ui.h"
#include "ui/conf_commands.h"
#include "ui/file_commands.h"
#include "ui/file_open_commands.h"
#include "ui/help_commands.h"
#include "views/commands/view_commands.h"
#include "views/commands/animation_command.h"
#include "views/commands/shading_command.h"
#include "ui/new_hull_command.h"
#include "ui/run_commands.h"
#include "ui/waterline_command.h"


// The menu bar's pull-downs are tables of entries, each a label and a handler, sometimes with a
// sub-menu pointer and a flag. pull_down_menu maps a title to its table. Most tables are fixed
// constants. Run and Conf are rebuilt from the settings into file-level variables on every call,
// and so is the Mouse sub-menu. An entry's position is its item index: open_rollout uses it to
// pick the handler, and menu_help_context adds one to it. Because each rebuilt menu lives in one
// variable, a reference kept from an earlier call shows the newest contents.
MenuItems PullDown::items() const {
    MenuItems out;
    for (const MenuEntry& e : entries) out.push_back(e.text);
    return out;
}

namespace {


// ui_popup_choice returns an index into items(). A negative result runs no handler.
void open_rollout() {
    const PullDown& m = rollout_menu();
    const int choice = ui_popup_choice(m.items(), m.column, m.row, 0);
    if (choice >= 0) m.entries[std::size_t(choice)].handler();
}

// Entry order fixes the item numbers: DXF output is index 10, the FILE_MENU item the help tests
// look up.
const PullDown file_menu{0, 1, {
    {"&New              ", file_new},
    {"&Open", file_open},
    {"&Save", file_save},
    {"save &As", file_save_as},
    {"&Rename", file_rename},
    {"&Erase", file_erase},
    {"d&Ynamic waterline", file_dynamic_waterline},
    {"&Waterlines output", file_waterlines_output},
    {"&Builder's output", file_builders_output},
    {"strin&Gers output", stringers_output},
    {"&DXF output", file_dxf_output},
    {"&Print/plot", file_print_plot, nullptr, false},
    {"e&Xit", file_exit},
}};

// Reached through the third member of edit_menu's Lines at stem entry, and through
// lines_at_stem_menu.
const PullDown stem_menu{1, 9, {
    {"&New stem line", stem_new_line},
    {"&Fair stem to stem line", stem_fair_to_stem_line},
    {"&Radius of line at stem", stem_line_radius},
}};

const PullDown edit_menu{0, 1, {
    {"&New section     ", new_section},
    {"&Delete a section", delete_section_command},
    {"&Edit a section", edit_section},
    {"&Insert a line", edit_insert_line},
    {"&Remove a line", edit_remove_line},
    {"&Smooth a line", edit_smooth_line},
    {"&Lines at stem", edit_lines_at_stem, &stem_menu},
    {"&Partial line", partial_line_command},
    {"&Multiply / add", multiply_add_command},
    {"&Units conversion", units_conversion_command},
    {"&Alter sectioning", edit_alter_sectioning},
    {"&Orientate lines", edit_orientate_lines},
    {"&Transom", edit_transom},
    {"strin&Gers", layout_stringers_command},
}};

// The order sets items 7 to 10 as the viewing position, options, animation and shading, which the
// dialog help tests rely on.
const PullDown view_menu{0, 1, {
    {"&General orthogonal", view_general_orthogonal},
    {"&Top view", view_top},
    {"&Elevation", view_elevation},
    {"e&Nd elevation", view_end_elevation},
    {"&Full perspective", view_full_perspective},
    {"&Port perspective", view_port_perspective},
    {"&Starboard persp.", view_starboard_perspective},
    {"&Viewing position", view_viewing_position},
    {"view &Options", view_set_options},
    {"&Animated image", view_animated_image},
    {"s&Haded surfaces", view_shaded_surfaces},
    {"&Zoom", view_zoom, nullptr, false},
}};

const PullDown stat_menu{0, 1, {
    {"&Settings        ", stat_settings},
    {"&Balance hull", stat_balance_hull},
    {"balance &All", stat_balance_all},
    {"&Evaluate statics", stat_evaluate_statics},
    {"&Write variables", stat_write_variables},
    {"&Variables plot", stat_variables_plot},
    {"&Tabular output", stat_tabular_output},
    {"&Immersed areas", stat_immersed_areas},
}};

// Area plot reuses stat_immersed_areas, the same handler as Stat's Immersed areas.
const PullDown drag_menu{0, 1, {
    {"&Speed             ", drag_speed},
    {"&Area plot", stat_immersed_areas},
    {"&Drag for one speed", drag_for_one_speed},
    {"&Plot drag curves", drag_plot_curves},
}};

// Opened by open_rollout from the plate menu's Rollout entry, which also points at it as a
// sub-menu.
const PullDown rollout_popup{1, 10, {
    {"&Current line pair", plate_rollout},
    {"&Transom", plate_rollout_transom},
}};

const PullDown plate_menu{0, 1, {
    {"&Lines             ", plate_lines},
    {"&Ignore sections", plate_ignore_sections},
    {"&Transom/stem lines", plate_end_curve_points},
    {"&Evaluate", plate_evaluate},
    {"&Viewing position", plate_viewing_position},
    {"&Plot rulings", plate_plot_rulings},
    {"&Undo a ruling", plate_undo_ruling},
    {"&Rollout", open_rollout, &rollout_popup},
    {"&Fix transom curve", plate_fix_transom_curve},
    {"strin&Ger", stringer_plate},
    {"&Zoom", plate_zoom, nullptr, false},
    {"write &Sections", plate_write_sections},
    {"write 2d &Outline", plate_write_outline},
    {"write 3d e&Ndpoints", plate_write_endpoints},
}};

const PullDown tanks_menu{0, 1, {
    {"&Add tank          ", add_tank},
    {"&Delete tank", delete_tank},
    {"&Fill/position", fill_tanks},
    {"&List tanks", list_tanks},
    {"&Calibrations", tank_calibration},
    {"&Statics summary", tank_summary},
}};

const PullDown extra_points{1, 14, {
    {"&Line detail   ", conf_line_detail},
    {"&Section detail", conf_section_detail},
}};

const PullDown help_menu{0, 1, {
    {"&Using help    ", help_using},
    {"&About Navilune", help_about},
    {"&Memory usage", help_memory_usage},
}};

// Menus rebuilt from the settings each time they are asked for.
PullDown run_now;
// Rebuilt whole by build_conf_menu on each call.
PullDown conf_now;
// Rebuilt by mouse_menu, whose first label follows settings.mouse.
PullDown mouse_now;

const PullDown& build_run_menu() {
    run_now = {0, 1, {{"&Add program     ", run_add_program}, {"&Delete program", run_delete_program}},
               build_run_menu};
    // There are always two fixed entries plus MAX_RUN_PROGRAMS slots. Slot k takes the name of
    // program k if settings holds one, or FREE_RUN_SLOT if not. With two programs stored, entries
    // 2 and 3 are named and the rest are free. Programs past the slot count are not listed.
    for (int k = 0; k < MAX_RUN_PROGRAMS; ++k) {
        const bool used = k < int(settings.run_programs.size());
        run_now.entries.push_back({used ? settings.run_programs[std::size_t(k)].name : FREE_RUN_SLOT, run_program_handler(k)});
    }
    return run_now;
}

// Building this menu calls mouse_menu(), so it also rebuilds mouse_now. The Mouse entry's pointer
// stays valid because mouse_now is a file-level variable.
const PullDown& build_conf_menu() {
    conf_now = {0, 1, {
        {"&Plotter/printer     ", conf_plotter_printer},
        {"&Scale factors", conf_scale_factors, nullptr, false},
        {"f&Ont size", conf_font_size},
        {"&File directory", conf_file_directory},
        {"&Units", conf_units},
        {"&Density of water", conf_water_density},
        {"&X-positive direction", conf_x_direction},
        {"&Z-positive direction", conf_z_direction},
        {"&Colours", conf_colours},
        {"&Graphics mode", conf_graphics_mode},
        {"&Mouse", conf_mouse, &mouse_menu()},
        {"&Extra drawing points", conf_extra_points, &extra_points},
        {"&List configuration", conf_list_configuration},
        {"&Write configuration", conf_write_configuration},
        {"&Read configuration", conf_read_configuration},
    }};
    return conf_now;
}

}  // namespace

// A function-local static, built on the first call and then returned by reference.
const MenuItems& menu_bar_items() {
    static const MenuItems titles{"&File  ", "&Edit  ", "&View  ", "&Stat  ", "&Drag  ",
                                  "&Plate ", "&Tanks ", "&Run   ", "&Conf  ", "&Help  "};
    return titles;
}

// Any title not matched, including an out-of-range one, gets the Help menu.
const PullDown& pull_down_menu(int title) {
    switch (title) {
    case FILE_MENU: return file_menu;
    case EDIT_MENU: return edit_menu;
    case VIEW_MENU: return view_menu;
    case STAT_MENU: return stat_menu;
    case DRAG_MENU: return drag_menu;
    case PLATE_MENU: return plate_menu;
    case TANKS_MENU: return tanks_menu;
    case RUN_MENU: return build_run_menu();
    case CONF_MENU: return build_conf_menu();
    default: return help_menu;
    }
}

const PullDown& lines_at_stem_menu() { return stem_menu; }

const PullDown& mouse_menu() {
    // The first entry reads "&Disable" while the mouse is on and "&Enable " while it is off.
    mouse_now = {1, 13, {{settings.mouse ? "&Disable" : "&Enable ", conf_mouse_switch}, {"&Motion", conf_mouse_motion}}};
    return mouse_now;
}

const PullDown& extra_points_menu() { return extra_points; }
const PullDown& rollout_menu() { return rollout_popup; }

// Help numbers count from one: item 7 with sub-item 0 becomes item 8, sub-item 1, under the title
// plus one.
HelpContext menu_help_context(int title, int item, int sub_item) { return {title + 1, item + 1, sub_item + 1}; }
