// The mesh as STL (binary or ASCII) and Wavefront OBJ files, in the usual frame of those tools:
// z up, so the hull's depths are negated and each triangle's turn reversed to keep it facing out.
#pragma once

#include <filesystem>
#include <string>

#include "mesh/triangle_mesh.h"

enum class MeshFormat { stl_binary, stl_ascii, obj };

std::string stl_binary_text(const TriangleMesh& mesh, const std::string& name);
std::string stl_ascii_text(const TriangleMesh& mesh, const std::string& name);
std::string obj_text(const TriangleMesh& mesh, const std::string& name);

// Writes the file through a temporary beside it; false when it could not be written, the old
// file then left as it was.
bool write_mesh_file(const std::filesystem::path& path, const TriangleMesh& mesh, MeshFormat format,
                     const std::string& name);
