// The Conf menu: settings dialogs that edit copies and store them once they are known good.
#include "ui/conf_commands.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/config_file.h"
#include "core/hull.h"
#include "core/restart_flag.h"
#include "core/settings.h"
#include "geometry/hull_refresh.h"
#include "hydrostatics/commands/opening_condition.h"
#include "hydrostatics/evaluate_statics.h"
#include "ui/command_tree.h"
#include "ui/command_ui.h"
#include "ui/file_commands.h"
#include "ui/key_codes.h"
#include "ui/key_queue.h"
#include "ui/prompts.h"
#include "ui/trimmed_text.h"

namespace {

// Builds an option dialog from the header lines, then one text per option in the given order, then
// the closing empty line every dialog here ends with. head is taken by value so a braced list from
// the caller becomes the vector extended here.
DialogBox with_options(std::vector<std::string> head, const char* const* options, int count) {
    for (int k = 0; k < count; ++k) head.emplace_back(options[k]);
    head.emplace_back("");
    return {head};
}

// Also true for an empty string, since find_first_not_of then finds nothing.
bool is_blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Drops the hot-key markers so an option text reads as a plain label, e.g. "pd&F file" becomes
// "pdF file".
std::string without_ampersand(std::string text) {
    std::erase(text, '&');
    return text;
}

// Formats into a fixed 64-byte buffer. snprintf cuts anything longer, so the result never runs
// past the buffer.
std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The hull file keeps the units and the points between sections with the design, so changing
// either is a change to the design.
void mark_stored_setting_change(int16_t before, int16_t after) {
    // Only a real change marks the design. Storing the same value leaves design_changed as it was.
    if (before != after) hull.design_changed = 1;
}

}  // namespace

const DialogBox& plotter_printer_dialog() {
    // Built on the first call and kept, so every call returns the same box. The device options
    // follow the two bracket fields in the order of OUTPUT_DEVICE_OPTIONS.
    static const DialogBox box = with_options({"2505", "    Text output to:", "[                      ]",
                                               "  Graphics output to:  ", "[                      ]",
                                               "Select a graphics", "device from the", "menu at right"},
                                              OUTPUT_DEVICE_OPTIONS, OUTPUT_DEVICE_COUNT);
    return box;
}

const DialogBox& font_size_dialog() {
    static const DialogBox box{{"0105", "Enter size in points [    ]", ""}};
    return box;
}

const DialogBox& file_directory_dialog() {
    static const DialogBox box{{"0106", "Name of directory to store files", "[                              ]", ""}};
    return box;
}

const DialogBox& units_dialog() {
    static const char* const options[] = {"m  and &Kg    ", "m  and &Tonne ", "ft and &Pounds", "ft and t&On"};
    static const DialogBox box = with_options({"0107"}, options, 4);
    return box;
}

const DialogBox& x_direction_dialog() {
    static const char* const options[] = {"stem to &Left ", "stem to &Right"};
    static const DialogBox box = with_options({"0109"}, options, 2);
    return box;
}

const DialogBox& z_direction_dialog() {
    static const char* const options[] = {"&Upwards positive  ", "&Downwards positive"};
    static const DialogBox box = with_options({"0110"}, options, 2);
    return box;
}

const DialogBox& colours_dialog() {
    // The lambda runs once. Each of the ten roles gives one label line padded to the same width
    // and followed by its bracket field, so the ten fields line up in one column.
    static const DialogBox box = [] {
        DialogBox b{{"0111"}};
        for (const ColourRole& role : COLOUR_ROLES) {
            std::string line = role.label;
            line.resize(17, ' ');  // 16 shown characters and the '&'
            b.texts.push_back(line + "[    ]");
        }
        b.texts.emplace_back("");
        return b;
    }();
    return box;
}

const DialogBox& graphics_mode_dialog() {
    static const DialogBox box = with_options({"0112"}, GRAPHICS_MODE_OPTIONS, 10);
    return box;
}

const DialogBox& mouse_speed_dialog() {
    static const DialogBox box{{"0216", "Enter speed multiplier [          ]", ""}};
    return box;
}

const DialogBox& line_detail_dialog() {
    static const DialogBox box{{"0215", "Points to plot between sections [      ]", ""}};
    return box;
}

const DialogBox& section_detail_dialog() {
    static const DialogBox box{{"0217", "Points to plot between lines [      ]", ""}};
    return box;
}

const DialogBox& create_directory_question() {
    static const DialogBox box{{"0106", "Directory does not exist. Create it?", ""}};
    return box;
}

