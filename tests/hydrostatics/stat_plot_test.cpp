// The curve plotter's axes (and their mends), the variables plot's stepping, the area under GZ,
// the floating condition restored, and golden images of the variables plot and the area plot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "core/floating_point_error.h"
#include "core/settings.h"
#include "devices/golden.h"
#include "hydrostatics/balance.h"
#include "hydrostatics/commands/opening_condition.h"
#include "hydrostatics/commands/curve_plot.h"
#include "hydrostatics/statics_variables.h"
#include "hydrostatics/variables_stepping.h"
#include "tests/hydrostatics/stat_fixture.h"
#include "tests/hydrostatics/test_hulls.h"

namespace {

namespace v = statics_variable;

// Keys typed at the text screen, one character each.
class TypedKeys : public KeySource {
public:
    explicit TypedKeys(const std::string& keys) {
        for (unsigned char c : keys) inputs.push_back({HostInput::Kind::character, c});
    }
    bool input_waiting() override { return !inputs.empty(); }
    HostInput next_input() override {
        if (inputs.empty()) throw std::runtime_error("the typed keys ran out");
        const HostInput in = inputs.front();
        inputs.pop_front();
        return in;
    }
    std::deque<HostInput> inputs;
};

bool whole_multiple(float value, float step) {
    const double q = double(value) / step;
    return std::fabs(q - std::round(q)) < 1.0e-3;
}

TEST(PlotAxis, LimitsAreWholeStepsAroundTheDataAndNeverOfZeroLength) {
    const struct {
        float min, max;
        float step;  // nice_interval of the range (of the size for a constant)
    } cases[] = {
        {0.0f, 10.0f, 2.0f},     {-1.0f, 5.0f, 1.0f},     {0.0f, 3.0f, 1.0f},   {12.0f, 187.0f, 30.0f},
        {0.01f, 0.04f, 0.01f},   {-0.4f, -0.1f, 0.1f},
        // Constants: stepped by their size, so that a flat line still has an axis around it.
        {3.0f, 3.0f, 1.0f},      {0.0f, 0.0f, 1.0f},      {-2.5f, -2.5f, 1.0f}, {1.0e6f, 1.0e6f, 150000.0f},
        {0.0012f, 0.0012f, 0.001f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        const PlotAxis a = plot_axis(c.min, c.max);
        EXPECT_FLOAT_EQ(a.step, c.step);
        EXPECT_LE(a.min, c.min + 1.0e-6f * std::fabs(c.min));
        EXPECT_GE(a.max, c.max - 1.0e-6f * std::fabs(c.max));
        EXPECT_GT(a.max, a.min);
        EXPECT_TRUE(whole_multiple(a.min, a.step)) << a.min;
        EXPECT_TRUE(whole_multiple(a.max, a.step)) << a.max;
        EXPECT_LE((a.max - a.min) / a.step, 12.0f);
    }
    // A minimum below zero takes one step more; a maximum on a step stays there.
    EXPECT_EQ(plot_axis(-1.0f, 5.0f).min, -2.0f);
    EXPECT_EQ(plot_axis(0.0f, 10.0f).max, 10.0f);
    // All y values 3.0 with 0.0 included: the axis runs from 0 to 3.
    const PlotAxis included = plot_axis(0.0f, 3.0f);
    EXPECT_EQ(included.min, 0.0f);
    EXPECT_GE(included.max, 3.0f);
}

TEST(PlotAxis, TickNumbersCarryTheDecimalsTheStepNeeds) {
    const struct {
        float step;
        int decimals;
    } cases[] = {{1.0f, 0}, {2.0f, 0}, {150000.0f, 0}, {0.2f, 1}, {0.1f, 1}, {0.15f, 2}, {0.01f, 2}, {0.0005f, 4}};
    for (const auto& c : cases) EXPECT_EQ(axis_decimals(c.step), c.decimals) << c.step;
}

// The axes name their variable with its unit in the units chosen; the area under a curve carries
// the plotted unit times the stepped one.
TEST(PlotNames, AxisLabelsAndAreaUnitsFollowTheUnits) {
    namespace v = statics_variable;
    const struct {
        int16_t units;
        int variable, stepped;
        const char *label, *area;
    } cases[] = {
        {1, v::GZ, v::HEEL, "GZ, m", "m deg"},
        {1, v::HEEL, v::HEEL, "HEEL, deg", "deg deg"},
        {3, v::GZ, v::HEEL, "GZ, ft", "ft deg"},
        {1, v::DISPLA, v::WATERL, "DISPLA, tonne", "tonne m"},
        {2, v::DISPLA, v::XCOFM, "DISPLA, lb", "lb ft"},
        {1, v::CP, v::HEEL, "CP", "deg"},  // a pure number has no unit to name
        {1, v::LCB, v::DISPLA, "LCB", "tonne"},
    };
    for (const auto& c : cases) {
        reset_settings();
        settings.units = c.units;
        EXPECT_EQ(statics_variable_axis_label(c.variable), c.label) << c.label;
        EXPECT_EQ(statics_area_unit(c.variable, c.stepped), c.area) << c.label;
    }
    reset_settings();
}

TEST(GzArea, SumsWhileGzIsPositiveAndStopsAtTheCrossing) {
    PlotPoints up{{0, 10, 20, 30}, {0.0f, 0.1f, 0.2f, 0.25f}};
    const std::optional<GzArea> a = gz_area(up, 10.0);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->end_angle, 30.0);
    EXPECT_NEAR(a->area, (0.1 + 0.3 + 0.45) * 10.0 * 0.5, 1.0e-5);  // three trapezoids
    EXPECT_EQ(gz_area_caption(*a), "Area to 30.0 deg = 4.25");
    EXPECT_EQ(gz_area_caption(*a, "m deg"), "Area to 30.0 deg = 4.25 m deg");

    PlotPoints over{{0, 10, 20, 30, 40}, {0.0f, 0.2f, 0.2f, -0.2f, 0.3f}};
    const std::optional<GzArea> b = gz_area(over, 10.0);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->end_angle, 25.0, 1.0e-6);  // half way from 0.2 down to -0.2
    EXPECT_NEAR(b->area, 1.0 + 2.0 + 0.2 * 5.0 * 0.5, 1.0e-5);

