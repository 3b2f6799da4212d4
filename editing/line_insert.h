// Inserting a hull line: a copy of a line beside it, or a new line halfway along the section
// curves between two lines.
#pragma once

#include <string>

enum class InsertPlace { at_this_line = 0, between = 1 };

// What the user typed: the line number (from 1), and for a line between two others the sections
// (from 0) over which the new line runs.
struct LineInsert {
    int number = 1;
    int start = 0, end = 0;
    InsertPlace place = InsertPlace::between;
};

inline constexpr const char* LINE_TABLE_FULL = "LINE TABLE FULL";
inline constexpr const char* LINE_NUMBER_OUT_OF_RANGE = "LINE NUMBER OUT OF RANGE";
inline constexpr const char* SECTION_OUT_OF_RANGE = "SECTION OUT OF RANGE";

// Why the insertion cannot be made, as the message to show; empty when it can. Lines go among
// the hull lines only: a copy of hull line 1 .. line_count, or a line between two hull lines,
// over sections where the lower of them exists, start not after end.
std::string insert_line_refusal(const LineInsert& request);

// Inserts the line (the request already accepted): the rows below move down one, the stem line
// and the tank table follow. 0, with nothing changed, when the line arrays cannot grow.
int insert_line(const LineInsert& request);
