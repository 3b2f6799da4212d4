// The Stat menu's statics summary pages on a box barge, whose answers are worked by hand, and the
// Settings, Balance hull and Evaluate statics commands around them.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "hydrostatics/balance.h"
#include "ui/command_tree.h"
#include "hydrostatics/evaluate_statics.h"
#include "hydrostatics/heel.h"
#include "tests/hydrostatics/stat_fixture.h"
#include "tests/hydrostatics/test_hulls.h"
#include "ui/number_format.h"

namespace {

// The text area's left edge, and the column the values end at (their trailing blank).
constexpr int LEFT = 22;
constexpr int VALUE_END = LEFT + 43;
constexpr int SCREEN_COLUMNS = 80;

// A box barge 20 m long, 4 m wide, 2 m deep (sheer at depth 0, bottom at depth 2), floating at
// sinkage 1 (draught T = 1) in metres and tonnes, its centre of mass 0.5 below the sheer.
//   V = 4 * 1 * 20 = 80, displacement = 1.025 * 80 = 82, Aw = 80, MPI = 82, wetted = 2*20*(2+1) = 120
//   VCB = 1.5 (depth), BM = I_T / V = (20 * 4^3 / 12) / 80 = 4/3, KM = 1.5 - 4/3 = 1/6 (depth)
//   GM = VCG - KM = 1/3, righting moment per degree = GM * 82 * 0.01745329
//   MCT = (1.025 * 4 * 20^3 / 12 - (1.5 - 0.5) * 82) / 20 * 0.01
void float_box_barge() {
    box_hull(2.0f, 2.0f, 20.0f);
    settings.units = 1;
    float_condition.sinkage = 1.0f;
    float_condition.vcg = 0.5f;
}

constexpr double KM_DEPTH = 1.5 - 4.0 / 3.0;
constexpr double GM = 0.5 - KM_DEPTH;

struct ExpectedLine {
    int row;
    const char* label;
    double value;
    const char* unit;
};

// Every printed value is within 0.1 % (or 0.001 near zero) of the hand answer: the quick
// arithmetic keeps 16 bits of each sum, so the barge's results agree to about 1e-4.
void expect_page(const std::vector<std::string>& rows, const std::vector<ExpectedLine>& lines) {
    for (const ExpectedLine& e : lines) {
        SCOPED_TRACE(e.label);
        ASSERT_LT(std::size_t(e.row), rows.size());
        const std::string& row = rows[std::size_t(e.row)];
        ASSERT_EQ(row.substr(0, LEFT + std::string(e.label).size()), std::string(LEFT, ' ') + e.label);
        // A unit that would reach the frame's right border (the last column) moves its value left
        // by what it lacks.
        const int end = std::min(VALUE_END, SCREEN_COLUMNS - 2 - int(std::string(e.unit).size()));
        if (std::string(e.unit).empty()) {
            ASSERT_EQ(row.size(), std::size_t(end));  // the value's trailing blank ends the row
        } else {
            ASSERT_GE(row.size(), std::size_t(end + 1));
            EXPECT_EQ(row[std::size_t(end)], ' ');
            EXPECT_EQ(row.substr(std::size_t(end) + 1), e.unit);
        }
        EXPECT_NE(row[std::size_t(end) - 1], ' ');
        const std::size_t start = row.find_last_of(' ', std::size_t(end) - 1) + 1;
        const double shown = std::stod(row.substr(start, std::size_t(end) - start));
        EXPECT_NEAR(shown, e.value, 1.0e-3 * std::max(1.0, std::fabs(e.value))) << row;
    }
}

class StatSummary : public StatTest {};

TEST_F(StatSummary, EvaluateStaticsShowsTheThreePagesOfTheBoxBarge) {
    float_box_barge();
    open_screen();
    choices = {0, 1, 2};
    answers = {ok_answer()};
    stat_evaluate_statics();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(popup_items, (MenuItems{"&General      ", "&Form coeff'ts", "&Centres"}));
    // Asked, Evaluate statics takes the hull to float as it lies.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"0104"}));
    EXPECT_NEAR(float_condition.displacement, 82.0, 0.01);
    EXPECT_NEAR(float_condition.lcg, 10.0, 0.001);
    expect_page(pages[0], {
        {2, "At a heel angle of", 0.0, "deg"},
        {3, "Pitch angle is", 0.0, "deg"},
        {4, "Volume displaced is", 80.0, "cu m"},
        {5, "Displacement is", 82.0, "tonne"},
        {6, "Righting moment is", GM * 82.0 * 0.01745329, "tonne m per deg."},
        {7, "Mass per unit immersion", 82.0, "tonne/m"},
        {8, "Moment to change trim (MCT)", (1.025 * 4.0 * 8000.0 / 12.0 - 82.0) / 20.0 * 0.01, "tonne m per cm"},
        {9, "Waterplane area", 80.0, "sq m"},
        {10, "Wetted surface", 120.0, "sq m"},
    });
    expect_page(pages[1], {
        {3, "Overall length (Loa)", 20.0, "m"},
        {4, "Waterline length (Lwl)", 20.0, "m"},
        {5, "Maximum beam (Bmax)", 4.0, "m"},
        {6, "Waterline beam (Bwl)", 4.0, "m"},
        {7, "Draught (T)", 1.0, "m"},
        {8, "Midsection freeboard (Fm)", 1.0, "m"},
        {10, "Midsection coefficient (Cm)", 1.0, ""},
        {11, "Prismatic coefficient (Cp)", 1.0, ""},
        {12, "Block coefficient (Cb)", 1.0, ""},
        {13, "Waterplane area coefficient", 1.0, ""},
        // The box's sections never shrink: its largest section is the last, all forward body
        // and no stern body to measure.
        {14, "Forward prismatic coefficient", 1.0, ""},
        {15, "Stern prismatic coefficient", -1.0, ""},
    });
    EXPECT_EQ(pages[1][2], "");
    EXPECT_EQ(pages[1][9], "");
    expect_page(pages[2], {
        {2, "X-centre of mass (LCG)", 10.0, "m"},
        {3, "- distance forward of midships", 0.0, "m"},
        {4, "Centre of buoyancy (LCB)", 50.0, "%"},
        {5, "- at", 10.0, "m"},
        {6, "- distance forward of midships", 0.0, "m"},
        {7, "Centre of flotation (LCF)", 50.0, "%"},
        {8, "- at", 10.0, "m"},
        {9, "- distance forward of midships", 0.0, "m"},
        {10, "Waterline entry point at", 0.0, "m"},
        {12, "Z-centre of mass (VCG)", 0.5, "m"},
        {13, "Vertical centre of buoyancy", 1.5, "m"},
        {14, "Metacentre above waterline", 1.0 - KM_DEPTH, "m"},
        {15, "Metacentre above baseline (KM)", -KM_DEPTH, "m"},
        {16, "Metacentre height (GM)", GM, "m"},
    });
    EXPECT_EQ(pages[2][11], "");
}

TEST_F(StatSummary, PagesShowTheValuesTheEvaluationGivesInTheReportFormat) {
    // The exact text: each value as format_value_column gives the result of evaluate_statics and
    // the heel evaluation, ending at the value column, the unit after it.
    float_box_barge();
    open_screen();
    float_condition.sinkage = 0.7f;
    float_as_it_lies(evaluate_statics(float_condition.sinkage));
    const HullStatics s = evaluate_statics(float_condition.sinkage);
    const HeelResults h = evaluate_heel(s);
    auto line = [](const std::string& label, double value, const std::string& unit) {
        std::string text = std::string(LEFT, ' ') + label;
        const std::string number = format_value_column(value);
        text.resize(std::size_t(VALUE_END + 1 - int(number.size())), ' ');
        return text + number + unit;
    };
    choices = {0, 2};
    show_statics_summary(true);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][4], line("Volume displaced is", s.volume, "cu m"));
    // "tonne m per deg." would run over the frame's right border: its value stands three columns
    // left, so that the unit ends in the column before the border.
    std::string moment = line("Righting moment is", h.righting_moment_per_degree, "tonne m per deg.");
    moment.erase(LEFT + 18, 3);
    EXPECT_EQ(pages[0][6], moment);
    EXPECT_EQ(pages[0][6].size(), std::size_t(SCREEN_COLUMNS - 1));
    EXPECT_EQ(pages[0][9], line("Waterplane area", s.waterplane_area, "sq m"));
    EXPECT_EQ(pages[1][5], line("- at", s.lcb, "m"));
    EXPECT_EQ(pages[1][13], line("Vertical centre of buoyancy", h.vcb, "m"));
    EXPECT_EQ(pages[1][15], line("Metacentre above baseline (KM)", -h.km, "m"));
}

