// The statics summary: general results, form coefficients and centres, line by line.
#include "hydrostatics/statics_summary.h"

#include <algorithm>

#include "core/settings.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/loaded_mass.h"
#include "tanks/tank_statics.h"

namespace {

struct Units {
    std::string length, mass, per;  // per: the centimetre or inch of the moment to change trim
};

// The setting is clamped to 0 to 3. Settings 0 and 1 give "cm" for the trim unit and settings 2
// and 3 give "in". For example, setting 2 divides by 2 to give 1, which selects "in".
Units unit_names() {
    const int u = std::clamp<int>(settings.units, 0, 3);
    return {LENGTH_UNIT_NAMES[u], MASS_UNIT_NAMES[u], u / 2 == 0 ? "cm" : "in"};
}

// Lines shown only when tanks hold a liquid, after the line they belong to.
void insert_after(std::vector<SummaryLine>& lines, std::size_t after, std::vector<SummaryLine> loaded) {
    // The lines go in at position after + 1, right behind the line at index after. When no tank
    // holds liquid, the list is left as it was.
    if (tanks_hold_liquid()) lines.insert(lines.begin() + std::ptrdiff_t(after) + 1, loaded.begin(), loaded.end());
}

std::vector<SummaryLine> general_page(const StaticsSummary& s, const Units& u) {
    // An exact zero marks the case forced by compute_statics_summary's righting_moment_zero. The
    // line then shows the value per degree, with a unit to match.
    const bool per_degree = s.heel.righting_moment == 0.0f;
    const std::string moment = u.mass + " " + u.length;
    // The mass the water carries: the ship's displacement and its tanks' contents.
    const double floated = double(s.statics.buoyant_mass) + s.statics.contents_mass;
    // Each label carries its own leading line breaks. Only the first label has none, because it
    // opens the page.
    std::vector<SummaryLine> lines{
        {"At a heel angle of", s.condition.heel, "deg"},
        {"\nPitch angle is", s.condition.pitch, "deg"},
        {"\nVolume displaced is", s.statics.volume, "cu " + u.length},
        {"\nDisplacement is", floated, u.mass},
        {"\nRighting moment is",
         per_degree ? s.heel.righting_moment_per_degree : s.heel.righting_moment,
         per_degree ? moment + " per deg." : moment},
        {"\nMass per unit immersion", s.derived.mass_per_immersion, u.mass + "/" + u.length},
        {"\nMoment to change trim (MCT)", s.derived.mct, moment + " per " + u.per},
        {"\nWaterplane area", s.statics.waterplane_area, "sq " + u.length},
        {"\nWetted surface", s.derived.wetted_surface, "sq " + u.length},
    };
    // Index 3 is the Displacement line, so its split into ship and tank contents follows it. The
    // split shows only when tanks hold liquid.
    insert_after(lines, 3, {{"\n- ship's displacement", s.condition.displacement, u.mass},
                            {"\n- tank contents", s.statics.contents_mass, u.mass}});
    return lines;
}

// The maximum beam doubles the largest half-breadth; for example, 1.2 gives 2.4.
std::vector<SummaryLine> form_page(const StaticsSummary& s, const Units& u) {
    return {
        {"\nOverall length (Loa)", s.derived.loa, u.length},
        {"\nWaterline length (Lwl)", s.statics.lwl, u.length},
        {"\nMaximum beam (Bmax)", 2.0 * s.heel.max_half_breadth, u.length},
        {"\nWaterline beam (Bwl)", s.statics.bwl, u.length},
        {"\nDraught (T)", s.statics.draught, u.length},
        {"\nMidsection freeboard (Fm)", s.derived.midsection_freeboard, u.length},
        // The coefficients stand in a block of their own.
        {"\n\nMidsection coefficient (Cm)", s.derived.cm, ""},
        {"\nPrismatic coefficient (Cp)", s.derived.cp, ""},
        {"\nBlock coefficient (Cb)", s.derived.cb, ""},
        {"\nWaterplane area coefficient", s.derived.cw, ""},
        {"\nForward prismatic coefficient", s.derived.forward_prismatic, ""},
        {"\nStern prismatic coefficient", s.derived.stern_prismatic, ""},
    };
}

std::vector<SummaryLine> centres_page(const StaticsSummary& s, const Units& u) {
    // x grows aft, so a distance forward of midships is midships less the position.
    const double midships = s.derived.midships;
    // z_sign turns vertical positions into the sign the page shows. KM is shown as -km, and the
    // height above the waterline as the sinkage less km. For example, sinkage 0.5 and km -2.0 give
    // 2.5 above the waterline and a KM of 2.0.
    const double z_sign = settings.z_sign, km = s.heel.km;
    const FloatCondition& c = s.condition;
    const std::string forward = "\n- distance forward of midships";
    const std::string whole = "\n- ship and tank contents";
    // Indices 1, 9 and 13 here are the LCG's forward distance, the VCG and the GM. The insertions
    // below depend on these positions.
    std::vector<SummaryLine> lines{
        {"X-centre of mass (LCG)", c.lcg, u.length},
        {forward, midships - c.lcg, u.length},
        {"\nCentre of buoyancy (LCB)", 100.0 * s.statics.lcb_fraction, "%"},
        {"\n- at", s.statics.lcb, u.length},
        {forward, midships - s.statics.lcb, u.length},
        {"\nCentre of flotation (LCF)", 100.0 * s.statics.lcf_fraction, "%"},
        {"\n- at", s.statics.lcf, u.length},
        {forward, midships - s.statics.lcf, u.length},
        {"\nWaterline entry point at", s.statics.entry_point, u.length},
        {"\n\nZ-centre of mass (VCG)", z_sign * c.vcg, u.length},
        {"\nVertical centre of buoyancy", z_sign * s.heel.vcb, u.length},
        {"\nMetacentre above waterline", double(c.sinkage) - km, u.length},
        {"\nMetacentre above baseline (KM)", -km, u.length},
        {"\nMetacentre height (GM)", s.heel.gm, u.length},
    };
    // From the last line up, so that the places above stay put.
    insert_after(lines, 13, {{"\n- corrected for free surface", s.heel.gm_fluid, u.length}});
    // Each insertion shifts every later line down by one. Had index 1 gone first, the VCG line
    // would sit at 10 and this entry would land behind the wrong line.
    insert_after(lines, 9, {{whole, z_sign * s.heel.vcg, u.length}});
    // The LCG of ship and tank contents together comes from loaded_mass, using the condition and
    // the statics.
    insert_after(lines, 1, {{whole, loaded_mass(c, s.statics).lcg, u.length}});
    return lines;
}

}  // namespace

// The heel results need the statics, and the derived results need both. The righting moment is
// zeroed only after derive_statics has run, so the derived values are computed from the real
// moment.
StaticsSummary compute_statics_summary(bool righting_moment_zero) {
    StaticsSummary s;
    s.condition = float_condition;
    s.statics = evaluate_statics(float_condition.sinkage);
    s.heel = evaluate_heel(s.statics);
    s.derived = derive_statics(s.statics, s.heel);
    if (righting_moment_zero) s.heel.righting_moment = 0.0f;
    return s;
}

// Any page other than 0 or 1, including negative numbers and numbers past 2, gives the centres
// page. The unit names are read again on each call.
std::vector<SummaryLine> summary_page(const StaticsSummary& summary, int page) {
    const Units u = unit_names();
    switch (page) {
    case 0: return general_page(summary, u);
    case 1: return form_page(summary, u);
    default: return centres_page(summary, u);
    }
}
