// STL and OBJ writers: z turned up, triangles turned to keep facing out, the normals of STL worked
// out from the corners.
#include "mesh/mesh_files.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/safe_write.h"

namespace {

using Corners = std::array<MeshPoint, 3>;

// Only z is negated, which mirrors the hull; a mirror reverses every triangle's turn, so the
// writers below swap two corners to keep the triangles facing out.
MeshPoint z_up(const MeshPoint& p) { return {p.x, p.y, -p.z}; }

// The triangle's corners in the files' frame and turn.
Corners file_corners(const TriangleMesh& mesh, const std::array<int, 3>& t) {
    // Corners go out as t[0], t[2], t[1]: swapping the last two undoes the reversal that z_up
    // causes, and the normal below is then taken from this order.
    return {z_up(mesh.vertices[std::size_t(t[0])]), z_up(mesh.vertices[std::size_t(t[2])]),
            z_up(mesh.vertices[std::size_t(t[1])])};
}

// The normal is (c1 − c0) × (c2 − c0) scaled to unit length. A triangle with collinear corners
// gets zero, and the negated test also catches a NaN length.
MeshPoint unit_normal(const Corners& c) {
    const double ux = c[1].x - c[0].x, uy = c[1].y - c[0].y, uz = c[1].z - c[0].z;
    const double vx = c[2].x - c[0].x, vy = c[2].y - c[0].y, vz = c[2].z - c[0].z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0.0)) return {0.0f, 0.0f, 0.0f};
    return {float(nx / length), float(ny / length), float(nz / length)};
}

void append_float(std::string& out, float v) {
    // STL is little-endian, as every machine this program builds for is.
    char bytes[4];
    std::memcpy(bytes, &v, 4);
    out.append(bytes, 4);
}

void append_uint32(std::string& out, uint32_t v) {
    // Writes the least significant byte first, so the count is little-endian on any host.
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void append_line(std::string& out, const char* format, double a, double b, double c) {
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    out += line;
}

// Names go into one line of a header; anything that would break it is left out.
std::string plain_name(const std::string& name) {
    std::string plain;
    for (char c : name)
        if (c > ' ' && c < 127) plain += c;
    return plain.empty() ? "hull" : plain;
}

}  // namespace

std::string stl_binary_text(const TriangleMesh& mesh, const std::string& name) {
    std::string out = ("navilune hull " + plain_name(name)).substr(0, 80);
    // A header must not begin with "solid", or readers take the file for ASCII.
    out.resize(80, ' ');
    append_uint32(out, uint32_t(mesh.triangles.size()));
    // Each record is 50 bytes: twelve 4-byte floats (the normal and three corners) and a 2-byte
    // attribute field.
    out.reserve(out.size() + mesh.triangles.size() * 50);
    for (const auto& t : mesh.triangles) {
        const Corners c = file_corners(mesh, t);
        const MeshPoint n = unit_normal(c);
        for (float v : {n.x, n.y, n.z}) append_float(out, v);
        for (const MeshPoint& p : c)
            for (float v : {p.x, p.y, p.z}) append_float(out, v);
        // The attribute field is written as zero.
        out.append(2, '\0');
    }
    return out;
}

std::string stl_ascii_text(const TriangleMesh& mesh, const std::string& name) {
    const std::string solid = plain_name(name);
    std::string out = "solid " + solid + "\n";
    for (const auto& t : mesh.triangles) {
        const Corners c = file_corners(mesh, t);
        const MeshPoint n = unit_normal(c);
        append_line(out, "  facet normal %.7g %.7g %.7g\n    outer loop\n", n.x, n.y, n.z);
        // Nine significant digits are enough for a float to read back exactly.
        for (const MeshPoint& p : c) append_line(out, "      vertex %.9g %.9g %.9g\n", p.x, p.y, p.z);
        out += "    endloop\n  endfacet\n";
    }
    return out + "endsolid " + solid + "\n";
}

std::string obj_text(const TriangleMesh& mesh, const std::string& name) {
    std::string out = "# navilune hull surface\no " + plain_name(name) + "\n";
    for (const MeshPoint& p : mesh.vertices) {
        const MeshPoint q = z_up(p);
        append_line(out, "v %.9g %.9g %.9g\n", q.x, q.y, q.z);
    }
    for (const auto& t : mesh.triangles)
        out += "f " + std::to_string(t[0] + 1) + " " + std::to_string(t[2] + 1) + " " + std::to_string(t[1] + 1) + "\n";
    return out;
}

bool write_mesh_file(const std::filesystem::path& path, const TriangleMesh& mesh, MeshFormat format,
                     const std::string& name) {
    std::string text;
    switch (format) {
    case MeshFormat::stl_binary: text = stl_binary_text(mesh, name); break;
    case MeshFormat::stl_ascii: text = stl_ascii_text(mesh, name); break;
    case MeshFormat::obj: text = obj_text(mesh, name); break;
    }
    // True only when write_file_safely reports ok; the whole text is built in memory first.
    return write_file_safely(path, text) == SafeWriteResult::ok;
}
