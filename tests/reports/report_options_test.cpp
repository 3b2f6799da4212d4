// The batch report's command line: what each option sets, the ranges, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/report_options.h"

namespace {

ReportParse parsed(const std::vector<std::string>& args) { return parse_report_options(args); }

}  // namespace

// The one bare argument not taken as an option's value is the hull file; here it comes after every
// option, and in the gz case below it comes first.
TEST(ReportOptions, EachOptionLandsInItsField) {
    const ReportParse p = parsed({"--report", "drag", "--method", "savitsky-brown", "--speeds", "4:20:0.5", "--knots",
                                  "--format", "json", "--heel", "3", "--pitch", "-1.5", "--sinkage", "0.25",
                                  "--displacement", "12", "--lcg", "4.5", "--vcg", "-0.3", "boat.hud"});
    ASSERT_EQ(p.error, "");
    const ReportOptions& o = p.options;
    EXPECT_EQ(o.kind, ReportKind::drag);
    EXPECT_EQ(o.format, ReportFormat::json);
    EXPECT_EQ(o.method, "savitsky-brown");
    ASSERT_TRUE(o.speeds);
    // 4:20:0.5 counts both ends: (20 - 4) / 0.5 + 1 = 33 speeds.
    EXPECT_EQ(range_values(*o.speeds).size(), 33u);
    EXPECT_TRUE(o.knots);
    // --balance was not given, and the refusals below show that drag would reject it anyway.
    EXPECT_FALSE(o.balance);
    EXPECT_EQ(*o.heel, 3.0);
    EXPECT_EQ(*o.pitch, -1.5);
    EXPECT_EQ(*o.sinkage, 0.25);
    EXPECT_EQ(*o.displacement, 12.0);
    EXPECT_EQ(*o.lcg, 4.5);
    EXPECT_EQ(*o.vcg, -0.3);
    EXPECT_EQ(o.hull_file, "boat.hud");
    // --flood-angle is left unset because the drag report does not take it.
    EXPECT_FALSE(o.flood_angle);

    const ReportParse gz = parsed({"sailer.hud", "--report", "gz", "--flood-angle", "35"});
    ASSERT_EQ(gz.error, "");
    // With no --format given, the format falls back to text.
    EXPECT_EQ(gz.options.format, ReportFormat::text);
    EXPECT_EQ(*gz.options.flood_angle, 35.0);
    // With no --heels given, heels stays empty, which leaves the gz report to choose its own
    // heels.
    EXPECT_FALSE(gz.options.heels) << "the report's own default applies";

    // --balance is accepted for statics and tanks; the refusals test shows hydrostatics and drag
    // rejecting it with the kinds it applies to.
    for (const char* kind : {"statics", "tanks"}) {
        const ReportParse balanced = parsed({"--report", kind, "--balance", "boat.hud"});
        ASSERT_EQ(balanced.error, "") << kind;
        EXPECT_TRUE(balanced.options.balance) << kind;
    }
}

// A step may land a hair past the end in floating point, as 0.1 + 3 * 0.1 can for 0.4, and that
// end still counts. An end below the start, a zero step or a negative step gives no values, and
// 0:1:0.3 stops at 0.9, making 4 values.
TEST(ReportOptions, RangesCountTheirEndWithinAHairOfTheStep) {
    const struct {
        ValueRange range;
        int count;
    } cases[] = {
        {{0.0, 90.0, 5.0}, 19}, {{0.1, 0.4, 0.1}, 4},  {{1.0, 1.0, 0.5}, 1}, {{0.0, 1.0, 0.3}, 4},
        {{1.0, 0.5, 0.1}, 0},   {{0.0, 1.0, 0.0}, 0},  {{0.0, 1.0, -0.1}, 0}, {{0.0, 200.0, 1.0}, 201},
        {{0.0, 1e9, 1.0}, 201},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(range_count(c.range), c.count) << c.range.from << ":" << c.range.to << ":" << c.range.step;
        const std::vector<double> values = range_values(c.range);
        // When the count exceeds MAX_REPORT_ROWS, range_values gives no values at all rather than
        // a cut-off list.
        EXPECT_EQ(int(values.size()), c.count > MAX_REPORT_ROWS ? 0 : c.count);
        if (!values.empty()) {
            // The last value must equal from + (count - 1) * step within 1e-12; for 0:1:0.3 that
            // is 0.9.
            EXPECT_NEAR(values.back(), c.range.from + (c.count - 1) * c.range.step, 1e-12);
        }
    }
}