TEST_F(StatSummary, ANonZeroRightingMomentIsShownAsItIs) {
    float_box_barge();
    open_screen();
    set_heel(10.0f);
    float_condition.displacement = 82.0f;
    float_condition.lcg = 10.0f;
    choices = {0};
    stat_balance_hull();
    ASSERT_EQ(pages.size(), 1u);
    const std::string& row = pages[0][6];
    ASSERT_EQ(row.rfind(std::string(LEFT, ' ') + "Righting moment is", 0), 0u) << row;
    EXPECT_EQ(row.substr(VALUE_END + 1), "tonne m");
    // Heeled 10 degrees with G 1/3 below M the barge rights itself: GZ about GM sin(10) and more.
    const std::size_t start = row.find_last_of(' ', VALUE_END - 1) + 1;
    EXPECT_GT(std::stod(row.substr(start)), 0.9 * 82.0 * GM * std::sin(10.0 * 0.01745329));
}

TEST_F(StatSummary, BalanceHullAfterEvaluateStaticsConvergesAtOnce) {
    load_example("trawler.hud");
    open_screen();
    settings.units = 1;
    float_condition.sinkage = 0.35f;
    set_pitch(0.5f);
    answers = {ok_answer()};
    stat_evaluate_statics();
    const FloatCondition floated = float_condition;
    clear_drawing_area();
    stat_balance_hull();
    const std::vector<std::string> rows = text_rows();
    EXPECT_EQ(rows[2], std::string(LEFT, ' ') + "Bow and stern waterline offset changes:");
    const std::regex one_pass(R"( {22}: *-?0\.000 *-?0\.000 :)");
    EXPECT_TRUE(std::regex_match(rows[3], one_pass)) << rows[3];
    EXPECT_EQ(rows[4], "");
    EXPECT_NEAR(float_condition.sinkage, floated.sinkage, 2.0e-3);
    EXPECT_NEAR(float_condition.pitch, floated.pitch, 0.01);
}

