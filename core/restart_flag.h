// The restart flag: commands that need the screen set up again end the main loop's inner pass.
#pragma once

extern bool restart_flag;

// Ends the inner loop after the current command; the outer loop then runs again.
inline void request_restart() { restart_flag = true; }
