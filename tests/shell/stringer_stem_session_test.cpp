// Whole sessions with stringers carried to the stem of the trawler: laid out through Edit >
// strinGers with a width, one developed as a strip through Plate > strinGer (false development),
// the strip's rulings and flat area measured against the stringer itself.
#include <cmath>
#include <string>

#include "plates/plate_development.h"
#include "plates/ruling_store.h"
#include "shell/session.h"
#include "stringers/stringer_store.h"

namespace {

constexpr double WIDTH = 0.1;

class StringerStemSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        fs::copy_file(example("trawler.hud"), folder / "trawler.hud");
    }
    // A fresh run: three stringers, fixed number, 0.1 wide, on the pair of higher-indexed line
    // `pair` (every pair of the trawler runs from the stem), stringer n made a strip.
    void develop(int pair, int n) {
        reset_everything();
        const std::string script = "EG" + std::to_string(pair) + "{Tab}0.1{Tab}{Tab}{Tab}{Down}{Enter}3{Enter}{Esc}" +
                                   "PG{Tab}" + std::to_string(n) + "{Enter}{Esc}";
        EXPECT_EQ(run(script, (folder / "trawler.hud").string()), 2);
    }
    static const StringerRecord& stringer(int pair, int n) { return stringers[stringers.pairs[pair - 1].first + n - 1]; }
    static int strip() { return hull.total_line_count + 2; }
};

double distance(double ax, double ay, double az, double bx, double by, double bz) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

double ruling_length(const RulingLine& r) { return distance(r.high_x, r.high_y, r.high_z, r.low_x, r.low_y, r.low_z); }

// The stringer's own points joined from end to end, its start on the stem included: x as the
// stringer table gives it (the start and end x at the end sections), y and z as laid out.
double polyline_length(const StringerRecord& r) {
    double length = 0.0, px = 0.0, py = 0.0, pz = 0.0;
    bool first = true;
    for (int i = r.first_section; i <= r.last_section; ++i) {
        if (!r.placed[std::size_t(i)]) continue;
        const double x = i == r.first_section ? r.start_x : i == r.last_section ? r.end_x : hull.section_x[i];
        const double y = r.y[std::size_t(i)], z = r.z[std::size_t(i)];
        if (!first) length += distance(x, y, z, px, py, pz);
        first = false;
        px = x, py = y, pz = z;
    }
    return length;
}

TEST_F(StringerStemSession, AStripIsItsWidthAtTheStemEndAsAtTheOther) {
    for (int pair : {2, 3, 4, 5}) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        develop(pair, 1);
        ASSERT_EQ(stringers.pairs[pair - 1].count, 3);
        ASSERT_EQ(stringer(pair, 1).first_section, 0) << "the stringer is carried to the stem";
        const int n = pair_ruling_count(strip());
        ASSERT_GT(n, 2);
        // Matched by index from the aft end: the last ruling closes the strip on the stem.
        EXPECT_NEAR(ruling_length(pair_rulings(strip())[0]), WIDTH, 0.01 * WIDTH);
        EXPECT_NEAR(ruling_length(pair_rulings(strip())[n - 1]), WIDTH, 0.01 * WIDTH);
        EXPECT_NEAR(pair_rulings(strip())[n - 1].high_x, stringer(pair, 1).start_x, 1e-4) << "the stringer's start";
    }
}

TEST_F(StringerStemSession, AStripSquareToTheSectionsRollsOutAsWidthTimesLength) {
    // The strip stands a width off the stringer in the section planes, so across the stringer it
    // is narrower where the stringer runs the way the strip stands off: up the flared bow the
    // strip stands off sideways as the stringer sweeps out from the stem (1 to 2 % short there).
    // Near the keel it stands off upwards and the stringer rises little: width x length within 1 %.
    develop(5, 3);
    ASSERT_EQ(stringer(5, 3).first_section, 0) << "the stringer is carried to the stem";
    const double length = polyline_length(stringer(5, 3));
    EXPECT_NEAR(develop_plate(strip()).area, WIDTH * length, 0.01 * WIDTH * length);
}

}  // namespace
