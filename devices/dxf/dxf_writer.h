// The DXF writer: POLYLINE, VERTEX, SEQEND and INSERT records of the ENTITIES section, on layers
// named by letter and number, and the whole file around them (HEADER, TABLES, BLOCKS).
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

// The writer's state for one output run (program-wide).
struct DxfWriter {
    // Entities finished so far, in file order.
    std::string entities;
    // The open POLYLINE: its header and vertices wait here until it is closed, so that a run of
    // fewer than two vertices leaves nothing in the file.
    std::string pending;
    std::string layer;
    int vertex_count = 0;
    bool polyline_open = false;
    float x_origin = 0.0f, y_origin = 0.0f, z_origin = 0.0f;
    int16_t layer_naming = 1;  // 0 a letter and a number, 1 a number only
    int16_t layer_limit = 1;   // distinct layer numbers used with number naming
    int16_t dimension = 0;     // 0 2-d output, 1 3-d output
    // Every layer and block the entities use, for the tables and the blocks section.
    std::set<std::string> layers;
    std::set<std::string> blocks;
    // The extent of what was written (X, Y, Z), for the header.
    std::array<double, 3> low{1e30, 1e30, 1e30}, high{-1e30, -1e30, -1e30};
    // The letter, number and code that a pen-up opens the next polyline with.
    char next_letter = 'L';
    int next_number = 0;
    int next_flag = 1;
};

extern DxfWriter dxf_writer;

// Empties the writer for a new run; the naming, limit, dimension and origins stay.
void dxf_reset();

// Layer name of a letter and number under the current naming: "S12", or with number naming
// (number mod limit) + 1.
std::string dxf_layer_name(char letter, int number);

// Opens a POLYLINE on a new layer; ignored while one is open.
void dxf_begin_polyline(char letter, int number, int flag);
// Closes the current POLYLINE: it enters the file with a SEQEND when it has two vertices or more,
// and is dropped otherwise.
void dxf_end_polyline();
void dxf_vertex_2d(float a, float b);
// A body-plan vertex: X = x origin + a, so that the body plan reads as on the screen.
void dxf_vertex_across(float a, float b);
void dxf_vertex_3d(float x, float y, float z);
// An INSERT of a named block at (a, b), on the current layer; it stands outside any polyline.
void dxf_insert(const std::string& block, float a, float b);
// Closes any open polyline and names the layer of the inserts that follow.
void dxf_set_insert_layer(char letter, int number);

// While a DXF run draws: codes 4 to 7 write vertices, and a pen-up closes the current polyline
// and opens the next on the layer named by dxf_next_layer (which closes the current one too).
void dxf_attach();
void dxf_detach();
void dxf_next_layer(char letter, int number, int flag);

// The whole file: HEADER, TABLES (line type, layers, text style), BLOCKS (one per inserted block),
// ENTITIES and EOF. An open polyline is closed first.
std::string dxf_document();

// The blocks this writer can insert, with their definitions.
inline constexpr const char* STATION_BLOCK = "STATION";