    PlotPoints shifted{{5, 15}, {0.1f, 0.2f}};
    EXPECT_FALSE(gz_area(shifted, 10.0));  // only from the upright
    PlotPoints negative{{0, 10}, {-0.2f, -0.2f}};
    EXPECT_NEAR(gz_area(negative, 10.0)->end_angle, 0.0, 1.0e-9);  // no division by a zero drop
}

class StatStepping : public StatTest {
protected:
    void SetUp() override {
        StatTest::SetUp();
        box_hull(2.0f, 2.0f, 20.0f);
        settings.units = 1;
        float_condition.sinkage = 1.0f;
        float_condition.vcg = 0.5f;
        float_condition.displacement = 82.0f;
        float_condition.lcg = 10.0f;
        set_heel(2.0f);
    }
    static void expect_same(const FloatCondition& a, const FloatCondition& b) {
        for (auto field : {&FloatCondition::heel, &FloatCondition::sin_heel, &FloatCondition::cos_heel,
                           &FloatCondition::pitch, &FloatCondition::tan_pitch, &FloatCondition::sinkage,
                           &FloatCondition::displacement, &FloatCondition::lcg, &FloatCondition::vcg})
            EXPECT_EQ(a.*field, b.*field);
    }
};

TEST_F(StatStepping, HeelFromZeroToSixtyGivesSevenPointsAndTheConditionBack) {
    const FloatCondition before = float_condition;
    std::vector<std::string> progress;
    const PlotPoints p = step_variables({v::GZ, v::HEEL, v::HEEL, 0.0f, 60.0f, 10.0f, {}},
                                        [&](const std::string& t) { progress.push_back(t); });
    ASSERT_EQ(p.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(p.xs[k], 10.0f * float(k));
    EXPECT_EQ(progress[0], "CALCULATIONS FOR HEEL =        0.000");
    EXPECT_EQ(progress[6], "CALCULATIONS FOR HEEL =       60.000");
    EXPECT_NEAR(p.ys[0], 0.0, 1.0e-3);
    // At 10 degrees the wall-sided barge: GZ = sin(10) (GM + BM tan^2(10) / 2).
    const double s = std::sin(10.0 * 0.01745329), t = std::tan(10.0 * 0.01745329);
    EXPECT_NEAR(p.ys[1], s * (1.0 / 3.0 + 4.0 / 3.0 * t * t / 2.0), 2.0e-3);
    expect_same(float_condition, before);
    // The caption's angle lies where GZ last stays positive, or at the end.
    const GzArea a = *gz_area(p, 10.0);
    std::size_t last = 0;
    while (last + 1 < p.size() && p.ys[last + 1] >= 0.0f) ++last;
    EXPECT_GE(a.end_angle, p.xs[last]);
    EXPECT_LE(a.end_angle, last + 1 < p.size() ? p.xs[last + 1] : p.xs[last]);
}

TEST_F(StatStepping, DisplacementSteppedFromZeroStartsAtAHundredthOfTheIncrement) {
    set_heel(0.0f);
    const PlotPoints p = step_variables({v::DRAFT, v::DISPLA, v::DISPLA, 0.0f, 150.0f, 50.0f, {}}, nullptr);
    ASSERT_EQ(p.size(), 4u);
    // Half a tonne floats the barge 0.5/82 m deep. Balancing settles the waterline to 1e-4 of the
    // length (0.002 m), which is 0.16 t of displacement here.
    EXPECT_NEAR(p.xs[0], 0.5, 0.17);
    EXPECT_NEAR(p.ys[0], 0.5 / 82.0, 2.0e-3);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_NEAR(p.xs[k], 50.0 * double(k), 0.17);
        EXPECT_NEAR(p.ys[k], 50.0 * double(k) / 82.0, 2.0e-3);
    }
}

