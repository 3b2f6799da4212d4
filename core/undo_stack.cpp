// The undo stack: hull file texts of the design before each command that changed it.
#include "core/undo_stack.h"

#include <deque>

#include "core/hull.h"
#include "core/hull_file.h"
#include "hydrostatics/float_condition.h"
#include "plates/ruling_store.h"

namespace {

struct Saved {
    std::string command, text, companion;
    float sinkage;
    int design_changed;
};

std::deque<Saved> steps;
UndoCompanion companion;
void (*refusal_reporter)(const std::string&) = nullptr;
std::string (*evaluation_check)() = nullptr;

// Why the design as the command left it may not stay: the file's own rules first, then whether
// it still evaluates.
std::string design_refusal(const std::string& text) {
    std::string refused = hull_text_refusal(text);
    if (refused.empty() && evaluation_check) refused = evaluation_check();
    return refused;
}

std::string companion_bytes() { return companion.save ? companion.save() : std::string(); }

}  // namespace

UndoStep::UndoStep(std::string command)
    : command_(std::move(command)),
      text_(write_hull_text()),
      companion_(companion_bytes()),
      sinkage_(float_condition.sinkage),
      design_changed_(hull.design_changed) {}

bool UndoStep::keep_if_changed() {
    const std::string now = write_hull_text();
    const bool design = now != text_ || float_condition.sinkage != sinkage_;
    if (!design && companion_bytes() == companion_) return false;
    if (const std::string refused = design ? design_refusal(now) : std::string(); !refused.empty()) {
        take_back();
        if (refusal_reporter) refusal_reporter(refused);
        return false;
    }
    steps.push_back({command_, text_, companion_, sinkage_, design_changed_});
    if (int(steps.size()) > UNDO_STEPS) steps.pop_front();
    if (design) hull.design_changed = 1;
    return true;
}

void UndoStep::take_back() {
    restore_design_snapshot({text_});
    float_condition.sinkage = sinkage_;
    hull.design_changed = design_changed_;
    forget_rulings();
    if (companion.restore) companion.restore(companion_);
}

void set_undo_companion(UndoCompanion c) { companion = c; }
void set_design_refusal_reporter(void (*report)(const std::string&)) { refusal_reporter = report; }
void set_design_evaluation_check(std::string (*check)()) { evaluation_check = check; }

DesignSnapshot take_design_snapshot() { return {write_hull_text()}; }

bool restore_design_snapshot(const DesignSnapshot& snapshot) {
    const std::string name = hull.hull_name, path = hull.hull_path, now = write_hull_text();
    const bool restored = read_hull_text(snapshot.text).ok;
    // The program wrote the text, so it reads back; were it not to, the design stays as it is.
    if (!restored) read_hull_text(now);
    hull.hull_name = name;
    hull.hull_path = path;
    return restored;
}

std::string undo_last_step() {
    if (steps.empty()) return {};
    const Saved last = steps.back();
    steps.pop_back();
    if (!restore_design_snapshot({last.text})) return {};
    float_condition.sinkage = last.sinkage;
    hull.design_changed = last.design_changed;
    forget_rulings();  // they lay on the lines as they were
    if (companion.restore) companion.restore(last.companion);
    return last.command;
}

int undo_step_count() { return int(steps.size()); }

void forget_undo_steps() { steps.clear(); }
