// The results of the last statics evaluation of the floating hull.
#pragma once

// Values shown where a centre or fraction cannot be computed.
inline constexpr float CENTRE_SENTINEL = 999.99f;     // LCB, LCF and mid_length with nothing immersed
inline constexpr float FRACTION_SENTINEL = -0.999f;   // LCB and LCF fractions without a waterline length
inline constexpr float COEFFICIENT_SENTINEL = -1.0f;  // form coefficients and MCT with a zero divisor

struct HullStatics {
    float volume = 0.0f;                // displaced volume V
    float buoyant_mass = 0.0f;          // sum of rho*dV plus the tank terms
    float waterplane_area = 0.0f;       // Aw
    float lcb = CENTRE_SENTINEL;        // x of the centre of buoyancy
    float lcb_fraction = FRACTION_SENTINEL;  // (LCB - entry point) / Lwl
    float max_section_area = 0.0f;      // Amax
    float lwl = 0.0f;                   // immersed length
    float mid_length = CENTRE_SENTINEL; // middle of the immersed length
    float bwl = 0.0f;                   // largest waterline breadth
    float draught = 0.0f;               // largest depth of any section below the waterline
    float rho_it = 0.0f;                // rho * transverse second moment of the waterplane
    float lcf = CENTRE_SENTINEL;        // x of the centre of flotation
    float lcf_fraction = FRACTION_SENTINEL;
    float rho_il = 0.0f;                // rho * longitudinal second moment about the LCF
    float entry_point = 0.0f;           // x where the waterline begins at the bow
    float forward_volume = 0.0f;        // V_fwd, ahead of the maximum section
    float aft_volume = 0.0f;            // V_aft = V - V_fwd
    float max_section_position = 0.0f; // x of the maximum section
    // The liquid the tanks hold (tanks open to the sea hold none: their water is lost buoyancy).
    float contents_mass = 0.0f;
    float contents_moment = 0.0f;       // contents_mass times their LCG
    float contents_free_surface = 0.0f; // sum of rho_t times each free surface's own-axis inertia
};

// The statics of the last evaluation; overwritten by every evaluate_statics.
extern HullStatics hull_statics;

void reset_hull_statics();
