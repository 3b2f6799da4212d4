// Whole sessions through the View menu: every view command on each example hull draws, through
// the program loop, exactly what the command draws when called on its own (the golden images of
// the view tests), the raked transom's lines included.
#include "shell/session.h"

namespace {

struct ViewKeys {
    const char* name;  // as the golden images name the command
    const char* keys;  // typed on the View pull-down
};

const ViewKeys VIEWS[] = {
    {"general", "G"},    {"top", "T"},        {"elevation", "E"},       {"end", "N"},
    {"full_persp", "F"}, {"port_persp", "P"}, {"starboard_persp", "S"},
};

TEST_F(Session, EveryViewCommandDrawsWhatItDrawsOnItsOwn) {
    for (const char* hull_name : {"planing", "trawler", "sailer"})
        for (const ViewKeys& v : VIEWS) {
            SCOPED_TRACE(std::string(hull_name) + " " + v.name);
            reset_everything();
            EXPECT_EQ(run(std::string("V") + v.keys, example(std::string(hull_name) + ".hud")), 2);
            const PixelArea area = drawing_area();
            expect_golden(screen->frame, std::string("view_") + hull_name + "_" + v.name, &area);
        }
}

// View options and the viewing position, set in their dialogs, shape the next drawing as they
// shape the drawing made directly with the same values.
TEST_F(Session, ViewOptionsAndViewingPositionShapeTheNextDrawing) {
    const struct {
        const char* keys;
        const char* golden;
    } cases[] = {
        {"VO0.25{Alt-W}{Enter}T", "view_planing_top_waterlines"},
        {"VO0.25{Alt-B}{Enter}E", "view_planing_elevation_buttocks"},
        {"VO0.25{Alt-D}{Enter}N", "view_planing_end_diagonals"},
        {"VO0.25{Alt-W}{Enter}V35{Tab}12{Tab}60{Enter}F", "view_planing_quarter_persp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        reset_everything();
        EXPECT_EQ(run(c.keys, example("planing.hud")), 2);
        const PixelArea area = drawing_area();
        expect_golden(screen->frame, c.golden, &area);
    }
}

}  // namespace
