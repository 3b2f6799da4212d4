// Savitsky planing: lift coefficients, the wetted length, the trim moment and its secant search.
#include "resistance/savitsky_planing.h"

#include <algorithm>
#include <cmath>

#include "resistance/guarded_math.h"
#include "resistance/report_text.h"

namespace {

// A failed lambda solve returns FAILED_MOMENT. Callers compare against the higher FAILED_LIMIT, so
// the sentinel is caught without an exact equality test.
constexpr double FAILED_MOMENT = -1.0e30, FAILED_LIMIT = -1.0e25;
constexpr double DEGREE = 0.01745329;

// Holds the state of the secant search that each trim_moment call shares. lambda keeps each
// solve's result, so the next Newton solve starts from it.
struct Search {
    const DragHull& h;
    double v, g, cv, cl0, root_lambda0;
    double lambda;  // carried from one moment evaluation to the next
    PlaningState state;
};

// lambda from CL0 = q (0.012 lambda^0.5 + 0.0055 lambda^2.5 / Cv^2) by Newton's method from the
// current lambda; -1 when it does not settle in 21 steps.
double wetted_length_ratio(double lambda, double q, double cl0, double cv) {
    // Each step is Newton's update lambda - f/f' with both terms multiplied by sqrt(lambda)/q. A
    // change of 0.01 or less counts as settled, and a non-positive lambda fails because its root
    // is needed.
    const double cv2 = cv * cv;
    for (int step = 0; step < 21; ++step) {
        if (!(lambda > 0.0)) return -1.0;
        const double l2 = lambda * lambda;
        const double next = ((0.00825 * l2 / cv2 - 0.006) * lambda + (cl0 / q) * std::sqrt(lambda)) /
                            (0.006 + 0.01375 * l2 / cv2);
        const bool settled = std::fabs(next - lambda) <= 0.01;
        lambda = next;
        if (settled) return lambda > 0.0 ? lambda : -1.0;
    }
    return -1.0;
}

double trim_moment(Search& s, double q) {
    const DragHull& h = s.h;
    const PlaningForm& p = h.planing;
    const double b = p.mean_beam, mass = h.displacement, g = s.g;
    // Until the drag is formed, the report would show the failure values.
    s.state.formed = false;
    s.state.drag = NEGATIVE_TRIM_DRAG;
    s.state.trim = NO_TRIM;
    const double lambda = wetted_length_ratio(s.lambda, q, s.cl0, s.cv);
    if (lambda < 0.0) return FAILED_MOMENT;
    s.lambda = lambda;
    // q stands for the trim in degrees raised to the power 1.1, so the trim is q^(1/1.1),
    // converted here to radians.
    const double tau = std::pow(q, 0.9090909) * DEGREE;
    const double trim_drag = mass * g * std::tan(tau + 0.5 * p.afterbody_angle);
    const double wetted_area = lambda * b * b;
    // This uses the root of the starting lambda0, which stays fixed for the whole search. A
    // non-positive w returns moment 0, which passes FAILED_LIMIT, while the state keeps the
    // failure drag and NO_TRIM.
    const double w = 1.0 - 0.012 * q * (1.08 - 0.016 * p.deadrise) / (s.root_lambda0 * std::cos(tau));
    if (!(w > 0.0)) return 0.0;
    const double vm = s.v * std::sqrt(w);
    const double rn = vm * lambda * b / kinematic_viscosity(h.units);
    const std::optional<double> cf = ittc_friction(rn);
    if (!cf) return 0.0;
    // The friction acts along the bottom, at the trim angle to the water: its share of the
    // resistance is Df / cos(tau), as Savitsky gives it.
    const double friction = 0.5 * h.rho * vm * vm * wetted_area * *cf *
                            std::sqrt(1.0 + p.chine_ratio * p.chine_ratio) / std::cos(tau);
    // This places the pressure centre. When cv equals lambda, the factor is 0.75 - 1/7.6 = 0.618,
    // so the centre lies 0.618 lambda b along the bottom.
    const double centre = (0.75 - 1.0 / (5.21 * (s.cv / lambda) * (s.cv / lambda) + 2.39)) * lambda * b;
    const double friction_lever = p.centre_height - (b / 4.0) * p.chine_ratio;
    const double shaft = h.shaft_inclination * DEGREE;
    PlaningState& st = s.state;
    st.lambda = lambda;
    st.trim = std::pow(q, 0.9090909);
    // Drags are stored divided by g, in the mass-force unit the report prints.
    st.trim_drag = trim_drag / g;
    st.wetted_area = wetted_area;
    st.vm = vm;
    st.rn = rn;
    st.cf = *cf;
    st.friction = friction / g;
    st.drag = (trim_drag + friction) / g;
    st.formed = true;
    // This is the balance of moments the secant search drives to zero, built from the thrust
    // offset, the lever between the centre of mass and the pressure centre, and the friction's
    // lever.
    return mass * (p.thrust_offset * std::sin(tau) -
                   (p.lcg_lever - centre) * (1.0 - std::sin(tau) * std::sin(tau + shaft)) / std::cos(tau)) +
           (friction / g) * (friction_lever - p.thrust_offset);
}

void fail(PlaningState& st, double drag) {
    st.drag = drag;
    st.trim = NO_TRIM;
    st.formed = false;
}

}  // namespace

