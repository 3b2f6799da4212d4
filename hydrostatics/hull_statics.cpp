// The program's one record of the last statics evaluation.
#include "hydrostatics/hull_statics.h"

HullStatics hull_statics;

void reset_hull_statics() { hull_statics = HullStatics{}; }
