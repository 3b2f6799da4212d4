// The dialog engine: typed values, Cancel, the field editors' numbers, arrays and their index,
// options, callbacks, Y/N flags, hot letters, the mouse, help contexts and definition errors.
#include "ui/engine_fixture.h"

#include <bit>
#include <vector>

#include "ui/dialog.h"
#include "ui/program_exit.h"

namespace {

// Three bracket fields at column 1, row 5: lines on rows 6, 7 and 8, fields from column 10.
const DialogBox THREE_FIELDS{{"0105", "&Length [        ]", "&Count  [    ]", "&Name   [          ]", ""}};

// The three_fields helper plays a key script and runs the THREE_FIELDS dialog on length, count and
// name. It returns the dialog's result, or SCRIPT_RAN_OUT if the script ended while a key was
// awaited.
class DialogEngine : public EngineTest {
protected:
    int three_fields(const std::string& script) {
        play(script);
        const DialogField fields[] = {real_field(length), integer_field(count), text_field(name)};
        return until_script_ends([&] { return dialog(THREE_FIELDS, fields); });
    }
    // These start values are the ones the tests expect to see drawn ("12.5", "4", "OLD") and kept
    // when a field is not stored.
    float length = 12.5f;
    int16_t count = 4;
    std::string name = "OLD";
};

TEST_F(DialogEngine, TypedValuesAreStoredAndOkGivesOne) {
    // Tab stores each number and moves on. Enter on the last field ends the dialog with OK, which
    // returns 1.
    EXPECT_EQ(three_fields("20.25{Tab}7{Tab}Hull Two{Enter}"), 1);
    EXPECT_EQ(length, 20.25f);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(name, "Hull Two");  // a text field keeps the case typed
    // The dialog's window is gone from the window stack once it returns.
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(DialogEngine, CancelKeepsTheFieldsCompletedBeforeIt) {
    // Length and Count were stored as Tab left them. Ending in Cancel returns 0 without undoing
    // them, and Name, not typed into, keeps "OLD".
    EXPECT_EQ(three_fields("20.25{Tab}7{Tab}{Alt-C}{Right}{Enter}"), 0);
    EXPECT_EQ(length, 20.25f);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(name, "OLD");
}

TEST_F(DialogEngine, EscapeInATextFieldLeavesItsTextAsItWas) {
    // Escape returns 0 and drops the text typed into Name.
    EXPECT_EQ(three_fields("{Tab}{Tab}New name{Esc}"), 0);
    EXPECT_EQ(name, "OLD");
}

TEST_F(DialogEngine, TheFirstKeyTypedReplacesTheShownValue) {
    // The first key clears the shown "12.5", so "3" alone becomes the value.
    EXPECT_EQ(three_fields("3{Enter}"), 1);
    EXPECT_EQ(length, 3.0f);
    length = 3.5f;
    // Backspace removes the '5' of the shown "3.5" and editing goes on from "3.". "7" is appended,
    // giving 3.7.
    EXPECT_EQ(three_fields("{Backspace}7{Enter}"), 1);  // after a Backspace keys are appended
    EXPECT_EQ(length, 3.7f);
}

TEST_F(DialogEngine, AFieldPassedOverKeepsEveryDigit) {
    length = 0.123456789f;
    EXPECT_EQ(three_fields("{Tab}{Tab}{Enter}"), 1);
    // The bit patterns are compared, so any rounding through the shown text would fail here. A
    // field only Tabbed past keeps its exact value.
    EXPECT_EQ(std::bit_cast<uint32_t>(length), std::bit_cast<uint32_t>(0.123456789f));
    length = 123456.78f;  // wider than the field
    EXPECT_EQ(three_fields("{Enter}"), 1);
    // 123456.78 does not fit the 8-cell field, yet Enter keeps it whole rather than storing what
    // is shown.
    EXPECT_EQ(length, 123456.78f);
}

TEST_F(DialogEngine, ANumberThatCannotBeStoredIsSaidAndItsFieldIsEditedAgain) {
    const struct {
        const char* refused;  // typed, then the field is edited again
        const char* message;
    } cases[] = {
        {"abc{Enter}", "NOT A NUMBER"},        {"x{Tab}", "NOT A NUMBER"},
        {"2.5x{Enter}", "NOT A NUMBER"},       {"2 5{Tab}", "NOT A NUMBER"},
        {"inf{Enter}", "VALUE OUT OF RANGE"},  {"nan{Tab}", "VALUE OUT OF RANGE"},
        {"{Tab}40000{Enter}", "VALUE OUT OF RANGE"}, {"{Tab}-40000{Tab}", "VALUE OUT OF RANGE"},
        {"{Tab}x{Enter}", "NOT A NUMBER"},     {"{Tab}2.5{Enter}", "NOT A NUMBER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        length = 12.5f;
        count = 4;
        // The same field takes the next number typed; Enter then ends the dialog with OK.
        EXPECT_EQ(three_fields(std::string(c.refused) + "{Wait 50}{Snap said}{Wait 400}{Snap after}9{Enter}"), 1);
        EXPECT_TRUE(has(snap("said"), c.message)) << snap("said");
        EXPECT_FALSE(has(snap("after"), c.message)) << snap("after");
        // Cases starting with {Tab} are typed into Count, an integer: "40000" is past its range
        // and "2.5" is not a whole number. The others go to Length, where "inf" and "nan" are out
        // of range.
        const bool in_count = std::string(c.refused).starts_with("{Tab}");
        EXPECT_EQ(length, in_count ? 12.5f : 9.0f);
        EXPECT_EQ(count, in_count ? 9 : 4);
        EXPECT_TRUE(has(snap("after"), in_count ? "Count  [4   ]" : "Length [12.5    ]")) << snap("after");
        EXPECT_EQ(window_depth(), 0);
    }
}

TEST_F(DialogEngine, EscapeOrCancelAfterARefusedNumberCancelsAndAnEmptiedFieldKeepsItsValue) {
    const struct {
        std::string script;
        int result;
        float length;
        int16_t count;
    } cases[] = {
        {"7{Tab}abc{Tab}{Esc}", 0, 7.0f, 4},
        {"7{Tab}abc{Tab}{Alt-C}{Right}{Enter}", 0, 7.0f, 4},
        {"{Backspace}{Backspace}{Backspace}{Backspace}{Tab}3{Enter}", 1, 12.5f, 3},  // emptied: kept, Tab goes on
        {"{Backspace}{Backspace}{Backspace}{Backspace}{Enter}", 1, 12.5f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        length = 12.5f;
        count = 4;
        EXPECT_EQ(three_fields(c.script), c.result);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(window_depth(), 0);
    }
}

TEST_F(DialogEngine, AClickOnCancelAfterAMistypedNumberCancels) {
    // THREE_FIELDS at column 1, row 5: the buttons follow "&Name   [          ]" on row 8.
    const int cancel_column = 2 + 20 + 1 + 8;
    // The second argument turns the mouse on, so the click event is read.
    play("7{Tab}abc" + click(cancel_column, 8), true);
    const DialogField fields[] = {real_field(length), integer_field(count), text_field(name)};
    EXPECT_EQ(until_script_ends([&] { return dialog(THREE_FIELDS, fields); }), 0);
    EXPECT_EQ(length, 7.0f);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(window_depth(), 0);
}

TEST_F(DialogEngine, ANumberWiderThanItsFieldShowsAsTheSameNumber) {
    const struct {
        float length;
        int16_t count;
        const char* length_shown;  // 8 cells
        const char* count_shown;   // 4 cells
    } cases[] = {
        {123456.78f, -1234, "123456.8", "-1e3"},  // "-1e3" rather than the tail "1234"
        {-1234.56789f, 12345, "-1234.57", "1e4"},
        {-12345678.0f, 32767, "-1.2e+07", "3e4"},
        {0.5f, -999, "0.5     ", "-999"},  // fitting values show as always
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length_shown);
        length = c.length;
        count = c.count;
        EXPECT_EQ(three_fields("{Snap shown}{Tab}{Tab}{Enter}"), 1);
        EXPECT_TRUE(has(snap("shown"), std::string("Length [") + c.length_shown)) << snap("shown");
        EXPECT_TRUE(has(snap("shown"), std::string("Count  [") + c.count_shown)) << snap("shown");
        // Passed over, both keep their values whole.
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(DialogEngine, ALabelLinesHotLetterGoesToTheFieldBelowIt) {
    // "&Wide label over its field" has no bracket, so Alt-W goes to the field on the line below
    // it, beta. "&3-d" and "&2-d" are the two options, 0 and 1.
    const DialogBox box{{"0105", "&Alpha [    ]", "&Wide label over its field", "       [    ]", "&3-d", "&2-d", ""}};
    const struct {
        const char* script;
        int16_t alpha, beta, option;
    } cases[] = {
        {"{Alt-W}5{Enter}", 1, 5, 0},
        {"{Alt-W}{Alt-A}6{Enter}", 6, 2, 0},
        {"{Alt-2}{Enter}", 1, 2, 1},  // Alt and a digit hot letter
        {"{Tab}{Alt-3}{Enter}", 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        int16_t alpha = 1, beta = 2, option = 0;
        // This case starts on option 1, so Alt-3 must move the choice back to 0 for the check to
        // mean anything.
        if (std::string(c.script) == "{Tab}{Alt-3}{Enter}") option = 1;
        const DialogField fields[] = {integer_field(alpha), integer_field(beta), option_field(option)};
        play(c.script);
        EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), 1);
        EXPECT_EQ(alpha, c.alpha);
        EXPECT_EQ(beta, c.beta);
        EXPECT_EQ(option, c.option);
    }
}

TEST_F(DialogEngine, ARealTypedWithTrailingZerosShowsWithout) {
    EXPECT_EQ(three_fields("2.50000{Enter}"), 1);
    // An empty script draws the dialog again and stops at the first key wait. That leaves the
    // screen as the dialog draws it.
    EXPECT_EQ(three_fields(""), SCRIPT_RAN_OUT);
    // The stored 2.5 is drawn without the typed trailing zeros.
    EXPECT_EQ(row(6), "  Length [2.5     ]");
    EXPECT_EQ(row(7), "  Count  [4   ]");
    // The buttons follow the last line of the box on the same row, one space after it.
    EXPECT_EQ(row(8), "  Name   [OLD       ] [  OK  ][Cancel]");
}

TEST_F(DialogEngine, ArrayFieldsShowTheElementOfTheIndexAndRefuseAnIndexOutside) {
    const DialogBox box{{"0105", "Line number [    ]", "Radius [         ]", ""}};
    int16_t line = 1;
    std::vector<float> radii{1.5f, 2.5f, 3.5f};
    const DialogField fields[] = {integer_field(line), real_array_field(radii)};
    auto run = [&](const std::string& script) {
        play(script);
        return until_script_ends([&] { return dialog(box, fields); });
    };
    // Index 2 picks radii[1], so the Radius field shows 2.5 once Tab leaves the index.
    EXPECT_EQ(run("2{Tab}"), SCRIPT_RAN_OUT);
    EXPECT_TRUE(has(row(7), "Radius [2.5")) << row(7);

    EXPECT_EQ(run("3{Tab}9{Enter}"), 1);
    EXPECT_EQ(line, 3);
    // Index 3 is the last of three elements, so 9 goes into radii[2].
    EXPECT_EQ(radii, (std::vector<float>{1.5f, 2.5f, 9.0f}));

    // With three elements, 4 is past the end and 0 is below the 1-based start. Both are refused:
    // line stays 2 and Radius still shows element 2's 2.5.
    for (const char* refused : {"4{Tab}", "0{Tab}"}) {
        line = 2;
        EXPECT_EQ(run(refused), SCRIPT_RAN_OUT) << refused;
        EXPECT_EQ(line, 2) << refused;
        EXPECT_TRUE(has(row(6), "Line number [2")) << row(6);
        EXPECT_TRUE(has(row(7), "Radius [2.5")) << row(7);
    }
}

TEST_F(DialogEngine, OptionsShowAClampedValueAndStoreTheChoice) {
    const DialogBox box{{"0105", "&Red", "&Green", "&Blue", ""}};
    const struct {
        int16_t start;
        const char* script;
        int result;
        int16_t value;
    } cases[] = {
        {7, "{Enter}", 1, 2},   // shown on Blue, the last
        {-3, "{Enter}", 1, 0},  // shown on Red
        {0, "G{Enter}", 1, 1},  // the hot letter chooses and the list goes on
        {0, "{Down}{Down}{Enter}", 1, 2},
        {1, "{Esc}", 0, 1},
        {0, "B{Esc}", 0, 2},  // chosen before the Escape: kept
    };
    for (const auto& c : cases) {
        int16_t value = c.start;
        const DialogField fields[] = {option_field(value)};
        play(c.script);
        EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), c.result) << c.script;
        EXPECT_EQ(value, c.value) << c.script;
    }
}

TEST_F(DialogEngine, ACallbackListCallsItsFunctionWithTheOption) {
    const DialogBox box{{"0105", "&One", "&Two", "T&hree", ""}};
    std::vector<int> called;
    // A callback field has no stored value; the chosen option's index is passed to the function
    // instead.
    const DialogField fields[] = {callback_field([&](int k) { called.push_back(k); })};
    play("{Down}{Enter}");
    EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), 1);
    // Down moves to "&Two", index 1. The function is called once, with 1, when Enter ends the
    // dialog.
    EXPECT_EQ(called, (std::vector<int>{1}));
}

