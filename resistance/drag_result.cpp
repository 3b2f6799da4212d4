// Messages and refusals of the drag methods.
#include "resistance/drag_result.h"

#include <algorithm>
#include <cstdio>

#include "resistance/drag_hull.h"

void add_message_once(DragResult& result, const std::string& message) {
    // An exact string match; messages keep the order in which they were first added.
    if (std::find(result.messages.begin(), result.messages.end(), message) == result.messages.end())
        result.messages.push_back(message);
}

DragResult not_applicable(const std::string& method, const std::string& reason) {
    // has_value stays false, so the result carries only the message.
    DragResult r;
    r.messages.push_back(method + " not applicable:\n" + reason);
    return r;
}

void refuse_non_positive_drag(DragResult& result, const std::string& method, int units) {
    // Results without a value and drags above zero are left as they are.
    if (!result.has_value || result.drag > 0.0) return;
    char text[160];
    // A drag of -0.5 in units 1 reads "... the drag it finds, -0.500 tonne, is not above zero.";
    // text past 159 characters is cut off.
    std::snprintf(text, sizeof text, "%s gives no value at this speed:\nthe drag it finds, %.3f %s, is not above zero.",
                  method.c_str(), result.drag, mass_unit(units));
    result.no_value = text;
    result.has_value = false;
    result.drag = 0.0;
    result.report.clear();
}