// Applies Newton's method to CL0 - 0.0065 b CL0^0.6 - CLb, starting from CLb. With zero deadrise
// it settles at once on CLb; after 12 steps the last value is returned, settled or not.
double flat_plate_lift(double cl_beta, double deadrise) {
    double cl0 = cl_beta;
    for (int step = 0; step < 12; ++step) {
        const double root = std::pow(cl0, 0.4);
        const double next = (0.0026 * deadrise * cl0 + cl_beta * root) / (root - 0.0039 * deadrise);
        const bool settled = std::fabs(next - cl0) <= 0.001;
        cl0 = next;
        if (settled || !(cl0 > 0.0)) break;
    }
    return cl0;
}

PlaningState savitsky_equilibrium(const DragHull& h, double v) {
    const PlaningForm& p = h.planing;
    const double g = gravity(h.units), b = p.mean_beam;
    // cv = v / sqrt(g b) is the speed coefficient on the mean beam, and CLbeta below is the weight
    // over 0.5 rho v^2 b^2.
    Search s{h, v, g, v / std::sqrt(g * b), 0.0, 0.0, 0.0, {}};
    s.state.cv = s.cv;
    s.state.cl_beta = h.displacement * g / (0.5 * h.rho * (v * b) * (v * b));
    s.cl0 = s.state.cl0 = flat_plate_lift(s.state.cl_beta, p.deadrise);
    const double lever = p.lcg_lever / b;
    const double r = std::min(lever / s.cv, 2.2);
    // Forms the first lambda estimate from LCG/B, with LCG/B over cv capped at 2.2 inside the
    // polynomial.
    const double lambda0 = lever * ((((0.178472 * r - 1.225397) * r + 2.292953) * r - 0.56197) * r + 1.389177);
    if (!(lambda0 > 0.0) || !(s.cl0 > 0.0)) {
        fail(s.state, UNEVALUATED_DRAG);
        return s.state;
    }
    s.root_lambda0 = std::sqrt(lambda0);
    s.lambda = lambda0;
    // q0 solves the lift equation at lambda0 and is the first point of the secant.
    const double q0 = s.cl0 / (s.root_lambda0 * (0.012 + 0.0055 * lambda0 * lambda0 / (s.cv * s.cv)));
    const double m0 = trim_moment(s, q0);
    // The state is copied here because the second call overwrites both it and the carried lambda.
    const PlaningState first = s.state;
    const double m1 = trim_moment(s, q0 + 1.0);
    if (m0 <= FAILED_LIMIT || m1 <= FAILED_LIMIT) {
        fail(s.state, UNEVALUATED_DRAG);
        return s.state;
    }
    if (m0 == m1) return first;
    // Takes one secant step with a step of 1 in q: moments of 10 and 6 give q0 + 2.5.
    const double q = q0 + m0 / (m0 - m1);
    if (!(q > 0.0)) {
        fail(s.state, NEGATIVE_TRIM_DRAG);
        return s.state;
    }
    // Re-evaluating at q makes the returned state, formed or not, belong to the final trim.
    if (trim_moment(s, q) <= FAILED_LIMIT) fail(s.state, UNEVALUATED_DRAG);
    return s.state;
}

DragResult savitsky_drag(const DragHull& h, double v, DragMode mode) {
    if (!(v > 0.0)) return not_applicable(SAVITSKY_NAME, "the speed is not above zero");
    const PlaningForm& p = h.planing;
    if (!p.valid || !(p.mean_beam > 0.0) || !(p.lcg_lever > 0.0))
        return not_applicable(SAVITSKY_NAME, "no planing section aft of the centre of mass");
    const PlaningState st = savitsky_equilibrium(h, v);
    DragResult result;
    result.has_value = st.formed;
    result.drag = st.formed ? st.drag : 0.0;
    result.parameters = {{"Cv", st.cv}, {"Deadrise", p.deadrise}};
    // Trim and Lambda are inserted after Cv only when the state is formed, giving the order Cv,
    // Trim, Lambda, Deadrise. Failure values therefore never reach the range checks.
    if (st.formed) result.parameters.insert(result.parameters.begin() + 1, {{"Trim", st.trim}, {"Lambda", st.lambda}});
    if (mode != DragMode::report) return result;
    const std::string lu = length_unit(h.units), mu = mass_unit(h.units);
    const double drag = st.drag, trim = st.trim;
    ReportText t;
    t.text("Values used:  LCG").value(p.lcg_lever).text(lu);
    t.text("\n             Beam").value(p.mean_beam).text(lu);
    t.text("\n             LP/B").value(p.lcg_lever / p.mean_beam);
    // The format's closing newline and the next line's opening one leave a blank line before the
    // values found.
    t.text("\n   Deadrise angle").value(p.deadrise).text(format_one(" deg. (ratio%6.3f)\n", p.chine_ratio));
    t.text("\nValues found:  Cv").value(st.cv);
    t.text("\n              CL0").value(st.cl0);
    t.text("\n         CL(beta)").value(st.cl_beta);
    t.text("\n           Lambda").value(st.lambda);
    t.text("\n       Trim angle").value(trim).text(" deg.");
    t.text("\n        Trim drag").value(st.trim_drag).text(mu);
    t.text("\n\n  Lambda * Beam^2").value(st.wetted_area).text(" sq " + lu);
    t.text("\n               Vm").value(st.vm).text(lu + "/s");
    t.text("\n               Rn").value(st.rn);
    t.text("\n               Cf").value(st.cf);
    t.text("\n    Skin friction").value(st.friction).text(mu);
    t.text("\n\n       Total drag").value(drag).text(mu);
    t.text("\nEffective power required")
        .value(power_in_report_unit(v * drag * gravity(h.units), h.units))
        .text(power_unit(h.units));
    result.report = t.str();
    return result;
}
