// The viewing-position and view-options dialogs through a scripted dialog engine: their texts,
// what OK and Cancel leave, the family the interval applies to, the lists of lines and sections,
// and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/hull.h"
#include "ui/command_ui.h"
#include "ui/index_list.h"
#include "views/contour_grid.h"
#include "views/commands/view_commands.h"
#include "views/view_options.h"
#include "views/view_transform.h"
#include "views/view_fixture.h"

namespace {

// Tests drive the view commands through a replaced command_ui.dialog. answer installs an engine
// that records the texts and the number of fields shown. It also reads the first real field and,
// in ten-field dialogs, the family option, before letting the test write its own values into the
// bound fields. The engine then returns 1 for OK or 0 for Cancel. Each test calls answer before
// the command, because only the command opens the dialog. Refusals land in the fixture's messages.
// The indices used with real_at, int_at and text_at follow the options dialog's order: 0 interval,
// 2 lines, 3 sections, 5 tanks, 8 number sections, 9 family.
class ViewDialogs : public ViewTest {
protected:
    // The engine: records the box and what the fields held, then lets the test fill them in.
    void answer(int result, std::function<void(std::span<const DialogField>)> fill) {
        // The lambda captures result and fill by value, so it outlives this call. It captures
        // this, so every opening of a dialog overwrites the members below. A later answer replaces
        // the whole engine.
        command_ui.dialog = [this, result, fill](const DialogBox& box, std::span<const DialogField> fields) {
            shown = box.texts;
            fields_shown = fields.size();
            // This is read before fill runs, so first_value holds what the command put in the
            // field, not the test's answer. Only a real field is read, because std::get would
            // throw std::bad_variant_access on any other type.
            if (!fields.empty() && fields[0].type == FieldType::real) first_value = *std::get<float*>(fields[0].target);
            // Only the view options dialog has ten fields. Its field 9 is the family option, read
            // before fill so the test sees the family the command opened on.
            if (fields.size() == 10) family_shown = *std::get<int16_t*>(fields[9].target);
            if (fill) fill(fields);
            return result;
        };
    }
    // The texts of the last box shown: its title code first, then its lines.
    std::vector<std::string> shown;
    std::size_t fields_shown = 0;
    // Stays -1 if no dialog ran or its first field was not real.
    float first_value = -1.0f;
    // Stays -1 unless a ten-field dialog was shown.
    int family_shown = -1;
};

// These helpers return references into the command's own variables, so assigning through them is
// how the test answers. k is not checked against the span's size, and a field of another type
// makes std::get throw.
float& real_at(std::span<const DialogField> f, int k) { return *std::get<float*>(f[std::size_t(k)].target); }
int16_t& int_at(std::span<const DialogField> f, int k) { return *std::get<int16_t*>(f[std::size_t(k)].target); }
std::string& text_at(std::span<const DialogField> f, int k) { return *std::get<std::string*>(f[std::size_t(k)].target); }

TEST_F(ViewDialogs, TheDialogsBindToTheirFields) {
    ViewOptions o;
    float a = 0, b = 0, c = 0;
    int16_t family = 0;
    const DialogField position[] = {real_field(a), real_field(b), real_field(c)};
    EXPECT_TRUE(bind_dialog(viewing_position_dialog("0110"), position).layout);
    EXPECT_TRUE(bind_dialog(viewing_position_dialog("0107"), position).layout);
    const DialogField options[] = {real_field(a), real_field(b), text_field(o.lines_to_plot),
                                   text_field(o.sections_to_plot), real_field(c), yes_no_field(o.show_tanks),
                                   yes_no_field(o.show_stringers), yes_no_field(o.show_frame_outlines),
                                   yes_no_field(o.number_sections), option_field(family)};
    const DialogBinding binding = bind_dialog(view_options_dialog(), options);
    ASSERT_TRUE(binding.layout) << binding.problem;
    // The four option lines are the families shown as texts 11 to 14: waterlines, buttocks,
    // diagonals and none of the above.
    EXPECT_EQ(binding.layout->fields[9].option_lines.size(), 4u);
}

TEST_F(ViewDialogs, ViewingPositionOkSetsTheEyeAndItsElevation) {
    answer(1, [](std::span<const DialogField> f) {
        real_at(f, 0) = 30.0f;
        real_at(f, 1) = 0.0f;
        real_at(f, 2) = 0.0f;
    });
    // refit is cleared first, so the 1 expected afterwards must come from the OK.
    view_settings.refit = 0;
    view_viewing_position();
    EXPECT_EQ(shown, (std::vector<std::string>{"0110", "&Azimuth [          ]", "&Y-pos'n [          ]",
                                               "&Z-pos'n [          ]", ""}));
    EXPECT_EQ(view_settings.azimuth, 30.0f);
    // With y and z both 0, the elevation is 90, looking straight down. In the second pass y = z =
    // 10 gives atan2(10, 10), about 45. That case uses EXPECT_NEAR because degrees come from the
    // program's own factor 0.01745329.
    EXPECT_EQ(view_settings.elevation, 90.0f);  // both positions 0
    EXPECT_EQ(view_settings.refit, 1);
    answer(1, [](std::span<const DialogField> f) {
        real_at(f, 1) = 10.0f;
        real_at(f, 2) = 10.0f;
    });
    view_viewing_position();
    EXPECT_NEAR(view_settings.elevation, 45.0f, 1e-3f);
}

TEST_F(ViewDialogs, ViewingPositionCancelLeavesTheEyeWhereItWas) {
    answer(0, [](std::span<const DialogField> f) { real_at(f, 0) = 77.0f; });
    view_viewing_position();
    // Cancel returns 0, so the 77 the engine wrote is dropped and the eye keeps its starting
    // azimuth and distance.
    EXPECT_EQ(view_settings.azimuth, 0.0f);
    EXPECT_EQ(view_settings.eye_z, 1000.0f);
}

TEST_F(ViewDialogs, TheViewOptionsDialogHasItsTexts) {
    answer(0, nullptr);
    view_set_options();
    // Sixteen texts: the title code, the heading, nine labels, four family options and one more
    // that is not checked here.
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown[0], "0111");
    EXPECT_EQ(shown[1], "INTERPRETED LINES ...........");
    const char* labels[] = {"&Interval", "&Angle", "&Lines to plot", "&Sections to plot", "s&Kin thickness",
                            "&Tanks (Y/N)", "strin&Gers (Y/N)", "&Frame outlines (Y/N)", "n&Umber sections (Y/N)"};
    // rfind(label, 0) == 0 checks only that each text starts with its label, leaving the rest of
    // the line free.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(shown[std::size_t(k) + 2].rfind(labels[k], 0), 0u) << labels[k];
    EXPECT_EQ(shown[11], "&Waterlines");
    EXPECT_EQ(shown[12], "&Buttocks");
    EXPECT_EQ(shown[13], "&Diagonals");
    EXPECT_EQ(shown[14], "&None of the above");
}

