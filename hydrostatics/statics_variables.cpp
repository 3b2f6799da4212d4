// The 24 hydrostatic variables: their names, units and values in the current floating condition.
#include "hydrostatics/statics_variables.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/floating_point_error.h"
#include "core/hull.h"
#include "core/settings.h"
#include "geometry/section_curve.h"
#include "hydrostatics/derived_statics.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/wetted_surface.h"

namespace {

namespace v = statics_variable;

// These scale the trim moment to one centimetre or one inch. 0.0833333 is 1/12 to six places.
constexpr double PER_CENTIMETRE = 0.01;
constexpr double PER_INCH = 0.0833333;

int unit_index() { return std::clamp<int>(settings.units, 0, 3); }

// The waterline's depth at section i, in the current pitch and the section's offset.
double waterline_level(double x, int section) {
    const FloatCondition& f = float_condition;
    return double(f.sinkage) - x * f.tan_pitch - hull.waterline_offset[section];
}

// The point's height in the heeled frame is z cos(heel) + y sin(heel), taken on the positive
// half-breadth side and subtracted from the section's waterline level.
double freeboard_at(int line, int section) {
    const FloatCondition& f = float_condition;
    return waterline_level(hull.section_x[section], section) - double(hull.z_offset[line][section]) * f.cos_heel -
           double(hull.y_offset[line][section]) * f.sin_heel;
}

// At section 0 the line's half-breadth column holds how far its stem end lies ahead.
double stem_freeboard(int line) {
    const FloatCondition& f = float_condition;
    // A smaller x lies further forward, so the stem end sits at section 0's x less the value in
    // the column.
    const double x = double(hull.section_x[0]) - hull.y_offset[line][0];
    // No sin(heel) term appears here, because this line's column holds a length ahead, not a
    // half-breadth.
    return double(f.sinkage) - x * f.tan_pitch - hull.waterline_offset[0] -
           double(hull.z_offset[line][0]) * f.cos_heel;
}

// MCT with rho*V for the displacement, per centimetre or per inch; -1 without a waterline.
double moment_to_change_trim(const HullStatics& s, const HeelResults& heel, double loa) {
    // Written as a negated conjunction, the test also returns the sentinel when any value is NaN.
    if (!(s.lwl > 0.0f && s.max_section_area > 0.0f && s.bwl > 0.0f && s.draught > 0.0f && loa > 0.0))
        return COEFFICIENT_SENTINEL;
    const double rho_v = double(water_density()) * s.volume;
    const double per = unit_index() / 2 == 0 ? PER_CENTIMETRE : PER_INCH;
    // For example, rho_il 1000, vcb - vcg 0.2, rho*V 500 and loa 10 give (1000 - 100) / 10 * 0.01
    // = 0.9.
    return (double(s.rho_il) - (double(heel.vcb) - float_condition.vcg) * rho_v) / loa * per;
}

}  // namespace

// The text is upper-cased and must then match a name in full, so "gz" gives 8 while "G" and "GZ "
// give -1.
int statics_variable_index(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (int k = 0; k < STATICS_VARIABLE_COUNT; ++k)
        if (upper == STATICS_VARIABLE_NAMES[k]) return k;
    return -1;
}

double line_freeboard(const FreeboardChoice& choice) {
    if (hull.section_count <= 0 || hull.line_count <= 0) return 0.0;
    // The minimum sheerline freeboard is the sheer's (line 1) whatever line was typed before.
    const bool sheer_minimum = choice.option == 0;
    const int line = sheer_minimum ? 0 : std::clamp<int>(choice.line - 1, 0, hull.total_line_count - 1);
    const int section = sheer_minimum ? 0 : std::clamp<int>(choice.section, 0, hull.section_count - 1);
    // Section 0 asks for the line's smallest freeboard, its stem end included.
    if (section != 0) return require_finite(freeboard_at(line, section));
    // The 1.0e30 start survives only when the line exists at no section, and that case returns 0.
    double smallest = 1.0e30;
    // The stem end is measured in place of section 0's own point.
    if (line_exists_at(line, 0)) smallest = stem_freeboard(line);
    for (int i = 1; i < hull.section_count; ++i)
        if (line_exists_at(line, i)) smallest = std::min(smallest, freeboard_at(line, i));
    return require_finite(smallest < 1.0e30 ? smallest : 0.0);
}

// A result is needed when either variable belongs to its set. For example, GM with LCB asks for
// the heel evaluation only.
VariableNeeds variable_needs(int a, int b) {
    auto either = [&](std::initializer_list<int> set) {
        return std::any_of(set.begin(), set.end(), [&](int k) { return k == a || k == b; });
    };
    VariableNeeds n;
    n.heel = either({v::GZ, v::GM, v::M, v::MCT, v::BMAX});
    n.wetted = either({v::WETSUR});
    n.freeboard = either({v::FREEBD});
    return n;
}

