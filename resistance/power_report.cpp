// The report of resistance, propulsion and power at one speed.
#include "resistance/power_report.h"

#include "resistance/report_text.h"

std::string power_report(const DragHull& h, const PowerReportStyle& style, const PowerReportValues& r,
                         const PropulsionFactors& p) {
    // Units follow h.units for the lengths and powers here and for the masses below.
    const std::string lu = length_unit(h.units), pu = power_unit(h.units);
    // The total drag is in the mass unit, so multiplying by g and v turns it into power, which is
    // then converted to the report's unit.
    const double effective = power_in_report_unit(r.v * r.total * gravity(h.units), h.units);
    // This divides the effective power by the product of the open-water, hull and relative
    // rotative efficiencies.
    const double total_power = effective / (p.open_water * p.hull_efficiency * p.relative_rotative);
    // For example, 1234.6 rpm prints as 1235 when rounding and as 1234 when cut.
    const int rpm = style.round_rpm ? int(p.rpm + 0.5) : int(p.rpm);
    ReportText t;
    t.text("For speed").value(r.v).text(lu + "/s");
    t.text(style.length_label).value(r.length).text(lu);
    t.text("\nWetted surface").value(h.wetted_surface).text("sq " + lu);
    t.text(style.friction_label).value(r.cf);
    t.text("\nPrismatic coefficient (CP)").value(r.cp);
    t.text("\nForm factor").value(r.k1);
    t.text("\nCentre of buoyancy (LCB)").value(h.lcb_percent).text("%");
    t.text("\nHalf-entrance angle").value(h.half_entrance_angle).text(style.entrance_unit);
    t.text("\nBeam").value(h.bwl).text(lu);
    t.text("\nDraught").value(h.draught).text(lu);
    t.text("\nReynolds number (Rn)").value(r.rn);
    t.text("\nFroude number (Fn)").value(r.fn);
    t.text("\nThrust deduction factor (t)").value(p.thrust_deduction);
    t.text("\nWake fraction (WT)").value(p.wake);
    // The rpm and the advance coefficient J go into the label, before the efficiency's value.
    t.text(format_int("\nOpen water prop eff.(eta 0) @%4d rpm,Ja", rpm) + format_one(style.advance_format, p.advance))
        .value(p.open_water);
    t.text("\nHull efficiency (eta H)").value(p.hull_efficiency);
    t.text("\nRelative rotative efficiency (eta R)").value(p.relative_rotative);
    // The components end with REPORT_COMPONENT_END so that the sum continues on the same line with
    // its " =" total.
    t.text("\nDrag force: friction").value(r.friction, REPORT_COMPONENT_END);
    t.text("\n          + form drag").value(r.form, REPORT_COMPONENT_END);
    t.text("\n          + wave drag").value(r.wave, REPORT_COMPONENT_END);
    t.text(" =").value(r.total).text(mass_unit(h.units));
    t.text("\nEffective power needed is").value(effective).text(pu);
    t.text("\nThus total power needed is").value(total_power).text(pu);
    return t.str();
}
