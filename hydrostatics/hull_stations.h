// The stations the hydrostatics integrate along the hull: stem sections, then the main sections.
#pragma once

#include <vector>

#include "hydrostatics/half_section.h"
#include "hydrostatics/section_arcs.h"

struct Station {
    QuickReal x = 0.0f;
    SectionArcs arcs;
};

// Everything of the hull an evaluation needs that does not depend on the waterline, so that
// balancing measures the shape once and floats it many times.
struct HullStations {
    // Stem sections at the forward ends of the lines that start at section 0, forward first.
    std::vector<Station> stem;
    // Sections 1 onward lying aft of section 0.
    std::vector<Station> main;
    // Section 0 over lines 0 to stem_line: the stem profile, offsets measured ahead of section 0.
    SectionArcs profile;
    bool has_profile = false;
    // The forward end of the hull (the stem end furthest forward) and the stem foot (the stem end
    // of stem_line).
    QuickReal seed_x = 0.0f, seed_z = 0.0f;
    bool has_foot = false;
    QuickReal foot_x = 0.0f, foot_z = 0.0f;
};

// The heel terms of every station on both sides, for one heel: balancing moves the sinkage and
// pitch of a hull many times at one heel and works these out once.
struct HullHeel {
    std::vector<SectionHeels> stem, main;
};
void measure_heel(const HullStations& stations, QuickReal sin, QuickReal cos, HullHeel& into);

// Measures the hull as it is now. The stem sections are interpolated along the lines and their
// arcs taken through the first free slot, which is restored before returning.
HullStations prepare_hull_stations();
void prepare_hull_stations(HullStations& into);
// The hull measured now, in a record kept for the purpose; valid until the next call.
HullStations& measured_hull();