TEST_F(StatStepping, ARangeWithoutLengthOrIncrementStepsNothing) {
    int calls = 0;
    auto count = [&](const std::string&) { ++calls; };
    EXPECT_EQ(step_variables({v::GZ, v::HEEL, v::HEEL, 10.0f, 10.0f, 1.0f, {}}, count).size(), 0u);
    EXPECT_EQ(step_variables({v::GZ, v::HEEL, v::HEEL, 0.0f, 10.0f, 0.0f, {}}, count).size(), 0u);
    EXPECT_EQ(calls, 0);
}

TEST_F(StatStepping, AStepsLimitIsAHundredPointsAndTheEndValueIsReached) {
    EXPECT_EQ(step_variables({v::VOLUME, v::WATERL, v::WATERL, 0.0f, 1.0f, 0.1f, {}}, nullptr).size(), 11u);
    EXPECT_EQ(step_variables({v::VOLUME, v::WATERL, v::WATERL, 0.0f, 1.5f, 0.01f, {}}, nullptr).size(), 100u);
}

TEST_F(StatStepping, AFloatingPointErrorInAStepStillRestoresTheCondition) {
    const FloatCondition before = float_condition;
    int steps = 0;
    auto break_the_hull = [&](const std::string&) {
        if (++steps == 3) hull.waterline_offset[5] = std::numeric_limits<float>::quiet_NaN();
    };
    EXPECT_THROW(step_variables({v::VOLUME, v::WATERL, v::WATERL, 0.0f, 1.0f, 0.25f, {}}, break_the_hull),
                 FloatingPointError);
    EXPECT_EQ(steps, 3);
    expect_same(float_condition, before);
}

TEST_F(StatStepping, FreeboardOfTheSheerAndOfAChosenLineAndSection) {
    set_heel(0.0f);
    float_condition.sinkage = 1.2f;
    EXPECT_NEAR(line_freeboard({0, 0, 1}), 1.2, 1.0e-6);   // sheer at depth 0
    EXPECT_NEAR(line_freeboard({1, 4, 2}), -0.8, 1.0e-6);  // the bottom corner, 0.8 under water
    set_pitch(1.0f);  // by the stern: the freeboard is least at the stern
    EXPECT_NEAR(line_freeboard({0, 0, 1}), 1.2 - 20.0 * std::tan(0.01745329), 1.0e-4);
    set_pitch(-1.0f);  // by the bow: least at the stem
    EXPECT_NEAR(line_freeboard({0, 0, 1}), 1.2, 1.0e-5);
}

