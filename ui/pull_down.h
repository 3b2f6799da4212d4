// Pull-down menus and sub-menus: a window of items whose handlers run until the menu is left.
#pragma once

#include "ui/command_tree.h"

// The handler chosen most recently from a pull-down, for the Zoom commands; items marked as not
// remembered (Print/plot, the Zooms, Scale factors) leave it as it was.
extern CommandHandler last_command;

// Opens the menu's window at its position and runs its items' handlers one after another until
// the menu is left (Escape, a click outside it) or a command asks for a restart; then closes the
// window (discarding it on a restart) and waits until no mouse button is pressed. A menu built
// from the settings is shown again as it stands after each of its commands.
void pull_down(const PullDown& menu);

// Applies a palette change a Conf command left pending.
void apply_pending_palette();

void reset_pull_down_for_tests();
