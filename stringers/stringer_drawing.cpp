// Drawing the stringers: each is copied into the first spare line row, given its section range
// and its start and end positions, and traced as a hull line is.
#include "stringers/stringer_drawing.h"

#include <array>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "geometry/line_trace.h"
#include "stringers/stringer_ends.h"
#include "stringers/stringer_store.h"
#include "views/drawing_context.h"
#include "views/stringer_seam.h"

namespace {

constexpr int STRINGER_COLOUR = 6;  // the diagonals' colour

// The spare row a trace borrows, put back when it ends.
class BorrowedRow {
public:
    // Saves the row's four offset and control arrays, its section range and its stem radius, and
    // the destructor writes them all back, so the spare row is restored however the trace ends;
    // copying is deleted so the restore runs only once.
    explicit BorrowedRow(int row)
        : row_(row), first_section_(hull.first_section[row]), last_section_(hull.last_section[row]),
          stem_radius_(hull.stem_radius[row]) {
        for (int q = 0; q < 4; ++q)
            for (int s = 0; s < SECTION_SLOTS; ++s) saved_[q][s] = rows(q)[s];
    }
    ~BorrowedRow() {
        for (int q = 0; q < 4; ++q)
            for (int s = 0; s < SECTION_SLOTS; ++s) rows(q)[s] = saved_[q][s];
        hull.first_section[row_] = first_section_;
        hull.last_section[row_] = last_section_;
        hull.stem_radius[row_] = stem_radius_;
    }
    BorrowedRow(const BorrowedRow&) = delete;
    BorrowedRow& operator=(const BorrowedRow&) = delete;

    float* rows(int q) const {
        switch (q) {
        case 0: return hull.y_offset[row_];
        case 1: return hull.z_offset[row_];
        case 2: return hull.y_control[row_];
        default: return hull.z_control[row_];
        }
    }

private:
    int row_;
    int16_t first_section_, last_section_;
    float stem_radius_;
    std::array<std::array<float, SECTION_SLOTS>, 4> saved_{};
};

// One run of consecutive placed sections of a stringer, first < last.
void trace_run(const StringerRecord& r, int first, int last, int code, float side_first, float side_last, int split) {
    // The first spare row, at total_line_count; draw_stringers returns early when that row would
    // lie past array_rows or MAX_LINE_ROWS.
    const int row = hull.total_line_count;
    BorrowedRow borrowed(row);
    float* y = borrowed.rows(0);
    float* z = borrowed.rows(1);
    for (int i = first; i <= last; ++i) {
        y[i] = r.y[std::size_t(i)];
        z[i] = r.z[std::size_t(i)];
        borrowed.rows(2)[i] = 0.0f;
        borrowed.rows(3)[i] = 1.0f;
    }
    y[START_CONDITION_SLOT] = z[START_CONDITION_SLOT] = 2.0f;
    y[END_CONDITION_SLOT] = z[END_CONDITION_SLOT] = 1.0f;
    hull.first_section[row] = int16_t(first);
    hull.last_section[row] = int16_t(last);
    hull.stem_radius[row] = 0.0f;
    // Must be built after the row is filled, because on the stem it writes into y[0], and must
    // live through trace_line. Being declared after borrowed, it is destroyed first, so the
    // section x values come back before the row does.
    const StringerEnds ends(r, first, last, {y});
    trace_line(row, side_first, side_last, code, first, last, split, nullptr, nullptr, nullptr, true);
}

void draw_stringer(const StringerRecord& r, int code, float side_first, float side_last, int split) {
    // Splits the stringer into runs of consecutive placed sections. For example, placed at 2, 3
    // and 5 over 2..5: i=2, j=3 traces 2..3; then i=4 skips to 5, j=5, and the lone section is not
    // traced because j > i fails. With first_section -1 the loop never runs.
    int i = r.first_section;
    while (i >= 0 && i <= r.last_section) {
        while (i <= r.last_section && !r.placed[std::size_t(i)]) ++i;
        int j = i;
        while (j + 1 <= r.last_section && r.placed[std::size_t(j) + 1]) ++j;
        if (i <= r.last_section && j > i) trace_run(r, i, j, code, side_first, side_last, split);
        i = j + 1;
    }
}

}  // namespace

void draw_stringers(int code, float side_first, float side_last, int split_section) {
    // When the store's block has been freed, this zeroes the counts and total first, so no record
    // is read from a released block.
    drop_released_stringers();
    if (hull.total_line_count >= hull.array_rows || hull.total_line_count >= MAX_LINE_ROWS) return;
    use_colour(STRINGER_COLOUR);
    // Starts at 1 because a pair is named by its higher line a and also uses line a - 1.
    for (int a = 1; a < STRINGER_PAIRS; ++a) {
        const StringerPair& p = stringers.pairs[a];
        for (int k = p.first; k < p.first + p.count; ++k) draw_stringer(stringers[k], code, side_first, side_last, split_section);
    }
}

void install_stringers() {
    set_stringer_drawing(draw_stringers);
    // The undo stack takes a byte image of the store with each step and puts it back through
    // restore_stringer_store.
    set_undo_companion({stringer_store_bytes, restore_stringer_store});
}