TEST_F(DialogEngine, YesNoFlagsAreSetByYAndNAndEscapeRestoresThem) {
    const DialogBox box{{"0105", "&Add hull file (Y/N) [  ]", ""}};
    const struct {
        int16_t start;
        const char* script;
        int result;
        int16_t value;
    } cases[] = {
        {0, "Y{Enter}", 1, 1},
        {1, "N{Tab}{Enter}", 1, 0},
        {0, "YNY{Enter}", 1, 1},
        {0, "YQ{Enter}", 1, 1},  // other letters are ignored
        {0, "Y{Esc}", 0, 0},
    };
    for (const auto& c : cases) {
        int16_t value = c.start;
        const DialogField fields[] = {yes_no_field(value)};
        play(c.script);
        EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), c.result) << c.script;
        EXPECT_EQ(value, c.value) << c.script;
    }
}

TEST_F(DialogEngine, KeysMoveBetweenFieldsAndButtons) {
    const DialogBox box{{"0105", "&Alpha [    ]", "&Beta  [    ]", ""}};
    const struct {
        const char* script;
        int result;
        int16_t alpha, beta;
    } cases[] = {
        {"{Alt-B}5{Enter}", 1, 1, 5},          // Alt and a hot letter go to its line
        {"{Tab}{ShiftTab}9{Enter}", 1, 9, 2},  // back to the first field
        {"{Down}6{Up}8{Enter}", 1, 8, 6},
        {"{Tab}{Tab}{Enter}", 1, 1, 2},        // from the last field to OK
        {"{Alt-O}{Right}{Enter}", 0, 1, 2},    // Alt-O to the buttons, Cancel
        {"{Alt-O}{Tab}3{Enter}", 1, 3, 2},     // Tab from the buttons to the first field
        {"{Alt-O}C", 0, 1, 2},                 // C is Cancel's hot letter
        {"7{Alt-O}O", 1, 7, 2},
    };
    for (const auto& c : cases) {
        int16_t alpha = 1, beta = 2;
        const DialogField fields[] = {integer_field(alpha), integer_field(beta)};
        play(c.script);
        EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), c.result) << c.script;
        EXPECT_EQ(alpha, c.alpha) << c.script;
        EXPECT_EQ(beta, c.beta) << c.script;
    }
}