// The dialog opens on the first family with a positive interval and shows that interval.
TEST_F(ViewDialogs, TheDialogShowsTheFamilyInUse) {
    struct Case {
        float ViewOptions::*interval;
        int family;
    };
    // A null member pointer leaves every interval at its reset value, so the dialog opens on
    // family 3 with 0 in the interval field.
    for (const Case& c : {Case{&ViewOptions::waterline_interval, 0}, Case{&ViewOptions::buttock_interval, 1},
                          Case{&ViewOptions::diagonal_interval, 2}, Case{nullptr, 3}}) {
        // The reset keeps an interval set in an earlier round from being the first positive one.
        // For example, buttocks alone at 0.3 must show family 1 and 0.3.
        reset_view_options();
        if (c.interval) view_options.*c.interval = 0.3f;
        answer(0, nullptr);
        view_set_options();
        EXPECT_EQ(family_shown, c.family);
        EXPECT_FLOAT_EQ(first_value, c.interval ? 0.3f : 0.0f);
    }
}

// After OK only the chosen family keeps an interval; none of the above switches all three off.
TEST_F(ViewDialogs, OnlyTheChosenFamilyKeepsAnInterval) {
    load_example("trawler");
    for (int16_t family : {0, 1, 2, 3}) {
        // All three intervals start at 0.7, so each round shows both that the chosen family takes
        // 0.25 and that the other two drop to 0. Family 3 leaves all three at 0.
        view_options.waterline_interval = view_options.buttock_interval = view_options.diagonal_interval = 0.7f;
        answer(1, [family](std::span<const DialogField> f) {
            real_at(f, 0) = 0.25f;
            int_at(f, 9) = family;
        });
        view_set_options();
        EXPECT_EQ(view_options.waterline_interval, family == 0 ? 0.25f : 0.0f) << family;
        EXPECT_EQ(view_options.buttock_interval, family == 1 ? 0.25f : 0.0f) << family;
        EXPECT_EQ(view_options.diagonal_interval, family == 2 ? 0.25f : 0.0f) << family;
    }
}