// Built afresh on each call, so it shows the settings as they are at that moment.
DialogBox configuration_listing() {
    const Settings& s = settings;
    // output_device holds 10 + the option's index. Subtracting 10 and clamping keeps an
    // out-of-range stored device from indexing past the table, e.g. 25 gives index 13, "SVG file".
    const int device = std::clamp(s.output_device - 10, 0, OUTPUT_DEVICE_COUNT - 1);
    // Clamped for the same reason: both name tables are indexed by it.
    const int units = std::clamp<int>(s.units, 0, 3);
    return {{"2505",
             "NAVILUNE 6 for Linux",
             "Graphics device is: " + without_ampersand(OUTPUT_DEVICE_OPTIONS[device]),
             "Port/file for output is: " + s.output_port,
             "Y/X scale factor is: " + printed("%.3f", s.y_stretch),
             "Text device is: " + s.text_device,
             std::string("Units used are: ") + LENGTH_UNIT_NAMES[units] + " and " + MASS_UNIT_NAMES[units],
             "Hull data directory is: " + s.hull_directory,
             std::string("Vertical co-ordinate increases: ") + (s.z_sign < 0 ? "upwards" : "downwards"),
             std::string("Stem points to ") + (s.x_direction > 0 ? "right" : "left"),
             "Water specific gravity is: " + printed("%7.4f   ", s.water_specific_gravity),
             s.mouse ? "Mouse is present" : "Mouse is absent",
             "Mouse speed factor " + printed("%5.3f", s.mouse_speed),
             ""}};
}

void conf_plotter_printer() {
    // The dialog edits copies; settings changes only after OK.
    std::string text_device = settings.text_device;
    std::string port = settings.output_port;
    int16_t device = int16_t(std::clamp(settings.output_device - 10, 0, OUTPUT_DEVICE_COUNT - 1));
    const DialogField fields[] = {text_field(text_device), text_field(port), option_field(device)};
    if (ui_dialog(plotter_printer_dialog(), fields) != 1) return;
    // A blank entry keeps the old name instead of storing an empty one. Any other entry is stored
    // trimmed.
    if (!is_blank(text_device)) settings.text_device = trimmed(text_device);
    if (!is_blank(port)) settings.output_port = trimmed(port);
    // Stored back in the same 10 + index form the dialog was filled from.
    settings.output_device = int16_t(10 + clamp_option(device, OUTPUT_DEVICE_COUNT));
}

void conf_font_size() {
    int16_t size = settings.font_size;
    const DialogField fields[] = {integer_field(size)};
    if (ui_dialog(font_size_dialog(), fields) != 1) return;
    // Zero or a negative size is refused with a message, and the old size stays.
    if (size < 1) {
        ui_message(VALUE_OUT_OF_RANGE);
        return;
    }
    settings.font_size = size;
}

void conf_file_directory() {
    std::string name = settings.hull_directory;
    const DialogField fields[] = {text_field(name)};
    if (ui_dialog(file_directory_dialog(), fields) != 1) return;
    // An empty name skips every check below and is stored as it is.
    name = trimmed(name);
    // The error_code overloads keep filesystem failures from throwing. A failed status lookup
    // counts as not existing, so it leads to the create question.
    std::error_code ec;
    if (!name.empty()) {
        const auto status = std::filesystem::status(name, ec);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
            ui_message(NOT_A_DIRECTORY);
            return;
        }
        if (!std::filesystem::exists(status)) {
            if (ui_dialog(create_directory_question()) != 1) return;
            // create_directories gives false when it created nothing. Either false or an error
            // gives the message, and the old directory stays.
            if (!std::filesystem::create_directories(name, ec) || ec) {
                ui_message(CANNOT_CREATE_DIRECTORY);
                return;
            }
        }
    }
    settings.hull_directory = name;
}

void conf_units() {
    const int16_t before = settings.units;
    // The option field targets settings.units directly, and the dialog's result is not checked.
    // Whatever value the dialog leaves there is then clamped to the four unit pairs.
    const DialogField fields[] = {option_field(settings.units)};
    ui_dialog(units_dialog(), fields);
    settings.units = int16_t(clamp_option(settings.units, 4));
    mark_stored_setting_change(before, settings.units);
    // Warns only when the units really changed and the design has lines, since the design's
    // numbers are not converted.
    if (settings.units != before && hull.line_count > 0) ui_message(UNITS_ONLY_RENAMED);
}

void conf_water_density() {
    float gravity = settings.water_specific_gravity;
    // Any answer other than 1 from the prompt leaves the gravity unchanged.
    if (prompt_real(1, 8, gravity) != 1) return;
    // Refuses zero, negatives, infinities and NaN before anything is stored.
    if (!std::isfinite(gravity) || !(gravity > 0.0f)) {
        ui_message(VALUE_OUT_OF_RANGE);
        return;
    }
    settings.water_specific_gravity = gravity;
    // Called only after the new gravity is stored.
    update_water_density();
}

void conf_x_direction() {
    // x_direction is kept as +1 or -1. Positive maps to option 1, "stem to Right", anything else
    // to option 0, and the choice maps back the same way.
    int16_t choice = settings.x_direction > 0 ? 1 : 0;
    const DialogField fields[] = {option_field(choice)};
    if (ui_dialog(x_direction_dialog(), fields) != 1) return;
    settings.x_direction = clamp_option(choice, 2) == 1 ? 1.0f : -1.0f;
}

