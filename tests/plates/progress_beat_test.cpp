// The progress figure of Evaluate: shown at most once a second, on a steady one-second beat.
#include <gtest/gtest.h>

#include <vector>

#include "plates/commands/progress_clock.h"

namespace {

TEST(ProgressBeat, ShowsOnceASecondAndKeepsTheBeatWhenCallsComeLate) {
    ProgressBeat beat(1000);
    std::vector<long long> shown;
    // Calls every 30 hundredths, then a stall of 2.5 seconds, then calls again.
    std::vector<long long> calls;
    for (long long t = 1000; t <= 1300; t += 30) calls.push_back(t);
    for (long long t = 1550; t <= 1700; t += 30) calls.push_back(t);
    for (long long t : calls)
        if (beat.due(t)) shown.push_back(t);
    // Not at exactly one second (1100, 1300), only after it; after the stall the beat catches
    // up one second per call, since the last showing moves on by exactly one second each time.
    EXPECT_EQ(shown, (std::vector<long long>{1120, 1210, 1550, 1580, 1610, 1640}));
}

}  // namespace