TEST_F(DialogEngine, ClicksEditAFieldChooseAnOptionAndPressAButton) {
    // Box at column 1, row 5, its lines from column 2: Alpha on row 6, Beta on row 7, the options
    // 13 columns in (the widest field line, 12, + 1); the last row (8) holds only the buttons.
    const DialogBox box{{"0105", "&Alpha [    ]", "&Beta  [    ]", "&Port", "&Starboard", ""}};
    // The options start one past the widest field line: 2 + 13 = 15. The buttons are on row 8 from
    // column 2, and Cancel starts 8 cells after OK.
    const int option_column = 2 + 13, ok_column = 2, cancel_column = ok_column + 8;
    const struct {
        std::string script;
        int result;
        int16_t alpha, beta, side;
    } cases[] = {
        {click(4, 7) + "5{Enter}", 1, 1, 5, 0},
        {click(option_column, 7) + "{Enter}", 1, 1, 2, 1},
        {"3" + click(ok_column, 8), 1, 3, 2, 0},
        {"3" + click(cancel_column, 8), 0, 3, 2, 0},
        {click(60, 20) + "4{Enter}", 1, 4, 2, 0},  // outside the box: editing goes on
    };
    for (const auto& c : cases) {
        int16_t alpha = 1, beta = 2, side = 0;
        const DialogField fields[] = {integer_field(alpha), integer_field(beta), option_field(side)};
        play(c.script, true);
        EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), c.result) << c.script;
        EXPECT_EQ(alpha, c.alpha) << c.script;
        EXPECT_EQ(beta, c.beta) << c.script;
        EXPECT_EQ(side, c.side) << c.script;
    }
}

