// The DXF file around the entities: HEADER with the extents, TABLES declaring the line type, every
// layer used and the text style, BLOCKS defining every inserted block, then ENTITIES and EOF.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "devices/dxf/dxf_writer.h"

namespace {

void put(std::string& out, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n > 0) out.append(buffer, std::size_t(n < int(sizeof buffer) ? n : int(sizeof buffer) - 1));
}

void point(std::string& out, const char* name, double x, double y, double z) {
    put(out, "  9\n%s\n 10\n%.4f\n 20\n%.4f\n 30\n%.4f\n", name, x, y, z);
}

void header(std::string& out) {
    const DxfWriter& w = dxf_writer;
    const bool empty = w.low[0] > w.high[0];
    put(out, "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n");
    point(out, "$INSBASE", 0.0, 0.0, 0.0);
    point(out, "$EXTMIN", empty ? 0.0 : w.low[0], empty ? 0.0 : w.low[1], empty ? 0.0 : w.low[2]);
    point(out, "$EXTMAX", empty ? 0.0 : w.high[0], empty ? 0.0 : w.high[1], empty ? 0.0 : w.high[2]);
    put(out, "  0\nENDSEC\n");
}

// The drawing colour of a layer: by its letter with label naming (the colours of the screen's
// roles as near as the standard colour numbers go), by its number otherwise.
int layer_colour(const std::string& name) {
    if (name.empty()) return 7;
    switch (name[0]) {
    case 'L': return 5;  // lines
    case 'S': return 3;  // sections
    case 'T': return 3;  // transom
    case 'F': return 8;  // frame outlines
    case 'W': return 4;  // waterlines
    case 'B': return 1;  // buttocks
    case 'D': return 6;  // diagonals
    case 'G': return 6;  // stringers
    case 'K': return 7;  // station marks
    default: break;
    }
    const int n = std::atoi(name.c_str());
    return n > 0 ? 1 + (n - 1) % 7 : 7;
}

void tables(std::string& out) {
    const DxfWriter& w = dxf_writer;
    put(out, "  0\nSECTION\n  2\nTABLES\n");
    put(out, "  0\nTABLE\n  2\nLTYPE\n 70\n     1\n");
    put(out, "  0\nLTYPE\n  2\nCONTINUOUS\n 70\n     0\n  3\nSolid line\n 72\n    65\n 73\n     0\n 40\n0.0\n");
    put(out, "  0\nENDTAB\n");
    std::set<std::string> layers = w.layers;
    layers.insert("0");
    put(out, "  0\nTABLE\n  2\nLAYER\n 70\n%6d\n", int(layers.size()));
    for (const std::string& name : layers)
        put(out, "  0\nLAYER\n  2\n%s\n 70\n     0\n 62\n%6d\n  6\nCONTINUOUS\n", name.c_str(), layer_colour(name));
    put(out, "  0\nENDTAB\n");
    put(out, "  0\nTABLE\n  2\nSTYLE\n 70\n     1\n");
    put(out, "  0\nSTYLE\n  2\nSTANDARD\n 70\n     0\n 40\n0.0\n 41\n1.0\n 50\n0.0\n 71\n     0\n 42\n0.2\n"
             "  3\ntxt\n  4\n\n");
    put(out, "  0\nENDTAB\n  0\nENDSEC\n");
}

// The station mark: a short upright tick with a foot, its base at the insertion point.
void station_block(std::string& out) {
    put(out, "  0\nLINE\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.0\n 21\n0.25\n 31\n0.0\n");
    put(out, "  0\nLINE\n  8\n0\n 10\n-0.05\n 20\n0.0\n 30\n0.0\n 11\n0.05\n 21\n0.0\n 31\n0.0\n");
}

// Every block inserted is defined; one this writer has no drawing for is defined empty, so that
// the file still opens.
void blocks(std::string& out) {
    put(out, "  0\nSECTION\n  2\nBLOCKS\n");
    for (const std::string& name : dxf_writer.blocks) {
        put(out, "  0\nBLOCK\n  8\n0\n  2\n%s\n 70\n     0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\n%s\n", name.c_str(),
            name.c_str());
        if (name == STATION_BLOCK) station_block(out);
        put(out, "  0\nENDBLK\n  8\n0\n");
    }
    put(out, "  0\nENDSEC\n");
}

}  // namespace

std::string dxf_document() {
    dxf_end_polyline();
    std::string out;
    header(out);
    tables(out);
    blocks(out);
    put(out, "  0\nSECTION\n  2\nENTITIES\n");
    out += dxf_writer.entities;
    put(out, "  0\nENDSEC\n  0\nEOF\n");
    return out;
}
