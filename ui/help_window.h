// Context help on the screen: F1 shows the page for the open menu levels.
#pragma once

// Shows the help page of the context (the help contexts of window levels 0, 1 and 2), then each
// continuation the user asks for with the space bar; any other key ends the help. Nothing happens
// when the help files are not open or no page is made for the context, or while a help page is
// already showing. The pending keys are emptied afterwards.
void show_help();
