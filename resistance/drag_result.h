// What a drag method gives back: the drag (or none), its report, its messages and the parameters
// its validity range is judged on.
#pragma once

#include <string>
#include <vector>

// A hull or flow parameter as the method used it; speed-dependent ones decide whether a curve
// point lies inside the method's speed range.
struct RangeValue {
    std::string name;
    double value = 0.0;
};

struct DragResult {
    bool has_value = false;
    double drag = 0.0;                  // in the mass-force unit of the hull
    std::string report;                 // the single-speed report ("\n" between lines)
    std::vector<std::string> messages;  // each shown in a box, in order
    std::vector<RangeValue> parameters;
    std::string no_value;               // why a method that ran gives no value here, shown in place of its report
};

// Whether the method writes its report (a single speed) or only gives the drag (a curve point).
enum class DragMode { report, curve };

inline constexpr const char* NEGATIVE_BASE_MESSAGE = "Base of power expression was\nnegative; zero was returned";

// Adds a message unless the result already carries it: each is shown once per call.
void add_message_once(DragResult& result, const std::string& message);
// The method cannot be applied to this hull: the reason is said once and there is no value.
DragResult not_applicable(const std::string& method, const std::string& reason);
// A regression run beyond the hulls and speeds it was fitted to can give a drag of zero or less:
// that is no value, and its report no result. A drag above zero is left as it is.
void refuse_non_positive_drag(DragResult& result, const std::string& method, int units);
