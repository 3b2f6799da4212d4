// Edit > Alter sectioning: how many sections and where, asked on the screen, listed, confirmed,
// then the hull re-sectioned as one undo step.
#include "editing/commands/resection_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "core/hull.h"
#include "core/undo_stack.h"
#include "devices/graphics_device.h"
#include "devices/text_cells.h"
#include "editing/commands/remembered_values.h"
#include "editing/resection.h"
#include "geometry/hull_refresh.h"
#include "tanks/tank_statics.h"
#include "ui/command_ui.h"
#include "ui/field_editors.h"
#include "ui/index_list.h"
#include "ui/text_output.h"

namespace {

constexpr const char* SAVE_FIRST =
    "IT IS STRONGLY RECOMMENDED THAT YOU SAVE\nYOUR CURRENT HULL DATA SET BEFORE PROCEEDING.\nALL EXPLICIT SECTION "
    "DATA YOU HAVE WILL\nPROBABLY BE LOST.\n\nPress [F2] to save the hull before proceeding";
constexpr const char* MUST_INCREASE = "SECTION POSITIONS\nMUST INCREASE";
constexpr int FIELD_OFFSET = 12, FIRST_ROW = 2;


// The number of text rows on the device, less two. max(1, ...) keeps a zero cell height from
// dividing by zero; for example, a height of 480 with 16-pixel cells gives 30 rows and a last row
// of 28.
int last_row() { return current_device.height / std::max(1, current_device.cell_height) - 2; }

// Rows of questions down the text area, starting again at the top when the screen is full.
struct QuestionRows {
    int row;
    // The row moves on before it is returned, so QuestionRows{5} asks its first question on row 6.
    // Once past last_row the area is cleared and asking resumes at FIRST_ROW, with the headings
    // gone.
    int next() {
        if (++row > last_row()) {
            clear_drawing_area();
            row = FIRST_ROW;
        }
        return row;
    }
};

void heading(int row, const char* text) { text_at(TEXT_AREA_COLUMN, row, text); }

// Positions for sections between the lines' forward ends, then x0, then evenly to the last
// section. Nothing when a count is left with Escape or is unreadable, or there is no room.
std::optional<std::vector<float>> interpolated_stem_positions(int n) {
    const ResectionReference ref = resection_reference();
    // h is the spacing that n evenly placed sections would have over r_max + x_last - x0. For
    // example, r_max 2, x_last 20, x0 2 and n 11 give h = 2.
    const float h = (ref.r_max + ref.x_last - ref.x0) / float(n - 1);
    clear_drawing_area();
    heading(2, "For each section, enter a new value, press Enter to accept");
    heading(3, "the default, Esc to accept all:");
    heading(5, "Enter number of sections between lines ...");
    QuestionRows rows{5};
    std::vector<float> p;
    for (int i = 1; i < hull.line_count; ++i) {
        // d is how far line i's section-0 offset lies below line i-1's. Pairs where it is not
        // positive (or is NaN) get no question.
        const float d = hull.y_offset[i - 1][0] - hull.y_offset[i][0];
        if (!(d > 0.0f)) continue;
        const int row = rows.next();
        char label[32];
        std::snprintf(label, sizeof label, "%2d and %2d: ", i, i + 1);
        text_at(TEXT_AREA_COLUMN, row, label);
        // The default count is the number of h-spaced sections that fit strictly inside d, and is
        // never negative. For example, d = 5 and h = 2 give trunc(2.5) - 1 = 1.
        int16_t count = int16_t(std::max(0.0f, std::trunc(d / h) - 1.0f));
        // Any result but stored abandons the whole list, so nothing is re-sectioned.
        if (enter_integer(count, 8, TEXT_AREA_COLUMN + FIELD_OFFSET, row) != NumberEntry::stored) return std::nullopt;
        // Every stem position, x0 and at least the last section must fit in the n sections.
        if (count < 0 || int(p.size()) + count + 1 > n - 2) {
            ui_message("Too many sections between lines\nfor the number of sections.");
            return std::nullopt;
        }
        // The pair's positions start at x0 less line i-1's offset and go aft in count + 1 equal
        // steps. For example, x0 2, offset 5, d 3 and count 2 give -3, -2, -1, and the next pair
        // starts at 2 - 2 = 0.
        const float step = d / float(count + 1);
        p.push_back(ref.x0 - hull.y_offset[i - 1][0]);
        for (int k = 0; k < count; ++k) p.push_back(p.back() + step);
    }
    p.push_back(ref.x0);
    // The positions end at x0 here. spread_to_last_section is left to fill the rest up to n.
    spread_to_last_section(p, n);
    return p;
}

// Every position typed, the defaults spread evenly from the last one typed to the last section.
std::vector<float> specified_positions(int n) {
    const ResectionReference ref = resection_reference();
    // The first defaults run from x0 - r_max to x_last in n - 1 equal steps.
    float h = (ref.x_last - (ref.x0 - ref.r_max)) / float(n - 1);
    float v = ref.x0 - ref.r_max;
    clear_drawing_area();
    heading(2, "Enter required section positions:");
    QuestionRows rows{2};
    std::vector<float> p(std::size_t(n), 0.0f);
    for (int i = 0; i < n; ++i) {
        for (;;) {
            float next = v;
            // Before each question, every position from i on is refilled from the current default
            // and spacing. Enter therefore keeps the evenly spread value, and the later defaults
            // follow it.
            for (int k = i; k < n; ++k, next += h) p[std::size_t(k)] = next;
            const int row = rows.next();
            char label[32];
            std::snprintf(label, sizeof label, "Section %2d: ", i);
            text_at(TEXT_AREA_COLUMN, row, label);
            const bool typed = enter_real(p[std::size_t(i)], 10, TEXT_AREA_COLUMN + FIELD_OFFSET, row) == NumberEntry::stored;
            // Only a typed value that does not exceed the one before asks the same section again.
            // A result other than stored leaves the default at i and moves on.
            if (!typed || i == 0 || p[std::size_t(i)] > p[std::size_t(i - 1)]) break;
            ui_message(MUST_INCREASE);
        }
        if (i < n - 1) {
            // After each section but the last, the remaining spacing is reworked from the value at
            // i. For example, x_last 20, p[i] 8, n 11 and i 4 give h = 12 / 6 = 2 and a next
            // default of 10.
            h = (ref.x_last - p[std::size_t(i)]) / float(n - 1 - i);
            v = p[std::size_t(i)] + h;
        }
    }
    return p;
}

// The new stations, four to a line in the text area; the row after the last.
int show_listing(const std::vector<float>& p) {
    clear_drawing_area();
    set_line_start_column(TEXT_AREA_COLUMN);
    set_text_position(TEXT_AREA_COLUMN, FIRST_ROW);
    write_text("New stations will be located as follows:\n");
    set_text_position(TEXT_AREA_COLUMN, 3);
    int column = TEXT_AREA_COLUMN;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char station[24];
        // Each entry is ten characters plus a two-character separator, which matches the twelve
        // added to column. Reaching column 70 ends the text line instead of writing a separator.
        std::snprintf(station, sizeof station, "%2d%8.3f", int(i), double(p[i]));
        write_text(station);
        column += 12;
        if (column >= 70) {
            write_text("\n");
            column = TEXT_AREA_COLUMN;
        } else {
            write_text(" |");
        }
    }
    // The text cursor's line is on the last station line, so the row after it is free for the
    // confirmation.
    return text_cells.line + 1;
}

