// The program's one set of view options.
#include "views/view_options.h"

ViewOptions view_options;

void reset_view_options() { view_options = ViewOptions{}; }
