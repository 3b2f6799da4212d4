// Conf menu commands: each group of settings in its dialog, the listing, writing and reading.
#pragma once

#include <string>

#include "ui/dialog_definition.h"

// Shown when a dialog's value is refused (a divisor of zero, an index past its table).
inline constexpr const char* VALUE_OUT_OF_RANGE = "VALUE OUT OF RANGE";
inline constexpr const char* NOT_A_DIRECTORY = "This is not a directory. Please select another";
inline constexpr const char* CANNOT_CREATE_DIRECTORY = "Can not create directory";
// Conf > Units with a design loaded: the numbers are not converted.
inline constexpr const char* UNITS_ONLY_RENAMED =
    "Only the unit names change:\nthe design's numbers stay.\nEdit > Units conversion\nconverts them.";
// Scale factors: the page at the chosen scale is narrower than the view.
inline constexpr const char* VIEW_OVERFLOWS_PAGE = "BEWARE: the view will\n  overflow the page!";

// The Plotter/printer dialog's devices; output device = 10 + the option's index. The PDF and SVG
// files follow the DXF file.
inline constexpr int OUTPUT_DEVICE_COUNT = 14;
inline constexpr const char* OUTPUT_DEVICE_OPTIONS[OUTPUT_DEVICE_COUNT] = {
    "&NONE", "&Epson 80 dpi", "epson l&Q series 180 dpi", "&IBM graphics", "&Hewlett-Packard", "&Tektronix 4010",
    "&Bidirectional Tektronix", "&ReGIS", "&Postscript", "&Laserjet 150 dpi", "laserjet &300 dpi", "&DXF file",
    "pd&F file", "&SVG file"};
inline constexpr const char* GRAPHICS_MODE_OPTIONS[10] = {
    "&Automatic detection      ", "&CGA        2 col/200 line", "&Hercules   2 col/348 line",
    "EGA m&Ono   2 col/350 line", "&MCGA       2 col/480 line", "&Low EGA   16 col/200 line",
    "&EGA       16 col/350 line", "&VGA       16 col/480 line", "&200 line/256 col VGA", "&480 line/256 col VGA"};
// The configurable colours: dialog label and palette entry.
struct ColourRole {
    const char* label;
    int entry;
};
inline constexpr ColourRole COLOUR_ROLES[10] = {
    {"b&Ackground", 0}, {"&Text", 1},      {"s&Ections", 2}, {"&Lines", 3},           {"&Waterlines", 4},
    {"&Buttocks", 5},   {"&Diagonals", 6}, {"&Menu bar", 7}, {"b&Orders/cursor", 11}, {"text &Highlight", 12}};

// The dialogs, as the commands show them.
const DialogBox& plotter_printer_dialog();
const DialogBox& scale_factors_dialog();
const DialogBox& font_size_dialog();
const DialogBox& file_directory_dialog();
const DialogBox& units_dialog();
const DialogBox& x_direction_dialog();
const DialogBox& z_direction_dialog();
const DialogBox& colours_dialog();
const DialogBox& graphics_mode_dialog();
const DialogBox& mouse_speed_dialog();
const DialogBox& line_detail_dialog();
const DialogBox& section_detail_dialog();
const DialogBox& create_directory_question();
// The List configuration dialog, filled with the settings as they are.
DialogBox configuration_listing();

void conf_plotter_printer();
// Shows the current view's scale (true size over page size) with the page width and stretch
// factors; on OK stores them and sets the window width a hard copy of the view uses.
void conf_scale_factors();
void conf_font_size();
void conf_file_directory();
void conf_units();
void conf_water_density();
void conf_x_direction();
void conf_z_direction();
void conf_colours();
void conf_graphics_mode();
void conf_mouse();         // opens the Mouse sub-menu
void conf_mouse_switch();  // Enable or Disable
void conf_mouse_motion();
void conf_extra_points();  // opens the Extra drawing points sub-menu
void conf_line_detail();     // points between sections
void conf_section_detail();  // points between lines
void conf_list_configuration();
void conf_write_configuration();
void conf_read_configuration();
