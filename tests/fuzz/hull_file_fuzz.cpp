// Fuzz target for the hull file reader: any input is read safely, a design that loads is written
// and read back unchanged, and it can be floated: its statics upright and heeled, the heel
// evaluation and balancing run without a memory fault (a floating-point error is the program's own
// answer to a hull it cannot float).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "core/hull_file.h"
#include "geometry/degrees.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "support/hull_snapshot.h"

namespace {

void fail(const char* what, const std::string& written) {
    std::fprintf(stderr, "hull_file_fuzz: %s\n--- written text ---\n%s\n", what, written.c_str());
    std::abort();
}

void set_heel(float degrees) {
    float_condition.heel = degrees;
    float_condition.sin_heel = float(degree_sine(degrees));
    float_condition.cos_heel = float(degree_cosine(degrees));
}

void float_the_design() {
    const FloatCondition loading = float_condition;
    for (float heel : {0.0f, 25.0f}) {
        set_heel(heel);
        try {
            evaluate_heel(evaluate_statics(float_condition.sinkage));
            balance_hull(true, nullptr);
        } catch (const FloatingPointError&) {
        }
    }
    float_condition = loading;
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
    float_the_design();
    return 0;
}