// Evaluate statics asks before replacing the stored loading only when balancing could tell the two
// apart: the barge at draught 1 floats 82 t with its LCB at 10, and balancing stops once both ends
// move less than 20 m * 0.0001 = 0.002 m, i.e. 1.025 * 80 * 0.002 = 0.164 t of displacement; a
// shift of the LCG by d trims by d * 82 / (1.025 * 4 * 20^3 / 12) and moves the ends by 10 times
// that, 0.002 m for d = 0.00667 m.
TEST_F(StatSummary, EvaluateStaticsAsksOnlyWhenBalancingWouldMoveTheWaterline) {
    const struct {
        float displacement, lcg;
        bool asked;
    } cases[] = {{82.0f, 10.0f, false}, {82.1f, 10.0f, false}, {82.2f, 10.0f, true}, {81.8f, 10.0f, true},
                 {82.0f, 10.005f, false}, {82.0f, 10.009f, true}};
    for (const auto& c : cases) {
        float_box_barge();
        open_screen();
        float_condition.displacement = c.displacement;
        float_condition.lcg = c.lcg;
        dialogs.clear();
        answers = {cancel_answer()};
        stat_evaluate_statics();
        EXPECT_EQ(dialogs.size(), c.asked ? 1u : 0u) << c.displacement << " " << c.lcg;
        // Unasked or answered No, the stored loading stays.
        EXPECT_EQ(float_condition.displacement, c.displacement);
        EXPECT_EQ(float_condition.lcg, c.lcg);
        EXPECT_EQ(hull.design_changed, 0);
    }
}

