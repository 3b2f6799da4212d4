// Evaluating the rulings of the current pair (Kilgore) and the index-matched rulings of stringers.
#pragma once

#include <functional>

enum class EvaluateStatus { done, no_sections, no_points, too_long, no_memory };

// What the evaluation tells the screen while it runs.
struct EvaluationHooks {
    std::function<void()> interpolating;     // the lines are being fitted
    std::function<void(int)> searching;      // the search starts at this low point
    std::function<void(int)> progress;       // low point j is taken up
};

struct EvaluationOutcome {
    EvaluateStatus status = EvaluateStatus::no_sections;
    int count = 0;
    bool limit_exceeded = false;
};

// The rulings of pair plate_line into its slot. The raked-transom cut-off is off while the lines
// are fitted and is restored on every way out. Nothing in the store changes unless it is done.
EvaluationOutcome evaluate_rulings(const EvaluationHooks& hooks = {});

// Ruling i joins the two lines' points counted from their ends alike; 0 when the hull has no
// sections or memory cannot be had, else the number of rulings made.
int match_rulings_by_index();
