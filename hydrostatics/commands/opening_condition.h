// The floating condition a design opens in: floated at the loading the design keeps.
#pragma once

#include "hydrostatics/float_condition.h"
#include "hydrostatics/hull_statics.h"

inline constexpr const char* NOT_BALANCED_MESSAGE = "HULL NOT BALANCED\nat its displacement and LCG";

// Balances the design in sinkage and pitch to its displacement and LCG, from where it lies, as
// Stat > Balance hull does but showing nothing. Nothing to do (true) without sections or without
// a displacement. False when balancing did not settle; the condition is then as it was.
bool balance_to_stored_loading();

// The same for the shell: says so once when balancing did not settle (Conf > Read configuration
// calls it when the water density changed, the hull then floating its mass elsewhere).
void float_at_stored_loading();

// After a hull file is read: a file keeps no sinkage or pitch, so the hull is put level at
// sinkage 0 and balanced to the file's loading; when that fails, the user hears so once and the
// hull stays level at sinkage 0. Leaves design_changed alone: the design is as the file has it.
void float_opened_hull();

// After File > New: the draft typed defines the loading (the displacement and LCG of the hull as
// it floats there), so that the new design is balanced at once and the old design's loading,
// which means nothing for the new hull, is not kept.
void float_new_hull();

// Whether the hull as it floats (statics) and the stored loading differ by more than balancing
// can tell apart: balancing from here would move the waterline at the bow or the stern by at
// least its own tolerance.
bool loading_differs(const HullStatics& statics, const FloatCondition& loading);
