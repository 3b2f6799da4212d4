// A raw snapshot of every value a hull file stores, for tests and the fuzzer to compare designs.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/hull.h"
#include "core/settings.h"
#include "hydrostatics/float_condition.h"

namespace hull_file_test {

// Every value the file stores, by name, as raw bits: two designs are the same when their
// snapshots are equal, -0 and +0 told apart. Without names (for speed) every name is empty.
using Snapshot = std::vector<std::pair<std::string, uint32_t>>;

inline Snapshot snapshot(bool with_names = true) {
    Snapshot s;
    auto real = [&](const std::string& name, float v) {
        // Floats are kept by their bits, so a NaN matches only a NaN with the same bits.
        s.emplace_back(with_names ? name : std::string(), std::bit_cast<uint32_t>(v));
    };
    auto integer = [&](const std::string& name, int v) {
        // The cast keeps negative values distinct: -1, for example, is stored as 0xFFFFFFFF.
        s.emplace_back(with_names ? name : std::string(), uint32_t(v));
    };
    // The push order is fixed by this code, so two snapshots line up entry by entry. That is what
    // lets expect_same_design compare them by index.
    integer("line_count", hull.line_count);
    integer("total_line_count", hull.total_line_count);
    integer("section_count", hull.section_count);
    integer("stem_line", hull.stem_line);
    integer("units", settings.units);
    integer("points_between_sections", settings.points_between_sections);
    real("displacement", float_condition.displacement);
    real("lcg", float_condition.lcg);
    real("vcg", float_condition.vcg);
    real("transom_height", hull.transom_height);
    real("transom_angle", hull.transom_angle);
    real("transom_radius", hull.transom_radius);
    integer("transom_active", hull.transom_active);
    for (int sec = 0; sec < hull.section_count; ++sec) real("section_x " + std::to_string(sec), hull.section_x[sec]);
    // The slots are every section index followed by the two condition slots. Each of the four line
    // arrays therefore gives section_count + 2 values per line.
    std::vector<int> slots;
    for (int sec = 0; sec < hull.section_count; ++sec) slots.push_back(sec);
    slots.push_back(START_CONDITION_SLOT);
    slots.push_back(END_CONDITION_SLOT);
    const std::pair<const char*, const LineArray*> arrays[] = {
        {"y_offset", &hull.y_offset}, {"z_offset", &hull.z_offset},
        {"y_control", &hull.y_control}, {"z_control", &hull.z_control}};
    // This loop runs over total_line_count, so tank lines are included. The stem radii below cover
    // only the first line_count lines.
    for (int i = 0; i < hull.total_line_count; ++i) {
        const std::string line = " line " + std::to_string(i);
        integer("first_section" + line, hull.first_section[i]);
        integer("last_section" + line, hull.last_section[i]);
        for (const auto& [name, a] : arrays)
            for (int slot : slots) real(name + line + " slot " + std::to_string(slot), (*a)[i][slot]);
    }
    for (int i = 0; i < hull.line_count; ++i) real("stem_radius line " + std::to_string(i), hull.stem_radius[i]);
    integer("tank count", hull.tanks.count);
    // The loop uses <= and reads count + 1 entries of first_line. One tank, for example, gives
    // first_line 0 and first_line 1.
    for (int k = 0; k <= hull.tanks.count; ++k)
        integer("first_line " + std::to_string(k), hull.tanks.first_line[k]);
    // Each tank adds four values: side and kind as integers, fill and specific gravity as raw
    // float bits.
    for (int k = 0; k < hull.tanks.count; ++k) {
        const TankRecord& t = hull.tanks.records[k];
        const std::string tank = " tank " + std::to_string(k);
        integer("side" + tank, t.side);
        integer("kind" + tank, t.kind);
        real("fill" + tank, t.fill);
        real("specific_gravity" + tank, t.specific_gravity);
    }
    return s;
}

}  // namespace hull_file_test