TEST_F(DialogEngine, AQuestionWithoutFieldsIsAnsweredWithTheButtons) {
    const DialogBox box{{"0115", "The design has been changed.", "       Are you sure?", ""}};
    const struct {
        const char* script;
        int result;
    } cases[] = {{"{Enter}", 1}, {"{Esc}", 0}, {"{Right}{Enter}", 0}, {"C", 0}, {"O", 1}, {"{Right}{Left}{Enter}", 1}};
    for (const auto& c : cases) {
        play(c.script);
        EXPECT_EQ(until_script_ends([&] { return dialog(box); }), c.result) << c.script;
    }
    play("");
    EXPECT_EQ(until_script_ends([&] { return dialog(box); }), SCRIPT_RAN_OUT);
    // "0115" puts the box on row 15, so the two lines are on rows 16 and 17, and the buttons
    // follow the last line.
    EXPECT_EQ(row(17), "         Are you sure? [  OK  ][Cancel]");
}

TEST_F(DialogEngine, TheHelpContextIsTheRunningNumberOfTheFieldOrOption) {
    const DialogBox box{{"0105", "&Alpha [    ]", "&Port", "&Starboard", "&Both", ""}};
    int16_t alpha = 0, side = 0;
    const DialogField fields[] = {integer_field(alpha), option_field(side)};
    std::vector<int> contexts;
    play("{F1}{Tab}{F1}{Down}{F1}{Down}{F1}{Enter}");
    // Each F1 calls the show_help hook, which records help_context(1) at that moment.
    set_key_hooks({.show_help = [&] { contexts.push_back(help_context(1)); }});
    EXPECT_EQ(until_script_ends([&] { return dialog(box, fields); }), 1);
    // The integer field is 1 and the three options are 2 to 4. Down moves the help number along
    // with the choice.
    EXPECT_EQ(contexts, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DialogEngine, ADefinitionThatDoesNotMatchItsFieldsIsAnError) {
    int16_t value = 0;
    const struct {
        DialogBox box;
        std::vector<DialogField> fields;
    } cases[] = {
        {{{"0105", "No bracket here", ""}}, {integer_field(value)}},
        {{{"0105", "Value [    ]", "Another [    ]", ""}}, {integer_field(value)}},
        {{{"0105", "Value [    ]", ""}}, {integer_field(value), option_field(value)}},
        {{{"01x5", "Value [    ]", ""}}, {integer_field(value)}},
    };
    for (const auto& c : cases) {
        // A screen must be set up before dialog is called, even though no key is read.
        play("");
        try {
            dialog(c.box, c.fields);
            ADD_FAILURE() << c.box.texts[1] << ": no error";
        } catch (const ProgramExit& e) {
            EXPECT_EQ(e.status, 1);
            EXPECT_EQ(e.message.substr(0, 6), "ERROR!");
        }
    }
}

TEST_F(DialogEngine, NoMemoryForTheBoxGivesZeroAndTheRecoveryKeys) {
    play("");
    install_out_of_memory_key_seam();
    // The budget leaves only 100 bytes above what is in use, too little for the box's window.
    set_memory_budget(memory_usage().bytes_in_use + 100);
    const DialogField fields[] = {real_field(length), integer_field(count), text_field(name)};
    // Without memory, dialog returns 0 at once: no window is left behind, seven keys are queued
    // and a temporary release is marked pending.
    EXPECT_EQ(dialog(THREE_FIELDS, fields), 0);
    EXPECT_EQ(window_depth(), 0);
    EXPECT_EQ(pending_key_count(), 7);
    EXPECT_TRUE(temporary_release_pending());
    // The seam installed above is removed so that it does not reach later tests.
    set_out_of_memory_key_seam(nullptr);
}

}  // namespace
