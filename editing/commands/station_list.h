// The list of section positions shown while a command asks for a section.
#pragma once

#include <string>
#include <vector>

// The heading, then "%3d:%7.3f" (index, position) for every section, five to a line; section
// count / 5 + 3 lines in all.
std::vector<std::string> station_list_lines();

// Shows the list at text column 2, row 7 while it lives; removes it at the end of the command.
class StationList {
public:
    StationList();
    ~StationList();
    StationList(const StationList&) = delete;
    StationList& operator=(const StationList&) = delete;

private:
    bool shown_ = false;
};
