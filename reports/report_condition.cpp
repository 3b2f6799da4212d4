// The floating condition of a batch report and the facts that state it.
#include "reports/report_condition.h"

#include <algorithm>
#include <cmath>

#include "core/hull.h"
#include "core/settings.h"
#include "geometry/degrees.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "reports/report_kinds.h"

namespace {

// Clamping keeps the index inside the four-entry unit name arrays. For example, a units setting of
// 7 reads as 3.
int unit_index() { return std::clamp<int>(settings.units, 0, 3); }

}  // namespace

void apply_report_condition(const ReportOptions& o) {
    FloatCondition& f = float_condition;
    // Sinkage and VCG are given in the displayed sense and stored times z_sign.
    const double z_sign = settings.z_sign;
    // A value the command line does not give keeps the one from the hull file.
    if (o.heel) f.heel = float(*o.heel);
    if (o.pitch) f.pitch = float(*o.pitch);
    if (o.sinkage) f.sinkage = float(*o.sinkage * z_sign);
    if (o.displacement) f.displacement = float(*o.displacement);
    if (o.lcg) f.lcg = float(*o.lcg);
    if (o.vcg) f.vcg = float(*o.vcg * z_sign);
    // The sine, cosine and pitch tangent are recomputed every time, so they match the heel and
    // pitch even when neither was given.
    f.sin_heel = float(degree_sine(f.heel));
    f.cos_heel = float(degree_cosine(f.heel));
    f.tan_pitch = float(std::tan(double(f.pitch) * DEGREES_TO_RADIANS));
}

// Only whether it converged is returned; the balanced sinkage and pitch stay in float_condition.
bool balance_condition() { return balance_hull(true, nullptr).converged; }

void state_balance(Report& r, bool balanced) {
    r.facts.push_back({"balanced", std::string(balanced ? "yes" : "no"), ""});
    if (balanced) return;
    // An unsettled balance marks the report as short of its condition, so the batch command exits
    // with status 1 and still writes the report.
    r.condition_reached = false;
    r.notes.push_back("Not balanced: the sinkage and pitch did not settle at the displacement and LCG within " +
                      std::to_string(BALANCE_PASSES) + " passes; the values are those of the last pass.");
}

std::vector<ReportFact> condition_facts() {
    const FloatCondition& f = float_condition;
    const double z_sign = settings.z_sign;
    // Sinkage and VCG are multiplied by z_sign, as apply_report_condition does, so the facts show
    // the displayed sense; the other values are shown as stored.
    return {{"heel", double(f.heel), "deg"},
            {"pitch", double(f.pitch), "deg"},
            {"sinkage", z_sign * f.sinkage, length_unit_name()},
            {"displacement", double(f.displacement), mass_unit_name()},
            {"LCG", double(f.lcg), length_unit_name()},
            {"VCG", z_sign * f.vcg, length_unit_name()},
            {"water density", double(water_density()), std::string(mass_unit_name()) + "/cu " + length_unit_name()}};
}

const char* length_unit_name() { return LENGTH_UNIT_NAMES[unit_index()]; }
const char* mass_unit_name() { return MASS_UNIT_NAMES[unit_index()]; }
// Unit settings 2 and 3 are the feet designs.
bool feet_design() { return unit_index() >= 2; }

void require_sections() {
    // A hull needs both sections and lines; either count at 0 or below is refused.
    if (hull.section_count <= 0 || hull.line_count <= 0) throw ReportError("the design has no sections");
}

void require_displacement() {
    // Written as !(x > 0) so that a NaN displacement is refused too.
    if (!(float_condition.displacement > 0.0f))
        throw ReportError("the design has no displacement: give --displacement and --lcg");
}
