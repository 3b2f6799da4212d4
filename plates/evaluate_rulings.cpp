// The evaluation of a pair: chains, slot, search, and what is kept of it in the store.
#include "plates/evaluate_rulings.h"

#include "core/hull.h"
#include "plates/kilgore_search.h"
#include "plates/plate_chains.h"
#include "plates/plate_settings.h"
#include "plates/ruling_store.h"

namespace {

// The lines of a plate are fitted without the raked-transom cut-off.
struct TransomOff {
    // The member initializer runs before the constructor body, so kept holds the flag as it was
    // before it is cleared; the destructor writes it back whenever the object goes out of scope.
    int16_t kept = hull.transom_active;
    TransomOff() { hull.transom_active = 0; }
    ~TransomOff() { hull.transom_active = kept; }
};

// Each chain failure maps to the evaluation status of the same name, and ok becomes done; the
// final return is reached only for a value outside the four listed.
EvaluateStatus status_of(ChainStatus s) {
    switch (s) {
    case ChainStatus::ok: return EvaluateStatus::done;
    case ChainStatus::no_sections: return EvaluateStatus::no_sections;
    case ChainStatus::no_points: return EvaluateStatus::no_points;
    case ChainStatus::too_long: return EvaluateStatus::too_long;
    }
    return EvaluateStatus::no_points;
}

}  // namespace

EvaluationOutcome evaluate_rulings(const EvaluationHooks& hooks) {
    EvaluationOutcome out;
    // With no sections, the default outcome (status no_sections, count 0) is returned before the
    // transom flag is touched.
    if (hull.section_count < 1) return out;
    const int h = plate_settings.plate_line;
    // This must exist before build_plate_chains runs, which expects the cut-off off; it lives to
    // the end of the function, so each early return below also restores the flag.
    TransomOff transom_off;
    if (hooks.interpolating) hooks.interpolating();
    const PlateChains chains = build_plate_chains(h, plate_settings.end_curve_points);
    out.status = status_of(chains.status);
    if (out.status != EvaluateStatus::done) return out;
    // The comma expression sets no_memory, then returns out; the store is not written.
    if (!ensure_ruling_slot(h)) return out.status = EvaluateStatus::no_memory, out;
    if (hooks.searching) hooks.searching(chains.low.length - 1);
    // The end-curve point count is passed as high_start: build_plate_chains put the start end
    // curve in the high chain's first end_curve_points entries, so the high line's own points
    // begin there.
    const KilgoreResult found = kilgore_search(chains.high, chains.low, chains.own_low, plate_settings.end_curve_points,
                                               pair_rulings(h), hooks.progress);
    rulings.ruling_count[h] = int16_t(found.count);
    rulings.stern_ruling[h] = int16_t(found.stern_ruling);
    // own_low - 1 is the lower line's last own point, just before the finish end curve; e.g.
    // own_low 40 with 5 end points gives a low chain of 45 entries, and entry 39 gives the stern
    // tangent.
    const int stern = chains.own_low - 1;
    rulings.stern_tangent[h] = {chains.low.tx[stern], chains.low.ty[stern], chains.low.tz[stern]};
    out.count = found.count;
    out.limit_exceeded = found.limit_exceeded;
    return out;
}

// The transom cut-off is left as it is here, and the bare chains carry no end curves, so both
// lines start at entry 0.
int match_rulings_by_index() {
    if (hull.section_count < 1) return 0;
    const int h = plate_settings.plate_line;
    const PlateChains chains = build_bare_chains(h);
    if (chains.status != ChainStatus::ok) return 0;
    if (!ensure_ruling_slot(h)) return 0;
    RulingLine* r = pair_rulings(h);
    const int n = chains.high.length;
    for (int i = 0; i < n; ++i) {
        // Both chains are expected equally long; a shorter low chain repeats its last point.
        const int k = n - 1 - i;
        // With a high length of 10 and a low length of 8, k = 9, 8 and 7 all give j = 7, and below
        // that j = k; ruling 0 thus joins both lines' last points.
        const int j = k < chains.low.length ? k : chains.low.length - 1;
        r[i] = {chains.high.x[k], chains.high.y[k], chains.high.z[k], chains.low.x[j],
                chains.low.y[j],  chains.low.z[j],  float(k),         float(j)};
    }
    // Only the count is stored; the stern ruling and the stern tangent are left as they were.
    rulings.ruling_count[h] = int16_t(n);
    return n;
}
