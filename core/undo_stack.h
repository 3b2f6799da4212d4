// Undo of whole commands: before a command changes the design, the design as its hull file holds
// it (with the sinkage, which the file does not keep) goes on a stack of the last steps.
#pragma once

#include <string>

inline constexpr int UNDO_STEPS = 20;

// State another part of the program keeps beside the hull file (the stringers), saved and put back
// with each step as bytes; a command that changes only it is a step too, one that leaves the
// design itself unchanged (and unmarked).
struct UndoCompanion {
    std::string (*save)() = nullptr;
    void (*restore)(const std::string&) = nullptr;
};
void set_undo_companion(UndoCompanion companion);

// Tells the user why a command's change was taken back (set by the user interface).
void set_design_refusal_reporter(void (*report)(const std::string& reason));
// The second half of the design check, beside the file's rules: why the design would no longer
// evaluate, empty when it does (set by the program; computation is not reached from here).
void set_design_evaluation_check(std::string (*check)());

// The design before a command, taken when the command starts; `keep_if_changed` puts it on the
// stack (and marks the design changed) only when the command did change what the file holds.
// A change that leaves a design whose file would not open again as it (the reader's own rules and
// limits), or that no longer evaluates, is taken back instead: the design is as before the
// command, and the reporter says why.
class UndoStep {
public:
    explicit UndoStep(std::string command);
    // True when the design differs from the one taken at the start and was kept.
    bool keep_if_changed();

private:
    void take_back();
    std::string command_, text_, companion_;
    float sinkage_;
    int design_changed_;
};

// The design as its file holds it, to be put back exactly when a command cannot finish.
struct DesignSnapshot {
    std::string text;
};
DesignSnapshot take_design_snapshot();
// The design of the snapshot, keeping the name and the file it goes with; false (and the design
// as it was) when the text does not read.
bool restore_design_snapshot(const DesignSnapshot& snapshot);

// Restores the design of the last step and drops it; the command's name, empty when there was
// nothing to undo.
std::string undo_last_step();
int undo_step_count();
// A design loaded or made anew starts with nothing to undo.
void forget_undo_steps();
