// Whole sessions through dialogs a new user trips over: a mistyped number, numbers wider than their
// field, a label's hot letter, the focus in a list of options beside its current choice, and a
// help page with an '&' in its text.
#include <fstream>
#include <sstream>

#include "devices/dxf/dxf_writer.h"
#include "hydrostatics/float_condition.h"
#include "shell/session.h"

namespace {

std::vector<std::string> lines_of(const std::string& grid) {
    std::vector<std::string> lines;
    std::istringstream in(grid);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The row of the grid that holds the text; empty when none does.
std::string row_with(const std::string& grid, const std::string& text) {
    for (const std::string& line : lines_of(grid))
        if (line.find(text) != std::string::npos) return line;
    return "";
}

// The row below the one that holds the text (a field under its label line).
std::string row_below(const std::string& grid, const std::string& text) {
    const std::vector<std::string> lines = lines_of(grid);
    for (std::size_t r = 0; r + 1 < lines.size(); ++r)
        if (lines[r].find(text) != std::string::npos) return lines[r + 1];
    return "";
}

// What a field shows between its brackets, blanks and all.
std::string bracketed(const std::string& row) {
    const std::size_t open = row.find('['), close = row.find(']', open);
    return open == std::string::npos || close == std::string::npos ? "?" : row.substr(open + 1, close - open - 1);
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class DialogSession : public Session {
protected:
    // The floating condition the example hull comes with, as Stat > Settings left with OK keeps it.
    FloatCondition as_loaded() {
        reset_everything();
        EXPECT_EQ(run("SS{Enter}", example("planing.hud")), 2);
        const FloatCondition loaded = float_condition;
        reset_everything();
        return loaded;
    }
};

// Stat > Settings: Heel, Pitch, Sinkage, Displacement, X-centre (LCG), Z-centre (VCG).
TEST_F(DialogSession, AnUnreadableNumberIsSaidAndTheDialogStaysOpenWithItsOtherFields) {
    const struct {
        const char* typed;    // into Displacement, after Pitch 5
        const char* message;  // what the box says
    } cases[] = {
        {"abc", "NOT A NUMBER"},
        {"X", "NOT A NUMBER"},     // a letter typed without Alt
        {"12x", "NOT A NUMBER"},   // a number with something after it
        {"1e39", "VALUE OUT OF RANGE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        reset_everything();
        const std::string script = std::string("SS{Tab}5{Tab}{Tab}") + c.typed +
                                   "{Tab}{Wait 50}{Snap message}{Wait 400}{Snap after}7{Enter}{Snap closed}";
        EXPECT_EQ(run(script, example("planing.hud")), 2);
        EXPECT_TRUE(has(snap("message"), c.message)) << snap("message");
        // The message gone, the dialog is still there: the pitch as typed, the displacement as it
        // was, and the next keys go to the displacement.
        const std::string after = snap("after");
        EXPECT_FALSE(has(after, c.message)) << after;
        EXPECT_EQ(trimmed(bracketed(row_with(after, "Pitch"))), "5") << after;
        EXPECT_NE(trimmed(bracketed(row_with(after, "Displacement"))), "") << after;
        EXPECT_FALSE(has(bracketed(row_with(after, "Displacement")), c.typed)) << after;
        EXPECT_EQ(float_condition.pitch, 5.0f);
        EXPECT_EQ(float_condition.displacement, 7.0f);
        // OK closed the box: the Stat pull-down is uncovered again.
        EXPECT_FALSE(has(snap("closed"), "Displacement [")) << snap("closed");
        EXPECT_TRUE(has(snap("closed"), "Balance hull")) << snap("closed");
    }
}

TEST_F(DialogSession, EscapeAndCancelStillCancelAndWhateverEndsTheDialogRemovesItsBox) {
    const FloatCondition loaded = as_loaded();
    const char* const endings[] = {
        "{Esc}",                // in the field after the refusal
        "{Alt-C}{Right}{Enter}",  // the Cancel button
        "{F10}",                // every level closed
    };
    for (const char* ending : endings) {
        SCOPED_TRACE(ending);
        reset_everything();
        EXPECT_EQ(run(std::string("SS{Tab}5{Tab}{Tab}abc{Tab}{Wait 400}") + ending + "{Snap closed}",
                      example("planing.hud")),
                  2);
        EXPECT_EQ(float_condition.pitch, loaded.pitch);  // the settings are left as they were
        EXPECT_EQ(float_condition.displacement, loaded.displacement);
        EXPECT_FALSE(has(snap("closed"), "Displacement [")) << snap("closed");
        EXPECT_FALSE(has(snap("closed"), "[  OK  ][Cancel]")) << snap("closed");
        EXPECT_EQ(window_depth(), std::string(ending) == "{F10}" ? 0 : 1);
    }
}

TEST_F(DialogSession, TheNextKeysAfterACancelledDialogGoToTheMenu) {
    // Escape from the refused number, then E: the Stat menu's Evaluate statics runs, not a field.
    EXPECT_EQ(run("SSabc{Tab}{Wait 400}{Esc}E{Wait 400}{Snap pages}", example("planing.hud")), 2);
    EXPECT_TRUE(has(snap("pages"), "Form coeff'ts")) << snap("pages");
    EXPECT_FALSE(has(snap("pages"), "Heel         [")) << snap("pages");
}

TEST_F(DialogSession, NumbersWiderThanTheirFieldReadAsTheSameNumberAndAreKeptWhole) {
    // Displacement and LCG typed, then the dialog opened again to show them.
    EXPECT_EQ(run("SS{Tab}{Tab}{Tab}123456.78{Tab}-1234.56789{Enter}SS{Snap wide}{Enter}", example("planing.hud")),
              2);
    const std::string wide = snap("wide");
    EXPECT_EQ(trimmed(bracketed(row_with(wide, "Displacement"))), "123456.78") << wide;
    EXPECT_EQ(trimmed(bracketed(row_below(wide, "X-centre of mass"))), "-1234.568") << wide;
    // Passed over with OK, both keep every digit typed.
    EXPECT_EQ(float_condition.displacement, 123456.78f);
    EXPECT_EQ(float_condition.lcg, -1234.56789f);

    reset_everything();
    EXPECT_EQ(run("SS{Tab}{Tab}{Tab}-1234567890{Enter}SS{Tab}{Tab}{Tab}{Snap huge}{Enter}", example("planing.hud")),
              2);
    EXPECT_EQ(trimmed(bracketed(row_with(snap("huge"), "Displacement"))), "-1.23e+09") << snap("huge");
    EXPECT_EQ(float_condition.displacement, -1234567890.0f);
}

TEST_F(DialogSession, TheHotLetterOfALabelLineGoesToTheFieldItNames) {
    const FloatCondition loaded = as_loaded();
    const struct {
        const char* script;
        float FloatCondition::*changed;
        float value;
    } cases[] = {
        {"SS{Alt-X}7{Enter}", &FloatCondition::lcg, 7.0f},
        {"SS{Alt-Z}3{Enter}", &FloatCondition::vcg, 3.0f},
        {"SS{Alt-X}{Alt-H}2{Enter}", &FloatCondition::heel, 2.0f},  // a field's own hot letter still works
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        reset_everything();
        EXPECT_EQ(run(c.script, example("planing.hud")), 2);
        FloatCondition expected = loaded;
        expected.*c.changed = c.value;
        EXPECT_EQ(float_condition.heel, expected.heel);
        EXPECT_EQ(float_condition.lcg, expected.lcg);
        EXPECT_EQ(float_condition.vcg, expected.vcg);
        EXPECT_EQ(float_condition.displacement, expected.displacement);
    }
}

TEST_F(DialogSession, AltWithADigitHotLetterChoosesItsOption) {
    // File > DXF output: "&2-d output" and "&3-d output".
    const struct {
        const char* script;
        int16_t before, after;
    } cases[] = {
        {"FD{Alt-3}{Enter}{Enter}", 0, 1},  // the options, then the file's name as offered
        {"FD{Alt-2}{Enter}{Enter}", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        reset_everything();
        fs::copy_file(example("planing.hud"), folder / "planing.hud", fs::copy_options::overwrite_existing);
        dxf_writer.dimension = c.before;
        EXPECT_EQ(run(std::string(c.script) + "{Wait 400}", (folder / "planing.hud").string()), 2);
        EXPECT_EQ(dxf_writer.dimension, c.after);
        EXPECT_TRUE(fs::exists(folder / "planing.dxf"));
    }
}

TEST_F(DialogSession, TheCurrentChoiceIsMarkedApartFromTheFocus) {
    // Conf > Plotter/printer: the focus two options below the current one (NONE).
    EXPECT_EQ(run("CP{Snap opened}{Tab}{Tab}{Down}{Down}{Snap moved}{Enter}P{Snap again}", example("planing.hud")),
              2);
    // Opened, and with the focus moved, the marker stands beside the current choice only.
    for (const char* name : {"opened", "moved", "again"}) {
        SCOPED_TRACE(name);
        const std::string shown = snap(name);
        const std::string marked = std::string(name) == "again" ? "epson lQ series 180 dpi" : "NONE";
        for (const char* option : {"NONE", "Epson 80 dpi", "epson lQ series 180 dpi", "IBM graphics"})
            EXPECT_EQ(has(row_with(shown, option), "*"), option == marked) << option << "\n" << shown;
    }
    // Enter chose the focused option.
    EXPECT_EQ(settings.output_device, 12);
}

TEST_F(DialogSession, AHelpPageShowsItsTextAsWritten) {
    // Run > Add program, F1 on Menu entry.
    EXPECT_EQ(run("RA{F1}{Snap help} {Esc}{Esc}", example("planing.hud")), 2);
    const std::string page = snap("help");
    EXPECT_TRUE(has(page, "MENU ENTRY")) << page;
    EXPECT_TRUE(has(page, "Put '&' before its hot letter.")) << page;
}

}  // namespace
