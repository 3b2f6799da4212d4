// View > Shaded surfaces through the program: the dialog sets the mode and the light, and the
// next perspective of each example hull is shaded (golden images, looked at: the lit side bright,
// no gaps between slices, the transom closed).
#include "shell/session.h"

namespace {

struct ShadedCase {
    const char* name;  // golden image suffix
    const char* keys;  // before the perspective
};

const ShadedCase MODES[] = {
    {"vga16_shaded", "VH{Alt-S}{Enter}F"},
    {"vga256_shaded", "CG4{Enter}VH{Alt-S}{Enter}F"},
    {"vga16_both", "VH{Alt-B}{Enter}F"},
};

TEST_F(Session, ShadedPerspectiveOfEachExampleHull) {
    for (const char* hull_name : {"planing", "trawler", "sailer"})
        for (const ShadedCase& c : MODES) {
            SCOPED_TRACE(std::string(hull_name) + " " + c.name);
            reset_everything();
            EXPECT_EQ(run(c.keys, example(std::string(hull_name) + ".hud")), 2);
            expect_golden(screen->frame, std::string("shaded_") + hull_name + "_" + c.name);
        }
}

TEST_F(Session, ShadedSurfacesDialogKeepsItsValuesAndCancelChangesNothing) {
    EXPECT_EQ(run("VH{Alt-A}30{Alt-E}45{Alt-B}{Enter}H{Snap shown}{Esc}", example("planing.hud")), 2);
    EXPECT_EQ(shading_settings.mode, SHADE_BOTH);
    EXPECT_FLOAT_EQ(shading_settings.light_azimuth, 30.0f);
    EXPECT_FLOAT_EQ(shading_settings.light_elevation, 45.0f);
    const std::string shown = snap("shown");
    EXPECT_TRUE(has(shown, "lighting Azimuth   [30")) << shown;
    EXPECT_TRUE(has(shown, "lighting Elevation [45")) << shown;
    reset_everything();
    EXPECT_EQ(run("VH{Alt-A}10{Alt-S}{Esc}", example("planing.hud")), 2);
    EXPECT_EQ(shading_settings.mode, SHADE_OUTLINE);
    EXPECT_FLOAT_EQ(shading_settings.light_azimuth, -90.0f);
}

// Outline mode draws exactly what the perspective drew before shading existed.
TEST_F(Session, OutlineModeLeavesThePerspectiveAsItWas) {
    EXPECT_EQ(run("VH{Alt-O}{Enter}F", example("trawler.hud")), 2);
    const PixelArea area = drawing_area();
    expect_golden(screen->frame, "view_trawler_full_persp", &area);
}

// The light from the other side darkens the faces the default light brightened.
TEST_F(Session, TheLightDirectionChangesWhichSideIsBright) {
    auto brightness = [&](const std::string& keys) {
        reset_everything();
        EXPECT_EQ(run(keys, example("trawler.hud")), 2);
        long sum = 0;
        const PixelArea a = drawing_area();
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x) sum += screen->frame.pixel(x, y);
        return sum;
    };
    const long from_side = brightness("VH{Alt-S}{Enter}F");
    const long from_front = brightness("VH{Alt-A}0{Alt-S}{Enter}F");
    const long from_behind = brightness("VH{Alt-A}180{Alt-S}{Enter}F");
    EXPECT_NE(from_side, from_front);
    EXPECT_GT(from_front, from_behind) << "light from the viewer shows more lit faces than light from behind";
}

}  // namespace