// Lines are listed from 1: "1,3" selects lines 0 and 2, and the 32nd line can be chosen too.
TEST_F(ViewDialogs, LineListsCountFromOneUpToTheLastLine) {
    struct Case {
        const char* list;
        std::vector<int> selected;
    };
    // "30:" is open-ended and runs to the last line, selecting indices 29 to 31. "NONE" clears
    // every flag.
    for (const Case& c : {Case{"1,3", {0, 2}}, Case{"32", {31}}, Case{"30:", {29, 30, 31}}, Case{"NONE", {}}}) {
        answer(1, [&c](std::span<const DialogField> f) { text_at(f, 2) = c.list; });
        view_set_options();
        std::vector<int> selected;
        for (int k = 0; k < MAX_LINES; ++k)
            if (view_options.line_selected[std::size_t(k)]) selected.push_back(k);
        EXPECT_EQ(selected, c.selected) << c.list;
        // The list is stored exactly as typed, so it reappears the next time the dialog opens.
        EXPECT_EQ(view_options.lines_to_plot, c.list);
    }
    answer(1, [](std::span<const DialogField> f) { text_at(f, 2) = "ALL"; });
    view_set_options();
    // "ALL" sets every flag up to MAX_LINES.
    for (int k = 0; k < MAX_LINES; ++k) EXPECT_EQ(view_options.line_selected[std::size_t(k)], 1) << k;
}

TEST_F(ViewDialogs, SectionListsCountFromZero) {
    answer(1, [](std::span<const DialogField> f) { text_at(f, 3) = "0,2:4"; });
    view_set_options();
    // "0,2:4" counts from 0: sections 0, 2, 3 and 4 are set, and 1, 5, 6 and 7 are clear.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(view_options.section_selected[std::size_t(k)], (k == 0 || (k >= 2 && k <= 4)) ? 1 : 0) << k;
}

// A list that does not parse is refused with its message; its flags and text stay as they were,
// and the other fields still take their new values.
TEST_F(ViewDialogs, AnImproperListLeavesTheSelectionAsItWas) {
    // The first OK stores a valid list, giving the refused pass a selection to leave in place.
    answer(1, [](std::span<const DialogField> f) { text_at(f, 3) = "1,3"; });
    view_set_options();
    answer(1, [](std::span<const DialogField> f) {
        text_at(f, 3) = "1;2";
        // Number sections is switched on alongside the bad list, to show that the other fields are
        // still applied.
        int_at(f, 8) = 1;
    });
    view_set_options();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], IMPROPER_CHARACTER);
    EXPECT_EQ(view_options.sections_to_plot, "1,3");
    EXPECT_EQ(view_options.section_selected[1], 1);
    EXPECT_EQ(view_options.section_selected[2], 0);
    EXPECT_EQ(view_options.number_sections, 1);
}

// An interval that would give more than a few hundred lines across the hull is refused: the
// intervals stay as they were.
TEST_F(ViewDialogs, AnIntervalTooSmallIsRefused) {
    load_example("trawler");
    // Family 0 is chosen below, so an accepted OK would zero the buttock interval. Its staying at
    // 0.5 shows that nothing was applied.
    view_options.buttock_interval = 0.5f;
    answer(1, [](std::span<const DialogField> f) {
        real_at(f, 0) = 0.0001f;
        int_at(f, 9) = 0;
    });
    view_set_options();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], INTERVAL_TOO_SMALL);
    EXPECT_EQ(view_options.waterline_interval, 0.0f);
    EXPECT_EQ(view_options.buttock_interval, 0.5f);
}

TEST_F(ViewDialogs, CancelChangesNothing) {
    // The engine writes into each kind of field: real, option, text and yes/no. The result 0 must
    // discard all of them.
    answer(0, [](std::span<const DialogField> f) {
        real_at(f, 0) = 0.5f;
        int_at(f, 9) = 0;
        text_at(f, 2) = "1";
        int_at(f, 5) = 1;
    });
    // refit starts at 0, so a Cancel that asked for a refit would show up here.
    view_settings.refit = 0;
    view_set_options();
    EXPECT_EQ(view_options.waterline_interval, 0.0f);
    EXPECT_EQ(view_options.lines_to_plot, "ALL");
    EXPECT_EQ(view_options.show_tanks, 0);
    EXPECT_EQ(view_settings.refit, 0);
}

}  // namespace
