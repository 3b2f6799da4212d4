// An independent DXF reader for the tests: ezdxf (python3-ezdxf) loads a file and lists its
// polylines by layer, with the count of the audit's errors.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct DxfPoint {
    double x, y, z;
};

struct DxfPolylines {
    // Stays -1 when the script exits with an error or the listing has no ERRORS line, so a test
    // can tell a reader that never ran from a file with no audit errors.
    int errors = -1;  // -1: the reader did not run
    std::map<std::string, std::vector<std::vector<DxfPoint>>> by_layer;
};

inline bool ezdxf_available() {
    // The static local runs the import probe once per process; later calls return the cached
    // answer.
    static const bool available = std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") == 0;
    return available;
}

inline DxfPolylines read_dxf_polylines(const std::filesystem::path& file) {
    // The script and its listing are written beside the DXF file, at its path with ".py" and
    // ".list" appended.
    const std::filesystem::path script = file.string() + ".py", listing = file.string() + ".list";
    // The script writes one ERRORS line, then for each POLYLINE a "P <layer>" line followed by one
    // "V x y z" line per vertex, at six decimals.
    std::ofstream(script) << R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
out = open(sys.argv[2], 'w')
out.write('ERRORS %d\n' % len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() == 'POLYLINE':
        out.write('P %s\n' % e.dxf.layer)
        for v in e.vertices:
            x, y, z = v.dxf.location
            out.write('V %.6f %.6f %.6f\n' % (x, y, z))
)";
    DxfPolylines r;
    const std::string command = "/usr/bin/python3 " + script.string() + " " + file.string() + " " + listing.string();
    // A non-zero exit returns r untouched: errors -1 and no layers.
    if (std::system(command.c_str()) != 0) return r;
    std::ifstream in(listing);
    std::vector<DxfPoint>* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        if (tag == "ERRORS") {
            words >> r.errors;
        } else if (tag == "P") {
            std::string layer;
            words >> layer;
            // Each P line starts a new empty polyline under its layer, and V lines fill it. V
            // lines before any P are dropped, because current is still null.
            current = &r.by_layer[layer].emplace_back();
        } else if (tag == "V" && current) {
            DxfPoint p{};
            words >> p.x >> p.y >> p.z;
            current->push_back(p);
        }
    }
    return r;
}