TEST_F(StatSummary, BalanceHullRefusesAHullWithoutDisplacement) {
    float_box_barge();
    open_screen();
    float_condition.displacement = 0.0f;
    stat_balance_hull();
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Design has no displacement.\nYou must set the displacement and LCG\nbefore using this menu option"}));
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(float_condition.sinkage, 1.0f);
}

TEST_F(StatSummary, CommandsOnAHullWithoutSectionsDoNothing) {
    open_screen();
    for (CommandHandler h : {stat_balance_hull, stat_balance_all, stat_evaluate_statics, stat_write_variables,
                             stat_tabular_output, stat_immersed_areas, stat_variables_plot})
        h();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(popups, 0);
}

TEST_F(StatSummary, BalanceAllFindsTheUprightBargeAndShowsTheSummary) {
    float_box_barge();
    open_screen();
    float_condition.displacement = 82.0f;
    float_condition.lcg = 10.0f;
    set_heel(5.0f);
    choices = {0};
    stat_balance_all();
    // Each round corrects the heel by the righting moment over rho I_T, which for the barge is
    // GM/BM = 1/4 of it; the rounds stop once a change is 0.04 degree or less.
    EXPECT_LE(std::fabs(float_condition.heel), 0.04 * (4.0 / 3.0) / GM + 1.0e-3);
    EXPECT_NEAR(float_condition.sinkage, 1.0, 1.0e-3);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0][6].find("per deg."), std::string::npos) << pages[0][6];
}

// Settings shows the sinkage and VCG in the displayed vertical sense.
class StatSettings : public StatTest {
protected:
    void SetUp() override {
        StatTest::SetUp();
        float_condition.sinkage = 0.8f;
        float_condition.vcg = -0.25f;
        float_condition.displacement = 12.5f;
        float_condition.lcg = 7.0f;
    }
    static float& field(std::span<const DialogField> f, std::size_t k) { return *std::get<float*>(f[k].target); }
};

TEST_F(StatSettings, WithUpwardsPositiveHeightsSinkageAndVcgShowNegatedAndStoreBackUnchanged) {
    settings.z_sign = -1.0f;
    std::vector<float> shown;
    answers = {[&](std::span<const DialogField> f) {
        for (std::size_t k = 0; k < 6; ++k) shown.push_back(field(f, k));
        return 1;
    }};
    const FloatCondition before = float_condition;
    stat_settings();
    EXPECT_EQ(dialogs, std::vector<std::string>{"0103"});
    EXPECT_EQ(shown, (std::vector<float>{0.0f, 0.0f, -0.8f, 12.5f, 7.0f, 0.25f}));
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.vcg, before.vcg);
    EXPECT_EQ(float_condition.displacement, before.displacement);
}

TEST_F(StatSettings, OkStoresTheValuesWithTheirSineCosineAndTangent) {
    answers = {[&](std::span<const DialogField> f) {
        field(f, 0) = 12.0f;
        field(f, 1) = -1.5f;
        field(f, 2) = 0.6f;
        return 1;
    }};
    stat_settings();
    EXPECT_EQ(float_condition.heel, 12.0f);
    EXPECT_EQ(float_condition.sin_heel, float(std::sin(12.0 * 0.01745329)));
    EXPECT_EQ(float_condition.cos_heel, float(std::cos(12.0 * 0.01745329)));
    EXPECT_EQ(float_condition.tan_pitch, float(std::tan(-1.5 * 0.01745329)));
    EXPECT_EQ(float_condition.sinkage, 0.6f);
}

TEST_F(StatSettings, CancelOrAValueThatIsNotANumberChangesNothing) {
    settings.z_sign = -1.0f;
    const FloatCondition before = float_condition;
    answers = {[&](std::span<const DialogField> f) {
                   field(f, 2) = 3.0f;  // edited, then cancelled
                   return 0;
               },
               [&](std::span<const DialogField> f) {
                   field(f, 0) = std::numeric_limits<float>::infinity();
                   return 1;
               }};
    stat_settings();
    stat_settings();
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.vcg, before.vcg);
    EXPECT_EQ(float_condition.heel, before.heel);
    EXPECT_EQ(messages, std::vector<std::string>{NOT_A_NUMBER});
}

}  // namespace
