// File > New: dimensions edited in copies, refused with a message until they make a hull.
#include "ui/new_hull_command.h"

#include <string>

#include "core/hull.h"
#include "core/hull_file.h"
#include "core/new_hull.h"
#include "core/settings.h"
#include "hydrostatics/commands/opening_condition.h"
#include "ui/command_ui.h"

namespace {

// The design goes: no sections, no hull file, no name.
void empty_design() {
    clear_design();
    // The first section position is reset by hand after clear_design, so the emptied hull keeps no
    // stale first station.
    hull.section_x[0] = 0.0f;
    hull.hull_path.clear();
    // An empty design still shows a name in the status line: "(undef)", not a blank.
    hull.hull_name = "(undef)";
    ui_show_status();
}

// The dimensions dialog over a copy; 1 on OK with the copy's values in d.
int ask_dimensions(NewHullDimensions& d) {
    // OK writes the edits back into d, so when file_new re-asks after a refusal, the dialog offers
    // the values just typed rather than the defaults.
    NewHullDimensions e = d;
    // The field order follows new_hull_dialog's text: one integer, seven reals, then the three
    // curve choices and the two baseline choices.
    const DialogField fields[] = {
        integer_field(e.lines),        real_field(e.length),         real_field(e.beam),
        real_field(e.transom_beam),    real_field(e.rake),           real_field(e.draft),
        real_field(e.stem_freeboard),  real_field(e.stern_freeboard), option_field(e.curves),
        option_field(e.baseline),
    };
    if (ui_dialog(new_hull_dialog(), fields) != 1) return 0;
    // The 3 and the 2 are the numbers of curve choices and baseline choices in new_hull_dialog.
    e.curves = int16_t(clamp_option(e.curves, 3));
    e.baseline = int16_t(clamp_option(e.baseline, 2));
    d = e;
    return 1;
}

// Each line's curve in turn; a cancelled question leaves that line and the rest as chines.
void ask_line_curves(NewHullDimensions& d) {
    d.line_curve.fill(CHINE_CURVE);
    for (int i = 1; i < d.lines; ++i) {
        int16_t choice = CHINE_CURVE;
        const DialogField fields[] = {option_field(choice)};
        if (ui_dialog(line_curve_dialog(i), fields) != 1) return;
        // The 2 is the number of choices in line_curve_dialog.
        d.line_curve[std::size_t(i)] = int16_t(clamp_option(choice, 2));
    }
}

}  // namespace

const DialogBox& delete_hull_question() {
    // "0103" is the position as two digits of column then two of row, as prompts.cpp builds it:
    // column 1, row 3.
    static const DialogBox box{{"0103", "Delete the existing hull?", ""}};
    return box;
}

const DialogBox& new_hull_dialog() {
    static const DialogBox box{{"0103",
                                "n&Umber of hull lines      [    ]",
                                "o&Verall length        [        ]",
                                "&Maximum beam          [        ]",
                                "&Transom beam          [        ]",
                                "r&Ake of stem          [        ]",
                                "&Draft                 [        ]",
                                "&Stem freeboard        [        ]",
                                "st&Ern freeboard       [        ]",
                                "section curves all ch&Ines  ",
                                "section curves all &Rounded",
                                "specify curves i&Ndividually",
                                " ",
                                "&Waterline is baseline",
                                "&Keel is baseline",
                                ""}};
    return box;
}

DialogBox line_curve_dialog(int line) {
    const std::string i = std::to_string(line), next = std::to_string(line + 1);
    return {{"3211", "&Chine along line " + i, "&Rounded from " + i + "-" + next, ""}};
}

void file_new() {
    // The question comes only when sections exist; declining it leaves the design untouched.
    if (hull.section_count != 0 && ui_dialog(delete_hull_question()) != 1) return;
    // The design is emptied before the dimensions are asked, so cancelling that dialog afterwards
    // leaves an empty design rather than the old one.
    empty_design();
    // The starting values depend on the unit setting.
    NewHullDimensions d = default_new_hull_dimensions(settings.units);
    for (;;) {
        if (ask_dimensions(d) != 1) return;
        const std::string problem = new_hull_problem(d);
        // new_hull_problem's empty text means the dimensions make a hull; any other text is shown,
        // and the loop asks again.
        if (problem.empty()) break;
        ui_message(problem);
    }
    if (d.curves == CURVES_PER_LINE) ask_line_curves(d);
    // A failed build is reported as a lack of memory.
    if (build_new_hull(d)) float_new_hull();
    else ui_message(INSUFFICIENT_MEMORY);
}
