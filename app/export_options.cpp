// The batch export: options read, the hull read, the mesh built and written.
#include "app/export_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/one_line.h"
#include "mesh/hull_mesh.h"
#include "mesh/mesh_files.h"

namespace {

// A whole number within [low, high] or nothing.
bool whole_number(const char* text, int low, int high, int& out) {
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, out);
    // The parse must use every character and at least one: "12x" stops with rest at the x and an
    // empty text leaves rest at text, so both are refused; a number too large for int is reported
    // as an error, and one outside [low, high] fails the range test.
    return error == std::errc{} && rest == end && rest != text && out >= low && out <= high;
}

// Moves i onto the value, so the caller's loop goes on past it, and returns an empty string on
// success or else the message. The lower bound of 0 means the -1 default in ExportOptions comes
// only from leaving the option out.
std::string count_option(int argc, char** argv, int& i, int high, int& out) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return name + " needs a number";
    if (!whole_number(argv[++i], 0, high, out))
        return name + " takes a whole number from 0 to " + std::to_string(high) + ", not " + argv[i];
    return "";
}

bool known_format(const std::string& f) { return f == "stl" || f == "stl-ascii" || f == "obj"; }

// Every format other than obj and stl-ascii becomes binary STL; read_export_arguments has already
// refused unknown words, so only "stl" takes that branch.
MeshFormat mesh_format(const std::string& f) {
    if (f == "obj") return MeshFormat::obj;
    return f == "stl-ascii" ? MeshFormat::stl_ascii : MeshFormat::stl_binary;
}

// Whether two paths name one file: the same file when both exist (through links of either kind),
// otherwise the same place once spelt out in full.
bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // equivalent needs both files to exist, so an output that is not yet written falls through to
    // the comparison by full path.
    if (fs::exists(a, ec) && fs::exists(b, ec)) {
        const bool same = fs::equivalent(a, b, ec);
        return same && !ec;
    }
    // weakly_canonical resolves the part of the path that exists and appends the rest, so
    // out/../hull.hud and hull.hud compare equal; any error counts as two different files.
    const fs::path full_a = fs::weakly_canonical(a, ec);
    if (ec) return false;
    const fs::path full_b = fs::weakly_canonical(b, ec);
    return !ec && full_a == full_b;
}

int fail(const std::string& problem) {
    std::fprintf(stderr, "navilune: %s\n", problem.c_str());
    return 1;
}

// Starts at 1 to pass over the program name; --export is read wherever it stands among the
// arguments. A lone "-" is not an option and is taken as the hull file name.
std::string read_export_arguments(int argc, char** argv, ExportOptions& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string problem;
        if (a == "--export") {
            if (i + 2 >= argc) return "--export needs a format (stl, stl-ascii or obj) and a file";
            o.format = argv[++i];
            o.output = argv[++i];
            // Both words are consumed before the check, so the message quotes the format as it was
            // given.
            if (!known_format(o.format)) return "unknown export format " + o.format + " (stl, stl-ascii or obj)";
        } else if (a == "--girth-points") {
            problem = count_option(argc, argv, i, MAX_MESH_GIRTH_POINTS, o.girth_points);
        } else if (a == "--points-between-sections") {
            problem = count_option(argc, argv, i, MAX_MESH_POINTS_BETWEEN_SECTIONS, o.points_between_sections);
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a + " for --export";
        } else if (o.hull_file.empty()) {
            o.hull_file = a;
        } else {
            return "only one hull file can be given";
        }
        // The messages from count_option return here, after the branch that set them.
        if (!problem.empty()) return problem;
    }
    if (o.hull_file.empty()) return "--export needs a hull file";
    return "";
}

// The same-file check comes first, so a refused export reads nothing.
std::string make_export(const ExportOptions& o) {
    // The mesh would take the place of the design it is made from.
    if (same_file(o.output, o.hull_file)) return "the export file " + o.output + " is the hull file being read";
    create_hull_arrays();
    const HullFileResult read = load_hull_file(o.hull_file);
    if (!read.ok) return "cannot read the hull " + o.hull_file + ": " + read.message;
    // Only the counts that were given replace the drawing density; a count left at -1 keeps the
    // drawing's value.
    MeshDensity density = drawing_density();
    if (o.girth_points >= 0) density.girth_points = o.girth_points;
    if (o.points_between_sections >= 0) density.points_between_sections = o.points_between_sections;
    const TriangleMesh mesh = build_hull_mesh(density);
    // A mesh with no triangles is refused rather than written as an empty file.
    if (mesh.triangles.empty()) return "the hull " + o.hull_file + " has no surface to export";
    if (!write_mesh_file(o.output, mesh, mesh_format(o.format), hull.hull_name)) return "cannot write " + o.output;
    return "";
}

}  // namespace

// Any argument equal to --export selects the batch export, whatever comes before it.
bool asks_for_export(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export") == 0) return true;
    return false;
}

// What the user is told quotes paths and arguments, which may hold line ends.
std::string parse_export_options(int argc, char** argv, ExportOptions& o) {
    return one_line(read_export_arguments(argc, argv, o));
}

std::string export_hull(const ExportOptions& o) { return one_line(make_export(o)); }

// Parsing runs before any hull is read; each failure prints one line and returns 1, and success
// returns 0.
int run_export(int argc, char** argv) {
    ExportOptions o;
    if (const std::string problem = parse_export_options(argc, argv, o); !problem.empty()) return fail(problem);
    if (const std::string problem = export_hull(o); !problem.empty()) return fail(problem);
    return 0;
}
