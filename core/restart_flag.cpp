// The one restart flag of the main loop.
#include "core/restart_flag.h"

bool restart_flag = false;
