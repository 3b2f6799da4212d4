// The remembered last view command.
#include "views/last_view.h"

namespace {
ViewCommand last = nullptr;
}  // namespace

void record_last_view(ViewCommand command) { last = command; }

ViewCommand last_view_command() { return last; }

void reset_last_view() { last = nullptr; }