// The values fill heel, wetted and freeboard in their declared order.
VariableNeeds all_variable_needs() { return {true, true, true}; }

StaticsVariableValues statics_variables(const HullStatics& s, const VariableNeeds& needs,
                                        const FreeboardChoice& freeboard) {
    const FloatCondition& f = float_condition;
    const double rho = water_density();
    // Value-initialising the array leaves every entry that is not asked for at 0.
    StaticsVariableValues r{};
    r[v::WATERL] = f.sinkage;
    r[v::HEEL] = f.heel;
    r[v::DISPLA] = s.buoyant_mass;
    r[v::PITCH] = f.pitch;
    r[v::XCOFM] = f.lcg;
    r[v::VOLUME] = s.volume;
    r[v::LCB] = s.lcb_fraction;
    r[v::LCF] = s.lcf_fraction;
    // The overall length is computed even when the heel part is skipped, because LOA is always
    // filled and MCT uses it.
    const double loa = overall_length();
    if (needs.heel) {
        const HeelResults heel = evaluate_heel(s);
        r[v::GZ] = heel.gz;
        r[v::GM] = heel.gm;
        r[v::M] = double(f.sinkage) - heel.km;
        r[v::MCT] = moment_to_change_trim(s, heel, loa);
        r[v::BMAX] = 2.0 * heel.max_half_breadth;
    }
    // MPI is the mass of one unit of immersion: the density times the waterplane area.
    r[v::MPI] = rho * s.waterplane_area;
    r[v::WPLANE] = s.waterplane_area;
    if (needs.wetted) r[v::WETSUR] = total_wetted_surface();
    r[v::LOA] = loa;
    r[v::LWL] = s.lwl;
    r[v::BWL] = s.bwl;
    r[v::DRAFT] = s.draught;
    if (needs.freeboard) r[v::FREEBD] = line_freeboard(freeboard);
    // This is MCT's test without the length. For example, A = 2, B = 2 and T = 1.25 give CM = 2 /
    // 2.5 = 0.8.
    const bool waterline = s.lwl > 0.0f && s.max_section_area > 0.0f && s.bwl > 0.0f && s.draught > 0.0f;
    const double v_ = s.volume, a = s.max_section_area, l = s.lwl, b = s.bwl, t = s.draught;
    r[v::CM] = waterline ? a / (b * t) : COEFFICIENT_SENTINEL;
    r[v::CP] = waterline ? v_ / (a * l) : COEFFICIENT_SENTINEL;
    r[v::CB] = waterline ? v_ / (b * l * t) : COEFFICIENT_SENTINEL;
    // Every entry is checked, the zeroed ones included, and the first non-finite value throws
    // before anything is returned.
    for (double x : r) require_finite(x);
    return r;
}

// WATERL, XCOFM, GZ, GM, M, LOA, LWL, BMAX, BWL, DRAFT and FREEBD, as well as any index out of
// range, fall to the length unit.
std::string statics_variable_unit(int variable) {
    const std::string length = LENGTH_UNIT_NAMES[unit_index()], mass = MASS_UNIT_NAMES[unit_index()];
    switch (variable) {
    case v::HEEL:
    case v::PITCH: return "deg";
    case v::DISPLA: return mass;
    case v::VOLUME: return "cu " + length;
    case v::LCB:
    case v::LCF:
    case v::CM:
    case v::CP:
    case v::CB: return "-";
    case v::MCT: return mass + " " + length + " per " + (unit_index() / 2 == 0 ? "cm" : "in");
    case v::MPI: return mass + "/" + length;
    case v::WPLANE:
    case v::WETSUR: return "sq " + length;
    default: return length;
    }
}

std::string statics_variable_axis_label(int variable) {
    // Indices outside the variable list get an empty label.
    if (variable < 0 || variable >= STATICS_VARIABLE_COUNT) return {};
    const std::string unit = statics_variable_unit(variable);
    // The parentheses make the right-hand side a std::string before the name is added. Without
    // them, two character pointers would be added to each other.
    return unit == "-" ? std::string(STATICS_VARIABLE_NAMES[variable]) : STATICS_VARIABLE_NAMES[variable] + (", " + unit);
}

std::string statics_area_unit(int plotted, int stepped) {
    std::string unit;
    // The plotted variable's unit comes first. Variables out of range and pure numbers add
    // nothing, so GZ over HEEL gives "m deg", CP over HEEL gives "deg", and two pure numbers give
    // an empty string.
    for (int variable : {plotted, stepped}) {
        if (variable < 0 || variable >= STATICS_VARIABLE_COUNT) continue;
        const std::string u = statics_variable_unit(variable);
        if (u == "-") continue;
        unit += (unit.empty() ? "" : " ") + u;
    }
    return unit;
}