// The confirmation below the listing.
DialogBox confirmation_box(int row) {
    char position[8];
    // The row is written as two digits after "30", clamped to 0–99 so the position text stays four
    // characters in the buffer.
    std::snprintf(position, sizeof position, "30%02d", std::clamp(row, 0, 99));
    return DialogBox{{position, "Select Ok to proceed with re-sectioning", "     Cancel to abort the change ...", ""}};
}

std::optional<std::vector<float>> new_positions(StemChoice choice, int n) {
    switch (choice) {
        case StemChoice::interpolate: return interpolated_stem_positions(n);
        case StemChoice::specify: return specified_positions(n);
        // Retain, and any other value, keeps the stem positions.
        default: return retained_stem_positions(n);
    }
}

}  // namespace

const DialogBox& resection_dialog() {
    static const DialogBox box{{"0113", "n&Umber of sections     [   ]", "&Ignore sections [          ]",
                                "&Retain stem      ", "i&Nterpolate stem", "&Specify positions", ""}};
    return box;
}

void edit_alter_sectioning() {
    // With fewer than two sections the command does nothing.
    if (hull.section_count < 2) return;
    ui_message_wait(SAVE_FIRST);
    int16_t n = hull.section_count;
    int16_t choice = edit_remembered.resection_choice;
    std::string& ignore_text = edit_remembered.ignore_list;
    const DialogField fields[] = {integer_field(n), text_field(ignore_text), option_field(choice)};
    if (ui_dialog(resection_dialog(), fields) != 1) return;
    // The choice is clamped to the three options and remembered before any check, so a refused
    // entry still keeps it. The ignore text is remembered through its reference in the same way.
    edit_remembered.resection_choice = int16_t(clamp_option(choice, 3));
    // Only a result of exactly 1 is accepted; the list is parsed straight into
    // hull.ignore_section.
    if (parse_index_list(ignore_text, hull.ignore_section) != 1) {
        ui_message(IMPROPER_CHARACTER);
        return;
    }
    if (n < MIN_RESECTION_COUNT || n > MAX_RESECTION_COUNT) {
        ui_message("The number of sections must be 2 to 61");
        return;
    }
    const StemChoice stem = StemChoice(edit_remembered.resection_choice);
    const std::optional<std::vector<float>> p = new_positions(stem, n);
    if (!p) return;
    // The listing is drawn before the refusal check, so a refusal is read with the positions on
    // screen.
    const int row = show_listing(*p);
    if (const std::string refused = resection_refusal(*p); !refused.empty()) {
        ui_message_wait(refused);
        return;
    }
    // Cancel returns before the undo step exists, leaving the hull untouched.
    if (ui_dialog(confirmation_box(row)) != 1) return;
    UndoStep step("Alter sectioning");
    // The sections, the hull's derived data and the tank capacities are all rebuilt within the one
    // undo step.
    resection(*p, stem);
    refresh_hull();
    tank_capacities();
    step.keep_if_changed();
}
