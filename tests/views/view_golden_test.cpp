// Golden images of the View menu's drawings for the example hulls, on the 640 x 480 16-colour
// screen: every view command with the default options, and the families of interpreted lines.
#include <functional>
#include <string>

#include "devices/golden.h"
#include "views/commands/view_commands.h"
#include "views/view_fixture.h"
#include "views/view_transform.h"

namespace {

struct ViewCase {
    const char* name;
    void (*command)();
};

const ViewCase VIEW_COMMANDS[] = {
    {"general", view_general_orthogonal}, {"top", view_top},
    {"elevation", view_elevation},        {"end", view_end_elevation},
    {"full_persp", view_full_perspective}, {"port_persp", view_port_perspective},
    {"starboard_persp", view_starboard_perspective},
};

const char* const EXAMPLES[] = {"planing", "trawler", "sailer"};

class ViewGolden : public ViewTest {};

TEST_F(ViewGolden, EveryViewCommandWithTheDefaultOptions) {
    for (const char* example : EXAMPLES)
        for (const ViewCase& c : VIEW_COMMANDS) {
            SCOPED_TRACE(std::string(example) + " " + c.name);
            load_example(example);
            c.command();
            expect_golden(frame(), std::string("view_") + example + "_" + c.name);
            EXPECT_TRUE(messages.empty());
        }
}

TEST_F(ViewGolden, WaterlinesInPlanButtocksInProfileDiagonalsInTheBodyPlan) {
    struct Family {
        const char* name;
        float ViewOptions::*interval;
        void (*command)();
    };
    const Family families[] = {
        {"top_waterlines", &ViewOptions::waterline_interval, view_top},
        {"elevation_buttocks", &ViewOptions::buttock_interval, view_elevation},
        {"end_diagonals", &ViewOptions::diagonal_interval, view_end_elevation},
    };
    for (const char* example : EXAMPLES)
        for (const Family& f : families) {
            SCOPED_TRACE(std::string(example) + " " + f.name);
            load_example(example);
            reset_view_options();
            view_options.*f.interval = std::string(example) == "trawler" ? 0.5f : 0.25f;
            f.command();
            expect_golden(frame(), std::string("view_") + example + "_" + f.name);
            EXPECT_TRUE(messages.empty());
        }
}

// A perspective from the bow quarter, above the deck, with the waterlines from the flotation line
// down: the hull upright, the stem towards the eye.
TEST_F(ViewGolden, PerspectiveFromTheQuarterWithWaterlines) {
    for (const char* example : EXAMPLES) {
        SCOPED_TRACE(example);
        load_example(example);
        view_settings.azimuth = 35.0f;
        view_settings.eye_y = 12.0f;
        view_settings.eye_z = 60.0f;
        update_elevation();
        view_options.waterline_interval = std::string(example) == "trawler" ? 0.5f : 0.25f;
        view_full_perspective();
        expect_golden(frame(), std::string("view_") + example + "_quarter_persp");
        EXPECT_TRUE(messages.empty());
    }
}

}  // namespace
