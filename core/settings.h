// The user's working environment: devices, units, directories, display directions, plotting density.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int MAX_RUN_PROGRAMS = 8;
constexpr int RUN_NAME_LENGTH = 16;
constexpr int RUN_COMMAND_LENGTH = 127;

struct RunProgram {
    std::string name;     // up to 16 characters
    std::string command;  // up to 127 characters
    int16_t add_hull_file = 0;
    int16_t reopen = 0;
};

struct Settings {
    int16_t output_device = 10;  // 10 none; 11..23 the printer, plotter and file devices
    std::string output_port = "PRN";
    std::string text_device;
    int16_t graphics_mode = 0;
    int16_t units = 1;  // 0 m and kg, 1 m and tonnes, 2 ft and lb, 3 ft and tons
    std::string hull_directory;
    float z_sign = 1.0f;
    float x_direction = 1.0f;
    float water_specific_gravity = 1.025f;
    std::array<float, 4> water_density{1025.0f, 1.025f, 64.0625f, 0.0285991f};
    int16_t mouse = 1;  // on from the start: in a window the mouse works at once
    float mouse_speed = 1.0f;
    int16_t points_between_sections = 0;  // 0..7, also stored with the hull
    int16_t points_between_lines = 9;     // 0..40
    std::array<int16_t, 13> colours{0, 63, 36, 5, 18, 40, 62, 7, 56, 7, 63, 27, 27};
    float page_width = 210.0f;
    int16_t page_unit = 0;
    float x_stretch = 1.0f, y_stretch = 1.0f;
    int16_t font_size = 12;
    std::vector<RunProgram> run_programs;
    // Screen width minus the right edge of the drawing area, in pixels; kept in the configuration
    // file, and replaced whenever the screen mode is set up.
    int16_t drawing_right_margin = 0;
    // Set when the colours have changed and the palette must be applied before the next command.
    bool palette_update_pending = false;
};

extern Settings settings;

// Unit names by `units`: lengths and masses.
inline constexpr const char* LENGTH_UNIT_NAMES[4] = {"m", "m", "ft", "ft"};
inline constexpr const char* MASS_UNIT_NAMES[4] = {"kg", "tonne", "lb", "ton"};

// Recomputes water_density from water_specific_gravity for the four unit systems.
void update_water_density();
void reset_settings();
