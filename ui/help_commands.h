// Help menu commands: how to use help, the program banner and the free memory.
#pragma once

#include <string>

extern const char* const USING_HELP_TEXT;
extern const char* const ABOUT_TEXT;

// "Memory free is xxxK": the registry's budget left, in kilobytes ("%4ldK").
std::string memory_free_text();

void help_using();
void help_about();
void help_memory_usage();