// Option 0 is the sheer's least freeboard whatever line and section the prompts kept; with
// another option, section 0 asks for the chosen line's least freeboard.
TEST_F(StatStepping, MinimumSheerlineFreeboardIgnoresTheTypedLine) {
    set_heel(0.0f);
    float_condition.sinkage = 1.2f;
    set_pitch(1.0f);  // by the stern: every line's freeboard is least at the stern, 20 aft
    const double trim = 20.0 * std::tan(0.01745329);
    const struct {
        FreeboardChoice choice;
        double freeboard;
    } cases[] = {
        {{0, 0, 2}, 1.2 - trim},        // the sheer, not the bottom corner typed
        {{0, 4, 2}, 1.2 - trim},        // nor at the section typed
        {{1, 0, 2}, 1.2 - 2.0 - trim},  // the bottom corner's least
    };
    for (const auto& c : cases)
        EXPECT_NEAR(line_freeboard(c.choice), c.freeboard, 1.0e-4)
            << c.choice.option << " " << c.choice.section << " " << c.choice.line;
}

class StatPlots : public StatTest {
protected:
    void type(const std::string& keys) {
        typed = std::make_unique<TypedKeys>(keys);
        set_key_source(typed.get());
    }
    void TearDown() override {
        set_key_source(nullptr);
        StatTest::TearDown();
    }
    std::unique_ptr<TypedKeys> typed;
};

TEST_F(StatPlots, FewerThanTwoPointsSayNoDataAndDrawNothing) {
    open_screen();
    const Framebuffer before = frame();
    const float x[] = {1.0f}, y[] = {2.0f};
    EXPECT_FALSE(plot_curve(x, y, "X", "Y", NO_Y_INCLUDE));
    EXPECT_EQ(messages, std::vector<std::string>{NO_DATA_TO_PLOT});
    EXPECT_EQ(frame().pixels, before.pixels);
}

TEST_F(StatPlots, TheNoneValueNeverStretchesTheAxisAndAConstantCurveHasOne) {
    open_screen();
    const float x[] = {0.0f, 1.0f, 2.0f}, y[] = {3.0f, 3.0f, 3.0f};
    ASSERT_TRUE(plot_curve(x, y, "X", "Y", NO_Y_INCLUDE));
    EXPECT_EQ(last_plot_frame().y.min, 3.0f);
    EXPECT_EQ(last_plot_frame().y.max, 4.0f);
    ASSERT_TRUE(plot_curve(x, y, "X", "Y", 0.0f));
    EXPECT_EQ(last_plot_frame().y.min, 0.0f);
    EXPECT_GE(last_plot_frame().y.max, 3.0f);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StatPlots, ADashedCurveLeavesTheMiddleOfEachSegmentBlank) {
    open_screen();
    const float x[] = {0.0f, 10.0f}, frame_y[] = {0.0f, 10.0f};
    ASSERT_TRUE(plot_curve(x, frame_y, "X", "Y", NO_Y_INCLUDE));
    const Framebuffer plotted = frame();
    const float y[] = {5.0f, 5.0f};  // across the middle of the frame
    add_plot_curve(x, y, CurveStyle::dashed);
    // The pixels the dashed line added along its row, as fractions of the frame's width.
    std::vector<int> added;
    for (int r = 0; r < frame().height(); ++r)
        for (int c = 0; c < frame().width(); ++c)
            if (frame().pixel(c, r) != plotted.pixel(c, r)) added.push_back(c);
    ASSERT_FALSE(added.empty());
    const auto [lo, hi] = std::minmax_element(added.begin(), added.end());
    const double span = *hi - *lo;
    int middle = 0, ends = 0;
    for (int c : added) {
        const double f = (c - *lo) / span;
        if (f > 0.32 && f < 0.68) ++middle;
        if (f < 0.28 || f > 0.72) ++ends;
    }
    EXPECT_EQ(middle, 0);
    EXPECT_GT(ends, 0);
}

