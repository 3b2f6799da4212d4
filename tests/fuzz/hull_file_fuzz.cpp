// Fuzz target for the hull file reader: any input is read safely, and a design that loads is
// written and read back unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/hull.h"
#include "core/hull_file.h"
#include "support/hull_snapshot.h"

namespace {

void fail(const char* what, const std::string& written) {
    std::fprintf(stderr, "hull_file_fuzz: %s\n--- written text ---\n%s\n", what, written.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool started = (create_hull_arrays(), true);
    (void)started;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!read_hull_text(text).ok) {
        if (hull.line_count != 0 || hull.total_line_count != 0 || hull.section_count != 0 || hull.tanks.count != 0)
            fail("a refused file left part of a design", {});
        return 0;
    }
    const hull_file_test::Snapshot first = hull_file_test::snapshot(false);
    const std::string written = write_hull_text();
    if (!read_hull_text(written).ok) fail("the written design does not read back", written);
    if (hull_file_test::snapshot(false) != first) fail("the design read back differs", written);
    return 0;
}
