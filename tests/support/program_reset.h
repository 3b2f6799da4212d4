// Everything a whole program run leaves behind, put back as a fresh start has it: what a session
// test or a session fuzz run does before the program starts again in the same process.
#pragma once

#include "core/config_file.h"
#include "core/hull.h"
#include "core/settings.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "editing/commands/remembered_values.h"
#include "editing/commands/smoothing_graphs.h"
#include "editing/commands/transform_commands.h"
#include "hydrostatics/commands/stat_commands.h"
#include "plates/commands/plate_plot.h"
#include "plates/plate_settings.h"
#include "resistance/commands/drag_commands.h"
#include "stringers/commands/stringer_commands.h"
#include "stringers/stringer_layout.h"
#include "tanks/commands/tank_commands.h"
#include "ui/command_ui.h"
#include "ui/help_file.h"
#include "ui/key_reader.h"
#include "ui/main_loop.h"
#include "ui/mouse.h"
#include "views/commands/animation_command.h"
#include "views/last_view.h"
#include "views/shading_settings.h"
#include "views/view_options.h"
#include "views/view_transform.h"

inline void reset_program_for_tests() {
    reset_shell_for_tests();
    reset_hull_for_tests();
    reset_settings();
    reset_view_options();
    reset_view_settings();
    reset_device_for_tests();
    reset_text_cells();
    reset_mouse_for_tests();
    reset_key_reader_for_tests();
    reset_help_files_for_tests();
    reset_command_ui_for_tests();
    reset_stat_commands_for_tests();
    reset_drag_commands_for_tests();
    reset_edit_commands_for_tests();
    reset_smoothing_graphs_for_tests();
    reset_tank_commands_for_tests();
    reset_stringer_settings();
    reset_stringer_plate_for_tests();
    reset_plate_settings();
    reset_plate_plots_for_tests();
    reset_shading_settings();
    reset_animation_settings();
    reset_last_view();
    configuration_path = CONFIGURATION_FILE_NAME;
}