void conf_z_direction() {
    // Negative z_sign is option 0, "Upwards positive", which matches the listing's "upwards" for
    // z_sign < 0.
    int16_t choice = settings.z_sign < 0 ? 0 : 1;
    const DialogField fields[] = {option_field(choice)};
    if (ui_dialog(z_direction_dialog(), fields) != 1) return;
    settings.z_sign = clamp_option(choice, 2) == 1 ? 1.0f : -1.0f;
}

void conf_colours() {
    std::array<int16_t, 10> colours;
    std::vector<DialogField> fields;
    for (std::size_t k = 0; k < colours.size(); ++k) {
        // Fields map to palette entries through COLOUR_ROLES, so the dialog's ninth field edits
        // entry 11 and entries 8 to 10 are not shown.
        colours[k] = settings.colours[std::size_t(COLOUR_ROLES[k].entry)];
        fields.push_back(integer_field(colours[k]));
    }
    if (ui_dialog(colours_dialog(), fields) != 1) return;
    // All ten values are checked before any is stored, so one value outside 0..63 stores none of
    // them.
    for (int16_t c : colours)
        if (c < 0 || c > 63) {
            ui_message(VALUE_OUT_OF_RANGE);
            return;
        }
    for (std::size_t k = 0; k < colours.size(); ++k) settings.colours[std::size_t(COLOUR_ROLES[k].entry)] = colours[k];
    // Set only when new colours were stored.
    settings.palette_update_pending = true;
}

void conf_graphics_mode() {
    int16_t mode = settings.graphics_mode;
    const DialogField fields[] = {option_field(mode)};
    if (ui_dialog(graphics_mode_dialog(), fields) != 1) return;
    settings.graphics_mode = int16_t(clamp_option(mode, 10));
    request_restart();
}

void conf_mouse() { ui_pull_down(mouse_menu()); }

void conf_mouse_switch() {
    // Any nonzero value counts as on, and the switch always leaves 0 or 1.
    settings.mouse = settings.mouse ? 0 : 1;
    if (command_ui.apply_mouse_settings) command_ui.apply_mouse_settings();
    // Escape pushed into the key queue is the next key the open Mouse sub-menu reads.
    push_key(KEY_ESCAPE);  // closes the sub-menu
}

void conf_mouse_motion() {
    float speed = settings.mouse_speed;
    const DialogField fields[] = {real_field(speed)};
    if (ui_dialog(mouse_speed_dialog(), fields) != 1) return;
    // The file keeps three decimals: a smaller factor would read back as zero.
    if (!std::isfinite(speed) || !(speed >= 0.001f)) {
        ui_message(VALUE_OUT_OF_RANGE);
        return;
    }
    settings.mouse_speed = speed;
    // The mouse hook is called only when the shell has set it.
    if (command_ui.apply_mouse_settings) command_ui.apply_mouse_settings();
}

void conf_extra_points() { ui_pull_down(extra_points_menu()); }

void conf_line_detail() {
    int16_t points = settings.points_between_sections;
    const DialogField fields[] = {integer_field(points)};
    if (ui_dialog(line_detail_dialog(), fields) != 1) return;
    // A value outside 0..7 is dropped without a message.
    if (points < 0 || points > 7) return;
    // Compared before the assignment, so the design is marked only on a real change.
    mark_stored_setting_change(settings.points_between_sections, points);
    settings.points_between_sections = points;
}

void conf_section_detail() {
    int16_t points = settings.points_between_lines;
    const DialogField fields[] = {integer_field(points)};
    if (ui_dialog(section_detail_dialog(), fields) != 1) return;
    // Clamped, not refused: 55 is stored as 40 and -3 as 0.
    settings.points_between_lines = std::clamp<int16_t>(points, 0, 40);
    // The hull is refreshed only when allocate_hull_arrays returns true.
    if (allocate_hull_arrays(hull.total_line_count)) refresh_hull();
}

// A dialog with no fields is a question box, and its answer is ignored here.
void conf_list_configuration() { ui_dialog(configuration_listing()); }

void conf_write_configuration() {
    // Nothing is written unless read_only_agreed returns true for the configuration path.
    if (!read_only_agreed(configuration_path)) return;
    const ConfigWriteResult result = write_configuration(configuration_path, ReadOnlyTarget::write_over);
    // Only a failure is reported, with the writer's own message.
    if (!result.ok) ui_message(result.message);
}

void conf_read_configuration() {
    // Taken before reading, so the changes the file makes can be detected afterwards.
    const int16_t units = settings.units, points = settings.points_between_sections;
    const float density = water_density();
    read_configuration(configuration_path);
    mark_stored_setting_change(units, settings.units);
    mark_stored_setting_change(points, settings.points_between_sections);
    // In water of another density the hull floats its mass at another waterline; with the same
    // water a waterline the user put by hand stays.
    if (water_density() != density) float_at_stored_loading();
    // A restart is requested after every read, whether or not any setting changed.
    request_restart();
}
