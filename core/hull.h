// The hull design in memory: lines, sections, stem, transom and tanks, with their limits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/far_memory.h"

constexpr int MAX_SECTIONS = 60;
constexpr int SECTION_SLOTS = 65;
constexpr int MAX_LINES = 32;
constexpr int SPARE_ROWS = 3;
// Line rows the per-line tables hold: every line and the spare rows behind them (scratch lines).
constexpr int MAX_LINE_ROWS = MAX_LINES + SPARE_ROWS;
constexpr int SCRATCH_SLOT = 61;
constexpr int START_CONDITION_SLOT = 62;
constexpr int END_CONDITION_SLOT = 63;
constexpr int RESECTION_SLOT = 64;
constexpr int MAX_TANKS = 20;
// Re-sectioning may fill slot 60 as well, so a design can hold one section more than New section allows.
constexpr int MAX_STORED_SECTIONS = MAX_SECTIONS + 1;
constexpr int IGNORE_FLAGS = 62;

// One of the four line arrays: (rows) x SECTION_SLOTS singles in a registry block,
// indexed array[line][slot]. All four always have the same number of rows.
struct LineArray {
    FarBlock block;
    float* operator[](int line) { return static_cast<float*>(block.data) + line * SECTION_SLOTS; }
    const float* operator[](int line) const {
        return static_cast<const float*>(block.data) + line * SECTION_SLOTS;
    }
};

struct TankRecord {
    int16_t side = 1;  // 0 port (the mirrored side), otherwise starboard
    int16_t kind = 2;  // 0 open to the sea, 1 fixed volume, 2 percentage volume
    float fill = 100.0f;
    float specific_gravity = 1.0f;
    float level = 0.0f;     // found by the last tank statics; not stored
    float capacity = 0.0f;  // volume when full; not stored
};

struct TankTable {
    int16_t count = 0;
    // Tank t owns line rows first_line[t] .. first_line[t+1]-1; first_line[0] is the hull's line_count.
    std::array<int16_t, MAX_TANKS + 1> first_line{};
    std::array<TankRecord, MAX_TANKS> records{};
};

struct Hull {
    int16_t line_count = 0;
    int16_t total_line_count = 0;
    int16_t section_count = 0;

    LineArray y_offset, z_offset, y_control, z_control;
    int16_t array_rows = 0;  // rows the four arrays hold now (the n they were sized for + SPARE_ROWS)

    std::array<float, SECTION_SLOTS> section_x{};
    std::array<int16_t, MAX_LINE_ROWS> first_section{};
    std::array<int16_t, MAX_LINE_ROWS> last_section{};
    std::array<float, MAX_LINE_ROWS> stem_radius{};
    // How far out from the stem half-breadth a row's section-0 point lies: 0 for every line, as
    // the lines meet the stem; a stringer strip's edge row stands off it while the strip is built.
    std::array<float, MAX_LINE_ROWS> stem_standoff{};
    std::array<float, SECTION_SLOTS> waterline_offset{};
    std::array<int16_t, IGNORE_FLAGS> ignore_section{};

    int16_t stem_line = 0;

    float transom_height = 0.0f;
    float transom_angle = 0.0f;
    float transom_radius = 0.0f;
    int16_t transom_active = 0;
    float transom_sin = 0.0f, transom_cos = 1.0f;
    float transom_keel_z = 0.0f;
    float transom_plane_offset = 0.0f;
    // The transom outline: three arrays of girth_point_count singles laid out in one block.
    FarBlock transom_curve_block;
    float* transom_curve_x = nullptr;
    float* transom_curve_y = nullptr;
    float* transom_curve_z = nullptr;
    int girth_point_count = 0;

    TankTable tanks;

    std::string hull_name = "(undef)";
    std::string hull_path;  // the file the design was read from or last saved to; empty for none
    int16_t design_changed = 0;
};

extern Hull hull;

// Registers the five permanent blocks (the four line arrays and the transom curve), one byte each.
// Called once at start-up, before any other block is registered.
void create_hull_arrays();
// Resizes the four line arrays for n lines and the transom-curve block for points_between_lines;
// 1 on success. On failure the arrays keep their old blocks and their common shape.
int allocate_hull_arrays(int n);
// Raises total_line_count to line_count, sizes the arrays for it; 0 when it fails or exceeds MAX_LINES.
int ensure_hull_capacity();
// The distance from the first section to the last (0 without sections).
float section_span();
// What a design just read or made starts with: the first perspective eye for its length (unless
// the user placed the eye) and nothing to undo.
void start_design_afresh();
// girth_point_count for n lines at the current points_between_lines.
int girth_points_for(int n);

// Forgets the plate rulings, clears ignore_section, selects every section for viewing, "ALL".
void reset_section_selection();

// Empties the design (no lines, no sections) but keeps the permanent blocks.
void clear_design();
// Frees everything and returns the hull, the registry and its neighbours to their start-up state.
void reset_hull_for_tests();
