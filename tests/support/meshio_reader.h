// An independent mesh reader for the tests: meshio (python3-meshio) loads an STL or OBJ file, and
// numpy welds its points by position and counts its edges and volume as a mesh tool would.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct ReadMesh {
    bool read = false;  // false: the reader did not run or could not load the file
    long triangles = 0, vertices = 0;
    long open_edges = 0, overshared_edges = 0, same_way_edges = 0;
    double volume = 0.0;  // signed, positive when the triangles face out
    double z_min = 0.0, z_max = 0.0;
};

inline bool meshio_available() {
    static const bool available = std::system("/usr/bin/python3 -c 'import meshio' > /dev/null 2>&1") == 0;
    return available;
}

inline ReadMesh read_mesh_file(const std::filesystem::path& file) {
    const std::filesystem::path script = file.string() + ".py", listing = file.string() + ".list";
    // The script joins all triangle cells and welds points with exactly equal coordinates through
    // np.unique, then remaps the faces to the welded indices. It then counts each directed edge.
    // An undirected edge used once is open, and one used more than twice is overshared. A directed
    // edge used more than once is same_way, meaning two triangles run along it in the same
    // direction. Volume is the sum of a·(b×c)/6 over the faces.
    std::ofstream(script) << R"(
import sys, collections
import numpy as np, meshio
m = meshio.read(sys.argv[1])
faces = np.concatenate([c.data for c in m.cells if c.type == 'triangle'])
points, inverse = np.unique(np.asarray(m.points, dtype=float), axis=0, return_inverse=True)
faces = inverse.reshape(-1)[faces]
directed = collections.Counter()
for a, b, c in faces.tolist():
    for e in ((a, b), (b, c), (c, a)):
        directed[e] += 1
undirected = collections.Counter()
same_way = 0
for (a, b), n in directed.items():
    undirected[(min(a, b), max(a, b))] += n
    if n > 1:
        same_way += 1
p = points[faces]
volume = np.einsum('ij,ij->i', p[:, 0], np.cross(p[:, 1], p[:, 2])).sum() / 6.0
with open(sys.argv[2], 'w') as out:
    out.write('triangles %d\nvertices %d\n' % (len(faces), len(points)))
    out.write('open %d\n' % sum(1 for n in undirected.values() if n == 1))
    out.write('overshared %d\n' % sum(1 for n in undirected.values() if n > 2))
    out.write('same_way %d\n' % same_way)
    out.write('volume %.12g\nz_min %.9g\nz_max %.9g\n' % (volume, points[:, 2].min(), points[:, 2].max()))
)";
    ReadMesh r;
    const std::string command =
        "/usr/bin/python3 " + script.string() + " " + file.string() + " " + listing.string() + " 2>/dev/null";
    const bool ran = std::system(command.c_str()) == 0;
    std::ifstream in(listing);
    // Reading depends on ran, so a listing left from an earlier run is not read after a failed
    // one.
    for (std::string line; ran && std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        // read becomes true only when a triangle count parses; the other keys fill in without
        // touching it.
        if (key == "triangles") r.read = bool(words >> r.triangles);
        else if (key == "vertices") words >> r.vertices;
        else if (key == "open") words >> r.open_edges;
        else if (key == "overshared") words >> r.overshared_edges;
        else if (key == "same_way") words >> r.same_way_edges;
        else if (key == "volume") words >> r.volume;
        else if (key == "z_min") words >> r.z_min;
        else if (key == "z_max") words >> r.z_max;
    }
    // Both temporary files are removed whether or not the script succeeded.
    std::filesystem::remove(script);
    std::filesystem::remove(listing);
    return r;
}
