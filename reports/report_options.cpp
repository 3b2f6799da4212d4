// Reading the batch report's command line into its options, refusing what it cannot use.
#include "reports/report_options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/one_line.h"

namespace {

// Empty text is refused before strtod, which would otherwise read nothing and return 0.
std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be read: "1.5x" is refused. errno catches values out of range, and
    // isfinite refuses the "inf" and "nan" that strtod accepts.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<ValueRange> range(const std::string& text) {
    // The second colon is searched for after the first. When there is no first colon, the search
    // starts at npos and finds nothing.
    const std::size_t a = text.find(':'), b = text.find(':', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos) return std::nullopt;
    // "0:10:2" splits into "0", "10" and "2". A third colon leaves "2:3" as the step text, which
    // is not a number and so is refused.
    const auto from = number(text.substr(0, a)), to = number(text.substr(a + 1, b - a - 1)),
               step = number(text.substr(b + 1));
    if (!from || !to || !step) return std::nullopt;
    return ValueRange{*from, *to, *step};
}

std::optional<ReportKind> kind_named(const std::string& name) {
    if (name == "hydrostatics") return ReportKind::hydrostatics;
    if (name == "statics") return ReportKind::statics;
    if (name == "gz") return ReportKind::gz;
    if (name == "drag") return ReportKind::drag;
    if (name == "tanks") return ReportKind::tanks;
    return std::nullopt;
}

std::optional<ReportFormat> format_named(const std::string& name) {
    if (name == "text") return ReportFormat::text;
    if (name == "csv") return ReportFormat::csv;
    if (name == "json") return ReportFormat::json;
    return std::nullopt;
}

// The same names that method_named maps, with "holtrop" as its fall-through.
bool known_method(const std::string& name) {
    for (const char* m : {"holtrop", "oortmerssen", "gerritsma", "savitsky", "savitsky-brown"})
        if (name == m) return true;
    return false;
}

// The option's value, or the error of its absence or its form.
struct Reader {
    const std::vector<std::string>& args;
    std::size_t i = 0;
    std::string error;

    std::optional<std::string> value(const std::string& option) {
        // An option given last on the line has no value to take.
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        return args[++i];
    }
    // A bad number sets the error and returns nothing, so the option's field is left empty.
    std::optional<double> real(const std::string& option) {
        const auto text = value(option);
        if (!text) return std::nullopt;
        const auto v = number(*text);
        if (!v) error = option + ": not a number: " + *text;
        return v;
    }
    std::optional<ValueRange> values(const std::string& option) {
        const auto text = value(option);
        if (!text) return std::nullopt;
        // A range with three numbers is returned even when it is then refused, but the error stops
        // the parse before the range is used.
        const auto r = range(*text);
        if (!r) {
            error = option + ": expected FROM:TO:STEP, got " + *text;
            return std::nullopt;
        }
        const int n = range_count(*r);
        // range_count gives 0 for a step of 0 or below, or for TO below FROM. It gives more than
        // the row limit for a range that is too long.
        if (n == 0) error = option + ": " + *text + " is not a range (STEP above 0, TO not below FROM)";
        else if (n > MAX_REPORT_ROWS) error = option + ": " + *text + " gives more than 200 values";
        return r;
    }
};

// The options that belong to some kinds only, and the kinds they belong to; the condition options
// and --format apply to every kind.
struct KindOption {
    // The option as typed, compared with the whole argument.
    const char* name;
    std::vector<ReportKind> kinds;
    // Used only in the refusal message.
    const char* said;  // the kinds, as the refusal names them
};

// --balance is the one option shared by two kinds.
const KindOption KIND_OPTIONS[] = {
    {"--draughts", {ReportKind::hydrostatics}, "the hydrostatics report"},
    {"--heels", {ReportKind::gz}, "the gz report"},
    {"--flood-angle", {ReportKind::gz}, "the gz report"},
    {"--speeds", {ReportKind::drag}, "the drag report"},
    {"--knots", {ReportKind::drag}, "the drag report"},
    {"--method", {ReportKind::drag}, "the drag report"},
    {"--balance", {ReportKind::statics, ReportKind::tanks}, "the statics and tanks reports"},
};

std::string kind_word(ReportKind kind) {
    // Indexed by the enum's value, so this list must keep ReportKind's order.
    static const char* const WORDS[] = {"hydrostatics", "statics", "gz", "drag", "tanks"};
    return WORDS[int(kind)];
}

// An option given for a kind it does not apply to; empty when there is none.
std::string misplaced_option(ReportKind kind, const std::vector<std::string>& given) {
    // The first misplaced option in table order is reported, not the first on the line. For
    // example, --knots with gz gives "--knots applies to the drag report only, not to gz".
    for (const KindOption& k : KIND_OPTIONS) {
        const bool applies = std::find(k.kinds.begin(), k.kinds.end(), kind) != k.kinds.end();
        if (!applies && std::find(given.begin(), given.end(), k.name) != given.end())
            return std::string(k.name) + " applies to " + k.said + " only, not to " + kind_word(kind);
    }
    return "";
}

