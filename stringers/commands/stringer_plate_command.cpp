// Plate > strinGer: one stringer developed as a strip of its width, by Kilgore rulings or by
// rulings matched point for point.
#include <algorithm>

#include "plates/commands/plate_commands.h"
#include "plates/evaluate_rulings.h"
#include "plates/plate_settings.h"
#include "stringers/commands/stringer_commands.h"
#include "core/hull.h"
#include "stringers/stringer_layout.h"
#include "stringers/stringer_store.h"
#include "stringers/stringer_strip.h"
#include "ui/command_ui.h"

namespace {

struct StripChoice {
    int16_t line = 0;   // the pair's higher-indexed line, from 1; 0 until first asked
    int16_t index = 1;  // the stringer within the pair, from 1
    int16_t true_development = 0;
};
StripChoice choice;

bool refused(StripRefusal why) {
    switch (why) {
    case StripRefusal::none: return false;
    case StripRefusal::no_stringers: ui_message(NO_STRINGERS_FOR_PAIR); break;
    case StripRefusal::no_such_stringer: ui_message(NO_SUCH_STRINGER); break;
    case StripRefusal::no_width: ui_message(STRINGER_WIDTH_NOT_POSITIVE); break;
    }
    return true;
}

}  // namespace

const DialogBox& stringer_plate_dialog() {
    static const DialogBox box{{"0112", "&Number of higher-indexed line [    ]", "&Index of stringer between pair [    ]",
                                "Beware - true development is unlikely", "to work - see Help for an explanation",
                                "&False development", "&True development", ""}};
    return box;
}

void reset_stringer_plate_for_tests() { choice = StripChoice{}; }

void stringer_plate() {
    // First offered: the pair last laid out.
    if (choice.line <= 0) choice.line = stringer_settings.line > 0 ? stringer_settings.line : int16_t(hull.stem_line + 1);
    const DialogField fields[] = {integer_field(choice.line), integer_field(choice.index),
                                  option_field(choice.true_development)};
    if (ui_dialog(stringer_plate_dialog(), fields) != 1) return;
    const int a = choice.line - 1, n = choice.index - 1;
    if (refused(strip_refusal(a, n))) return;
    StripRows rows(a, n);
    plate_settings.plate_line = int16_t(rows.plate_line());
    if (choice.true_development) plate_evaluate();
    else match_rulings_by_index();
}
