// Sessions on a plate that cannot be developed (the trawler's bilge, lines 3 and 4): the user is
// told after Evaluate, the crossing rulings stand out on the plot, and the rollout gives the area
// the flat plate covers with the warning beside it.
#include <string>

#include "plates/commands/plate_commands.h"
#include "plates/plate_development.h"
#include "plates/ruling_crossings.h"
#include "plates/ruling_store.h"
#include "shell/session.h"

namespace {

class PlateCrossingSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    }
    int run_trawler(const std::string& script) { return run(script, (folder / "trawler.hud").string()); }
    static constexpr int PAIR = 3;  // lines 3 and 4, the dialog's "4"
    // Plate > Lines 4 and Evaluate, from the menu bar.
    static std::string evaluate_bilge() { return "PL4{Enter}E"; }
    // Plot rulings, keeping the first ruling of each of the pair's two fans.
    static std::string plot_keeping_firsts() { return "P{Enter}{Enter}"; }

    Framebuffer drawing_after(const std::string& script) {
        EXPECT_EQ(run_trawler(script), 2);
        return screen->frame;
    }
};

TEST_F(PlateCrossingSession, EvaluateTellsHowManyRulingsCrossAndWhere) {
    EXPECT_EQ(run_trawler(evaluate_bilge() + "{Snap evaluated}{Esc}"), 2);
    const std::string text = snap("evaluated");
    EXPECT_TRUE(has(text, CALCULATION_COMPLETED)) << text;
    EXPECT_TRUE(has(text, NOT_DEVELOPABLE)) << text;
    const RulingCrossings c = find_crossing_rulings(PAIR);
    ASSERT_TRUE(c.any());
    EXPECT_TRUE(has(text, crossing_summary(c, pair_ruling_count(PAIR)))) << text;
    EXPECT_TRUE(has(text, std::to_string(c.count) + " of " + std::to_string(pair_ruling_count(PAIR)) + " rulings cross"))
        << text;
}

TEST_F(PlateCrossingSession, PlotRulingsDrawsTheCrossingRulingsInTheirOwnColour) {
    EXPECT_EQ(run_trawler(evaluate_bilge() + plot_keeping_firsts() + "{Esc}"), 2);
    ASSERT_TRUE(find_crossing_rulings(PAIR).any()) << "the fans kept still cross other rulings";
    const PixelArea a = drawing_area();
    int crossing_pixels = 0, ruling_pixels = 0;
    for (int y = a.top; y <= a.bottom; ++y)
        for (int x = a.left; x <= a.right; ++x) {
            crossing_pixels += screen->frame.pixel(x, y) == 6;
            ruling_pixels += screen->frame.pixel(x, y) == 2;
        }
    EXPECT_GT(crossing_pixels, 200);
    EXPECT_GT(ruling_pixels, 50) << "the rulings that do not cross keep the ruling colour";
    expect_golden(screen->frame, "plate_rulings_crossing_trawler");
}

TEST_F(PlateCrossingSession, AfterTheFanCheckThePlotIsWhatAFreshPlotDraws) {
    // Whichever ruling of a fan is kept, rulings are erased and recoloured by exclusive-or: the
    // picture left must be the one a new plot of the same rulings draws.
    for (const std::string answers : {"{Enter}{Enter}", "{Down}{Enter}{Enter}", "{Down}{Down}{Enter}{Enter}"}) {
        reset_everything();
        const Framebuffer checked = drawing_after(evaluate_bilge() + "P" + answers + "{Esc}");
        const int rulings = pair_ruling_count(PAIR);
        reset_everything();
        const Framebuffer fresh = drawing_after(evaluate_bilge() + "P" + answers + "P{Esc}");
        EXPECT_EQ(pair_ruling_count(PAIR), rulings) << answers << ": the second plot has no fan left to ask about";
        const PixelArea a = drawing_area();
        int differing = 0;
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x) differing += checked.pixel(x, y) != fresh.pixel(x, y);
        EXPECT_EQ(differing, 0) << answers;
    }
}

TEST_F(PlateCrossingSession, RolloutGivesTheCoveredAreaWithItsUnitAndTheWarning) {
    EXPECT_EQ(run_trawler(evaluate_bilge() + plot_keeping_firsts() + "RC{Snap rollout}{Esc}{Esc}"), 2);
    const FlatPlate p = develop_plate(PAIR);
    ASSERT_TRUE(p.rulings_cross);
    EXPECT_LT(p.covered_area, p.area);
    const std::string text = snap("rollout");
    EXPECT_TRUE(has(text, NOT_DEVELOPABLE)) << text;
    EXPECT_TRUE(has(text, plate_area_text(p.covered_area, true))) << text;
    EXPECT_TRUE(has(text, " sq m")) << text;
    // The section-marks file carries the same.
    reset_everything();
    EXPECT_EQ(run_trawler(evaluate_bilge() + plot_keeping_firsts() + "S{Enter}{Esc}"), 2);
    const std::string sections = file_text(folder / "trawler_plate4_sections.txt");
    EXPECT_TRUE(has(sections, plate_area_text(develop_plate(PAIR).covered_area, true) + "\n")) << sections;
    EXPECT_TRUE(has(sections, std::string(NOT_DEVELOPABLE) + "\n")) << sections;
}

}  // namespace
