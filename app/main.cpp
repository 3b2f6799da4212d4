// The navilune executable: reads the command line and runs the program.
#include <cstdio>
#include <string>

#include "core/hull.h"
#include "core/hull_file.h"

int main(int argc, char** argv) {
    create_hull_arrays();
    if (argc < 2) {
        std::printf("usage: navilune HULL_FILE\n");
        return 1;
    }
    const HullFileResult result = load_hull_file(argv[1]);
    if (!result.ok) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    std::printf("HULL: %s\n", hull.hull_name.c_str());
    std::printf("lines %d, sections %d, tanks %d\n", hull.line_count, hull.section_count, hull.tanks.count);
    return 0;
}