TEST(ReportOptions, WhatCannotBeUsedIsRefusedWithItsReason) {
    const struct {
        std::vector<std::string> args;
        // The reason is matched as a substring, so each case pins only the words that name the
        // fault.
        const char* reason;  // a part of the message
    } cases[] = {
        {{"--report"}, "--report needs a value"},
        {{"--report", "stability", "h.hud"}, "unknown report stability"},
        {{"--report", "gz"}, "needs a hull file"},
        {{"h.hud", "--format"}, "--format needs a value"},
        {{"--report", "gz", "--format", "yaml", "h.hud"}, "unknown format yaml"},
        {{"--report", "drag", "--method", "froude", "--speeds", "1:2:1", "h.hud"}, "unknown method froude"},
        {{"--report", "drag", "h.hud"}, "needs --speeds"},
        {{"--report", "drag", "--speeds", "0:10:1", "h.hud"}, "speeds start above 0"},
        {{"--report", "hydrostatics", "h.hud"}, "needs --draughts"},
        {{"--report", "hydrostatics", "--draughts", "1:2", "h.hud"}, "expected FROM:TO:STEP"},
        {{"--report", "hydrostatics", "--draughts", "1:x:2", "h.hud"}, "expected FROM:TO:STEP"},
        {{"--report", "hydrostatics", "--draughts", "2:1:0.1", "h.hud"}, "is not a range"},
        {{"--report", "hydrostatics", "--draughts", "0:10:0.01", "h.hud"}, "more than 200"},
        {{"--report", "gz", "--heels", "0:270:10", "h.hud"}, "between -90 and 180"},
        {{"--report", "gz", "--vcg", "1e999", "h.hud"}, "not a number"},
        {{"--report", "gz", "--vcg", "0.3m", "h.hud"}, "not a number"},
        {{"--report", "gz", "--vcg", "0.3\nm", "h.hud"}, "not a number: 0.3 m"},  // still one line
        {{"--report", "gz", "--col\r\nour", "h.hud"}, "unknown option --col  our"},
        {{"--report", "gz", "--displacement", "0", "h.hud"}, "--displacement must be above 0"},
        {{"--report", "gz", "--flood-angle", "0", "h.hud"}, "--flood-angle"},
        {{"--report", "gz", "--colour", "h.hud"}, "unknown option --colour"},
        {{"--report", "gz", "a.hud", "b.hud"}, "only one hull file"},
        // A second value would silently win over the first.
        {{"--report", "hydrostatics", "--draughts", "1:2:1", "--draughts", "0:1:1", "h.hud"},
         "--draughts is given twice"},
        {{"--report", "gz", "--report", "statics", "h.hud"}, "--report is given twice"},
        {{"--report", "gz", "--vcg", "1", "h.hud", "--vcg", "2"}, "--vcg is given twice"},
        {{"--report", "statics", "--balance", "--balance", "h.hud"}, "--balance is given twice"},
        {{"--report", "drag", "--speeds", "1:2:1", "--knots", "--knots", "h.hud"}, "--knots is given twice"},
        {{"--format", "csv", "--report", "gz", "--format", "json", "h.hud"}, "--format is given twice"},
        // An option the kind does not use would be silently ignored.
        {{"--report", "hydrostatics", "--draughts", "1:2:1", "--balance", "h.hud"},
         "--balance applies to the statics and tanks reports only, not to hydrostatics"},
        {{"--report", "drag", "--speeds", "1:2:1", "--balance", "h.hud"}, "--balance applies"},
        {{"--report", "gz", "--knots", "h.hud"}, "--knots applies to the drag report only, not to gz"},
        {{"--report", "gz", "--method", "holtrop", "h.hud"}, "--method applies to the drag report"},
        {{"--report", "statics", "--heels", "0:30:10", "h.hud"}, "--heels applies to the gz report"},
        {{"--report", "tanks", "--flood-angle", "30", "h.hud"}, "--flood-angle applies to the gz report"},
        {{"--report", "gz", "--draughts", "1:2:1", "h.hud"}, "--draughts applies to the hydrostatics report"},
        {{"--report", "statics", "--speeds", "1:2:1", "h.hud"}, "--speeds applies to the drag report"},
    };
    // Each case must be refused with its reason somewhere in the message.
    for (const auto& c : cases) {
        const ReportParse p = parsed(c.args);
        EXPECT_NE(p.error.find(c.reason), std::string::npos) << c.reason << " / " << p.error;
        // The message must stay on one line, so control characters from the arguments come out as
        // spaces: "0.3\nm" is reported as "0.3 m" and "--col\r\nour" as "--col  our".
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << p.error;
    }
}
