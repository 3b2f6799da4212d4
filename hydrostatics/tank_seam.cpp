// Where the tanks' contents enter the statics and the heel moments; tanks add nothing yet.
#include "hydrostatics/tank_seam.h"

void add_tank_statics(PairAccumulators&, QuickReal) {}

TankHeelTerms tank_heel_terms(QuickReal) { return {}; }
