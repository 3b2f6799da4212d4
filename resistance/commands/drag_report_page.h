// A method's single-speed report on the text screen, with its validity lines below it.
#pragma once

#include <string>
#include <vector>

#include "resistance/drag_result.h"
#include "resistance/validity_ranges.h"

// The report, or why the method gives no value, followed by a blank line and the validity lines;
// empty when the method wrote neither.
std::string report_page_text(DragMethod method, const DragResult& result);
// Shows each message in a box, then the report page (when there is one) on the cleared text
// screen.
void show_drag_result(DragMethod method, const DragResult& result);
