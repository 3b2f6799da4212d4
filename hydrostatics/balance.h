// Balancing: the sinkage and pitch (and for balance all the heel) at which the hull floats its mass.
#pragma once

#include <functional>
#include <string>

#include "hydrostatics/float_condition.h"
#include "hydrostatics/heel.h"
#include "hydrostatics/hull_statics.h"
#include "hydrostatics/hull_stations.h"

// Receives the text a long calculation shows as it goes; an empty function shows nothing.
using TextSink = std::function<void(const std::string&)>;

inline constexpr const char* NO_DISPLACEMENT_MESSAGE =
    "Design has no displacement.\nYou must set the displacement and LCG\nbefore using this menu option";
inline constexpr const char* NO_WATERPLANE_INERTIA_MESSAGE =
    "NO WATERPLANE INERTIA\nHeel cannot be balanced";
inline constexpr const char* HEEL_NOT_SETTLED_MESSAGE =
    "HEEL DID NOT SETTLE\nLast heel kept after 50 passes";

// balance_hull stops when the waterline moves at the bow and at the stern by less than this
// fraction of the distance between the end sections.
inline constexpr double BALANCE_TOLERANCE_FACTOR = 0.0001;
// Passes of balance_hull and repetitions of balance_all.
inline constexpr int BALANCE_PASSES = 18;
inline constexpr int BALANCE_ALL_REPETITIONS = 50;
// balance_all stops when the heel changes by no more than this many degrees.
inline constexpr double HEEL_TOLERANCE = 0.04;

struct BalanceResult {
    bool converged = false;
    int passes = 0;
};

// Iterates the sinkage and pitch of float_condition until the hull floats its displacement and its
// tanks' contents with its centre of buoyancy at the centre of them all, writing the progress lines to out (normal: a line of three
// passes after each "\n:"; quiet: the passes run on without them). hull_statics holds the last
// evaluation. A non-finite value throws FloatingPointError with float_condition as it was.
BalanceResult balance_hull(bool quiet, const TextSink& out);
BalanceResult balance_hull(const HullStations& stations, bool quiet, const TextSink& out);

struct BalanceAllResult {
    bool balanced = false;   // the heel settled; show the summary with the righting moment as zero
    std::string message;     // when not empty, show it (the refusal, or why balancing stopped)
    int repetitions = 0;
    HeelResults heel;        // the last heel evaluation
};

// Alternates balance_hull with the heel correction until the heel changes by at most 0.04
// degree, showing "Change of heel" on status. Refuses a hull without displacement; stops when
// the waterplane has no transverse inertia, and after BALANCE_ALL_REPETITIONS repetitions.
BalanceAllResult balance_all(const TextSink& out, const TextSink& status);

// The change of tan(pitch) a balancing pass makes from statics evaluated at a loading: the
// trimming moment of the ship and its tanks' contents over the longitudinal stiffness.
double trim_correction(const HullStatics& statics, const FloatCondition& loading);

// Evaluate statics takes the hull to float as it lies: the displacement becomes the buoyant mass
// at the current sinkage (the water's weight less the tanks' contents) and the LCG the one that
// puts the centre of the ship and its contents at the LCB.
void float_as_it_lies(const HullStatics& statics);
