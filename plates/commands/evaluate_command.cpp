// Plate > Evaluate: the rulings of the current pair, with what the screen shows meanwhile.
#include <cstdio>
#include <string>

#include "devices/graphics_device.h"
#include "plates/commands/plate_commands.h"
#include "plates/commands/plate_screen.h"
#include "plates/commands/progress_clock.h"
#include "plates/evaluate_rulings.h"
#include "plates/plate_settings.h"
#include "plates/ruling_crossings.h"
#include "ui/command_ui.h"

namespace {

void tell_failure(const EvaluationOutcome& out) {
    switch (out.status) {
    case EvaluateStatus::too_long: ui_message(PLATE_CHAINS_FULL); break;
    case EvaluateStatus::no_points: ui_message(PAIR_HAS_NO_POINTS); break;
    default: break;  // no sections: nothing to do; no memory: the allocation layer told the user
    }
}

}  // namespace

void plate_evaluate() {
    ProgressBeat beat(0);
    int figure_row = 0;
    EvaluationHooks hooks;
    hooks.interpolating = [] {
        clear_drawing_area();
        centred_text(0, INTERPOLATING);
    };
    hooks.searching = [&](int j) {
        clear_drawing_area();
        centred_text(0, CALCULATING);
        figure_row = 3;
        centred_figure(figure_row, j);
        beat = ProgressBeat(clock_centiseconds());
    };
    // The figure follows the low point being worked on, at most once a second.
    hooks.progress = [&](int j) {
        if (beat.due(clock_centiseconds())) centred_figure(figure_row, j);
    };
    const EvaluationOutcome out = evaluate_rulings(hooks);
    if (out.status != EvaluateStatus::done) {
        tell_failure(out);
        return;
    }
    if (out.limit_exceeded) ui_message(RULING_LIMIT);
    clear_drawing_area();
    centred_text(0, CALCULATION_COMPLETED);
    const RulingCrossings crossing = find_crossing_rulings(plate_settings.plate_line);
    if (!crossing.any()) return;
    centred_text(2, NOT_DEVELOPABLE);
    centred_text(3, crossing_summary(crossing, pair_ruling_count(plate_settings.plate_line)));
}
