// Messages and refusals of the drag methods.
#include "resistance/drag_result.h"

#include <algorithm>

void add_message_once(DragResult& result, const std::string& message) {
    if (std::find(result.messages.begin(), result.messages.end(), message) == result.messages.end())
        result.messages.push_back(message);
}

DragResult not_applicable(const std::string& method, const std::string& reason) {
    DragResult r;
    r.messages.push_back(method + " not applicable:\n" + reason);
    return r;
}
