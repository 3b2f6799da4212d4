// The spline memo hands back only the values of the very same spline: any input changed by one
// bit (a point, a position asked for, an end condition) gets the spline fitted afresh.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "geometry/spline.h"
#include "geometry/spline_memo.h"

namespace {

float next_up(float v) { return std::bit_cast<float>(std::bit_cast<uint32_t>(v) + 1); }

struct Spline {
    std::vector<float> x{0.0f, 1.0f, 2.5f, 4.0f, 5.0f, 7.0f}, y{1.0f, 1.4f, 1.9f, 1.7f, 1.2f, 0.4f};
    std::vector<float> xq{0.0f, 0.5f, 1.25f, 3.0f, 4.5f, 6.0f, 7.0f};
    float start = 0.5f, end = 0.0f;

    // Through the memo.
    std::vector<float> values() const {
        std::vector<float> out(xq.size());
        EXPECT_GT(spline_values(x.data(), y.data(), int(x.size()), xq.data(), out.data(), int(xq.size()), start, end), 0);
        return out;
    }
    // Fitted here with the caller's coefficient arrays, which the memo never sees.
    std::vector<float> fitted() const {
        std::vector<float> out(xq.size()), b(x.size()), c(x.size()), d(x.size()), slope(xq.size());
        spline_fit(x.data(), y.data(), int(x.size()), xq.data(), out.data(), int(xq.size()), start, end, b.data(),
                   c.data(), d.data(), slope.data());
        return out;
    }
};

std::vector<uint32_t> bits(const std::vector<float>& v) {
    std::vector<uint32_t> b;
    for (float f : v) b.push_back(std::bit_cast<uint32_t>(f));
    return b;
}

TEST(SplineMemo, KeptValuesAreThoseOfTheSameSplineOnly) {
    forget_splines();
    Spline s;
    const std::vector<float> first = s.values();
    EXPECT_EQ(bits(s.values()), bits(first)) << "kept";
    EXPECT_EQ(bits(first), bits(s.fitted()));
    struct Change {
        const char* name;
        void (*apply)(Spline&);
    };
    const Change changes[] = {{"a point", [](Spline& t) { t.y[3] = next_up(t.y[3]); }},
                              {"a knot", [](Spline& t) { t.x[2] = next_up(t.x[2]); }},
                              {"a position", [](Spline& t) { t.xq[3] = 3.25f; }},
                              {"the start", [](Spline& t) { t.start = 0.25f; }},
                              {"the end", [](Spline& t) { t.end = 0.5f; }}};
    for (const Change& c : changes) {
        Spline changed;
        changed.values();  // the unchanged spline kept
        c.apply(changed);
        const std::vector<float> got = changed.values();
        EXPECT_EQ(bits(got), bits(changed.fitted())) << c.name;
        EXPECT_NE(bits(got), bits(first)) << c.name << " changes the values";
    }
    forget_splines();
}

// The plan, the profile and the body plan ask for the same splines in turn: the two of every line
// of the largest design (64) are all still kept when the next view asks for them.
TEST(SplineMemo, EverySplineOfALargeDesignIsKeptAcrossTheViews) {
    forget_splines();
    std::vector<Spline> lines(64);
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (float& v : lines[i].y) v += float(i) * 0.125f;
    for (int view = 0; view < 3; ++view) {
        int kept = 0;
        for (const Spline& s : lines) {
            std::vector<float> out(s.xq.size());
            const int n = int(s.x.size()), nq = int(s.xq.size());
            if (recall_spline(s.x.data(), s.y.data(), n, s.xq.data(), out.data(), nq, s.start, s.end) > 0) {
                ++kept;
                EXPECT_EQ(bits(out), bits(s.fitted()));
            } else {
                out = s.fitted();
                keep_spline(s.x.data(), s.y.data(), n, s.xq.data(), out.data(), nq, s.start, s.end, n);
            }
        }
        EXPECT_EQ(kept, view == 0 ? 0 : 64) << "view " << view;
    }
    forget_splines();
}

}  // namespace
