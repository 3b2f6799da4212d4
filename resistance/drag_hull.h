// The hull record every drag method reads: the statics, wetted surface and form terms prepared on
// entering the Drag menu, with the unit system's constants.
#pragma once

#include <string>

// The planing form a Savitsky prediction uses: the hull taken as a prism aft of the centre of mass.
struct PlaningForm {
    bool valid = false;          // some section aft of the centre of mass has a chine
    double lcg_lever = 0.0;      // transom to the centre of mass
    double thrust_offset = 0.0;  // f: the thrust line below the centre of mass, along the shaft
    double mean_beam = 0.0;      // b
    double chine_ratio = 0.0;    // sum of chine rises / sum of chine half-breadths
    double deadrise = 0.0;       // beta, degrees
    double afterbody_angle = 0.0;  // alpha, radians
    double centre_height = 0.0;  // a_G: the centre of mass above the keel
};

struct DragHull {
    int units = 1;                 // 0 m and kg, 1 m and tonnes, 2 ft and lb, 3 ft and tons
    double rho = 1.025;            // water density in the unit system
    double volume = 0.0;           // V
    double displacement = 0.0;     // the mass the hull floats
    double lwl = 0.0;              // L
    double bwl = 0.0;              // B
    double draught = 0.0;          // T
    double max_section_area = 0.0; // A_M
    double wetted_surface = 0.0;   // S, both sides
    double lcb_percent = 0.0;      // LCB in percent of L forward of mid-length
    double overall_underwater_length = 0.0;  // from the stem's foot to the last section
    bool entrance_known = false;   // the stem line reaches the waterline within the sections
    double half_entrance_angle = 0.0;  // iE, degrees
    double transom_area_ratio = 0.0;   // W: immersed transom area over the largest section area
    double shaft_inclination = 0.0;    // epsilon, degrees
    PlaningForm planing;
};

bool feet_units(int units);
// v in m/s or ft/s for one unit of the speed setting: 1 for speed_unit 0, else a knot.
double speed_conversion(int units, int speed_unit);
// 9.8 or 32.0.
double gravity(int units);
// The kinematic viscosity of water: 1.191e-6 m^2/s or 1.282e-5 ft^2/s.
double kinematic_viscosity(int units);
const char* length_unit(int units);
const char* mass_unit(int units);

// An effective power v*R*g in the unit of the report: kW for metric units, HP for feet.
double power_in_report_unit(double v_r_g, int units);
const char* power_unit(int units);