TEST_F(StatPlots, AFreeboardOutsideTheHullIsRefused) {
    load_example("trawler.hud");
    open_screen();
    // FREEBD against HEEL: the line and section prompts, then the freeboard dialog asks again.
    type("FREEBD\rHEEL\r2\r0\r\r0\r30\r10\rY");
    answers = {[](std::span<const DialogField> f) {
        *std::get<int16_t*>(f[0].target) = 1;   // not the minimum: section and line as given
        *std::get<int16_t*>(f[1].target) = 99;  // no such section
        return 1;
    }};
    stat_variables_plot();
    EXPECT_EQ(dialogs, std::vector<std::string>{"3010"});
    EXPECT_EQ(messages, std::vector<std::string>{INDEX_OUT_OF_RANGE});
    EXPECT_EQ(variables_plot_state.points.size(), 0u);
    EXPECT_EQ(variables_plot_state.request.freeboard.line, 2);  // the prompt's line was kept
}

TEST_F(StatPlots, VariablesPlotOfGzAgainstHeelForTheTrawler) {
    load_example("trawler.hud");
    open_screen();
    settings.units = 1;
    const FloatCondition before = float_condition;
    // Y GZ, X HEEL, the stepped variable offered as HEEL, 0 to 60 by 10, confirmed; Escape turns
    // down the criteria page the plot offers, and the offer goes with it.
    type("GZ\rHEEL\r\r0\r60\r10\rY\x1b");
    stat_variables_plot();
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(variables_plot_state.points.size(), 7u);
    EXPECT_EQ(float_condition.sinkage, before.sinkage);
    EXPECT_EQ(float_condition.heel, before.heel);
    expect_golden(frame(), "stat_trawler_gz_heel");
}

TEST_F(StatPlots, EscapeInTheChoosingPlotsTheKeptPointsAgain) {
    load_example("trawler.hud");
    open_screen();
    type("\x1b");
    stat_variables_plot();
    EXPECT_EQ(messages, std::vector<std::string>{NO_DATA_TO_PLOT});  // none kept yet
    variables_plot_state.points = {{0.0f, 1.0f}, {2.0f, 3.0f}};
    variables_plot_state.request.x = v::HEEL;
    variables_plot_state.request.y = v::GM;
    type("GM\r\x1b");
    stat_variables_plot();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(last_plot_frame().x.max, 1.0f);
}

TEST_F(StatPlots, ANameThatIsNotAVariableOrCannotBeSteppedIsRefused) {
    load_example("trawler.hud");
    open_screen();
    type("GZZ\r");
    stat_variables_plot();
    EXPECT_EQ(frame().text_line(9).substr(22), ILLEGAL_SELECTION);
    type("GZ\rHEEL\rLCB\r");
    stat_variables_plot();
    EXPECT_EQ(frame().text_line(11).substr(22), ILLEGAL_SELECTION);
    EXPECT_EQ(variables_plot_state.points.size(), 0u);
}

TEST_F(StatPlots, ImmersedAreasOfTheTrawler) {
    load_example("trawler.hud");
    open_screen();
    settings.units = 1;
    // As the program has it after opening the hull (balanced then) and Stat > Balance hull.
    float_opened_hull();
    balance_hull(true, nullptr);
    stat_immersed_areas();
    EXPECT_TRUE(messages.empty());
    expect_golden(frame(), "stat_trawler_immersed_areas");
}

TEST_F(StatPlots, ImmersedAreasOfAHullClearOfTheWater) {
    box_hull(2.0f, 2.0f, 20.0f);
    open_screen();
    float_condition.sinkage = 3.0f;  // the waterline below the bottom
    stat_immersed_areas();
    EXPECT_EQ(messages, std::vector<std::string>{HULL_CLEAR_OF_WATER});
}

}  // namespace