// Checks that need the whole command line.
std::string whole_line_problem(const ReportOptions& o, bool kind_given, const std::vector<std::string>& given) {
    // The checks run in order, and only the first problem is returned.
    if (!kind_given) return "--report needs a kind: hydrostatics, statics, gz, drag or tanks";
    if (o.hull_file.empty()) return "a batch report needs a hull file";
    if (std::string misplaced = misplaced_option(o.kind, given); !misplaced.empty()) return misplaced;
    if (o.kind == ReportKind::hydrostatics && !o.draughts) return "the hydrostatics report needs --draughts FROM:TO:STEP";
    if (o.kind == ReportKind::drag && !o.speeds) return "the drag report needs --speeds FROM:TO:STEP";
    // The check runs only on a range the parser accepted, so range_values gives at most the row
    // limit.
    if (o.kind == ReportKind::gz && o.heels) {
        for (double h : range_values(*o.heels))
            if (h < -90.0 || h > 180.0) return "--heels: heel angles lie between -90 and 180 degrees";
    }
    // Written as !(x > 0), so a speed range starting at 0 is refused.
    if (o.kind == ReportKind::drag && o.speeds && !(o.speeds->from > 0.0)) return "--speeds: speeds start above 0";
    if (o.displacement && !(*o.displacement > 0.0)) return "--displacement must be above 0";
    // 0 is refused and 90 accepted.
    if (o.flood_angle && !(*o.flood_angle > 0.0 && *o.flood_angle <= 90.0))
        return "--flood-angle lies above 0 and up to 90 degrees";
    return "";
}

// The options that take one real number, and where each goes; null for any other.
std::optional<double> ReportOptions::*real_option(const std::string& name) {
    static const struct {
        const char* name;
        std::optional<double> ReportOptions::*field;
    } REALS[] = {{"--heel", &ReportOptions::heel},
                 {"--pitch", &ReportOptions::pitch},
                 {"--sinkage", &ReportOptions::sinkage},
                 {"--displacement", &ReportOptions::displacement},
                 {"--lcg", &ReportOptions::lcg},
                 {"--vcg", &ReportOptions::vcg},
                 {"--flood-angle", &ReportOptions::flood_angle}};
    for (const auto& r : REALS)
        if (name == r.name) return r.field;
    return nullptr;
}

}  // namespace

// The test comes before the division, so a step of 0 never divides. Ranges beyond the limit give
// the limit plus one without converting a huge quotient to int.
int range_count(const ValueRange& r) {
    if (!(r.step > 0.0) || r.to < r.from) return 0;
    const double steps = (r.to - r.from) / r.step;
    if (steps > MAX_REPORT_ROWS) return MAX_REPORT_ROWS + 1;
    // The small allowance keeps rounding from dropping the last value: 0:0.3:0.1 gives a quotient
    // just below 3, which still counts 4 values. A range with FROM equal to TO gives 1 value.
    return int(std::floor(steps + 1.0e-4)) + 1;
}

std::vector<double> range_values(const ValueRange& r) {
    std::vector<double> values;
    const int n = range_count(r);
    if (n > MAX_REPORT_ROWS) return values;
    // Each value is from plus k steps, not a running sum, so rounding does not build up along the
    // range.
    for (int k = 0; k < n; ++k) values.push_back(r.from + k * r.step);
    return values;
}

ReportParse parse_report_options(const std::vector<std::string>& args) {
    ReportParse p;
    ReportOptions& o = p.options;
    // The loop below also stops as soon as any step sets the error.
    Reader in{args, 0, ""};
    bool kind_given = false;
    std::vector<std::string> given;  // the options met so far: a second one of any is refused
    for (; in.i < args.size() && in.error.empty(); ++in.i) {
        const std::string& a = args[in.i];
        // Only arguments of more than two characters that start with "--" are tracked. Option
        // values are consumed by the Reader and never reach this test.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (std::find(given.begin(), given.end(), a) != given.end()) {
                in.error = a + " is given twice";
                break;
            }
            given.push_back(a);
        }
        if (a == "--report") {
            if (const auto name = in.value(a)) {
                const auto kind = kind_named(*name);
                if (!kind) in.error = "unknown report " + *name + " (hydrostatics, statics, gz, drag or tanks)";
                else o.kind = *kind, kind_given = true;
            }
        } else if (a == "--format") {
            if (const auto name = in.value(a)) {
                const auto format = format_named(*name);
                if (!format) in.error = "unknown format " + *name + " (text, csv or json)";
                else o.format = *format;
            }
        } else if (a == "--method") {
            if (const auto name = in.value(a)) {
                if (!known_method(*name))
                    in.error = "unknown method " + *name + " (holtrop, oortmerssen, gerritsma, savitsky or savitsky-brown)";
                // The name is stored even when unknown, but the error set above ends the parse.
                o.method = *name;
            }
        } else if (a == "--draughts") {
            o.draughts = in.values(a);
        } else if (a == "--heels") {
            o.heels = in.values(a);
        } else if (a == "--speeds") {
            o.speeds = in.values(a);
        } else if (a == "--knots") {
            o.knots = true;
        } else if (a == "--balance") {
            o.balance = true;
        } else if (std::optional<double> ReportOptions::*field = real_option(a)) {
            o.*field = in.real(a);
        } else if (a.size() > 1 && a[0] == '-') {
            in.error = "unknown option " + a;
        } else if (o.hull_file.empty()) {
            o.hull_file = a;
        } else {
            in.error = "only one hull file can be given";
        }
    }
    // The whole-line checks run only when every argument was read without error.
    p.error = one_line(in.error.empty() ? whole_line_problem(o, kind_given, given) : in.error);
    return p;
}

bool asks_for_report(int argc, char** argv) {
    // Any argument that equals --report counts, even one standing where an option's value would
    // go.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--report") == 0) return true;
    return false;
}
