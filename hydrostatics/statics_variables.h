// The 24 hydrostatic variables that the variables plot steps and draws and Write variables lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hydrostatics/hull_statics.h"

// The variables in their menu order; the first five define the floating condition and can be
// stepped.
namespace statics_variable {
enum : int {
    WATERL, HEEL, DISPLA, PITCH, XCOFM, VOLUME, LCB, LCF, GZ, GM, M, MCT,
    MPI, WPLANE, WETSUR, LOA, LWL, BMAX, BWL, DRAFT, FREEBD, CM, CP, CB,
};
}

constexpr int STATICS_VARIABLE_COUNT = 24;
constexpr int STEPPED_VARIABLE_COUNT = 5;

inline constexpr const char* STATICS_VARIABLE_NAMES[STATICS_VARIABLE_COUNT] = {
    "WATERL", "HEEL", "DISPLA", "PITCH", "XCOFM", "VOLUME", "LCB", "LCF", "GZ", "GM", "M", "MCT",
    "MPI", "WPLANE", "WETSUR", "LOA", "LWL", "BMAX", "BWL", "DRAFT", "FREEBD", "CM", "CP", "CB"};

// The variable whose name is the text (letters compared in upper case); -1 for none.
int statics_variable_index(const std::string& name);

// Where the freeboard is taken: option 0 the smallest freeboard of line 1 (the sheer) over the
// hull and its stem end, whatever `line` and `section` hold; otherwise the freeboard of `line`
// (from 1) at `section`, or its smallest one for section 0.
struct FreeboardChoice {
    int16_t option = 0;
    int16_t section = 0;
    int16_t line = 1;
};

// The freeboard of a line in the current floating condition: its clearance above the waterline,
// on the side of the positive half-breadths. Sections where the line does not exist are passed.
double line_freeboard(const FreeboardChoice& choice);

// Which of the costlier results a set of variables needs.
struct VariableNeeds {
    bool heel = false;       // GZ, GM, M, MCT and BMAX come from the heel evaluation
    bool wetted = false;     // WETSUR
    bool freeboard = false;  // FREEBD
};
VariableNeeds variable_needs(int a, int b);
VariableNeeds all_variable_needs();

using StaticsVariableValues = std::array<double, STATICS_VARIABLE_COUNT>;

// The variables of the hull as the last statics evaluation left it in the current floating
// condition. Needed parts not asked for are left 0. The righting lever divides by the condition's
// displacement (at least 0.001). Throws FloatingPointError rather than give a non-finite value.
StaticsVariableValues statics_variables(const HullStatics& statics, const VariableNeeds& needs,
                                        const FreeboardChoice& freeboard);

// The unit a variable is measured in, with the current unit names ("-" for a pure number).
std::string statics_variable_unit(int variable);
// A plot axis's name: the variable and its unit ("GZ, m"), the name alone for a pure number.
std::string statics_variable_axis_label(int variable);
// The unit of an area under a curve of `plotted` over steps of `stepped`: the two units side by
// side ("m deg"), a pure number's left out.
std::string statics_area_unit(int plotted, int stepped);
