// Writing a batch report as aligned text, CSV or JSON.
#include "reports/report_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Each text column is at least this wide, so short headers and cells such as "-" still sit in an
// even grid; a longer header or cell widens its column instead.
constexpr std::size_t MIN_COLUMN_WIDTH = 14;

// A value that rounds to zero is written without a sign.
std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    const std::string s = text;
    // After a leading '-', only '-', '0' and '.' may remain for the sign to go: -0.00004 at 4
    // decimals prints "-0.0000" and becomes "0.0000", while "-0.0010" keeps its sign because '1'
    // is found.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) return s.substr(1);
    return s;
}

// Every digit a double needs to read back as itself, for CSV and JSON.
std::string exact(double value) {
    char text[64];
    // Adding 0.0 turns a negative zero into a positive one before printing; %.10g drops trailing
    // zeros, so 0.1 prints as "0.1" and 2.0 as "2".
    std::snprintf(text, sizeof text, "%.10g", value + 0.0);  // no "-0"

    return text;
}

std::string cell_text(const ReportCell& cell, int decimals) {
    // In text, a non-finite number and an empty cell both print as "-".
    if (const double* v = std::get_if<double>(&cell)) return std::isfinite(*v) ? fixed(*v, decimals) : "-";
    if (const std::string* s = std::get_if<std::string>(&cell)) return *s;
    return "-";
}

// A column VCG with unit m is headed "VCG_m"; one with no unit is headed by its bare name.
std::string header_text(const ReportColumn& c) { return c.unit.empty() ? c.name : c.name + "_" + c.unit; }

std::string right_aligned(const std::string& text, std::size_t width) {
    // Both aligners put one space before the field as the column separator; text longer than the
    // width is not cut, the padding just becomes zero.
    return " " + std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string left_aligned(const std::string& text, std::size_t width) {
    return " " + text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// Words read from the left, numbers line up on their decimal points at the right.
bool word_column(const ReportTable& t, std::size_t c) {
    // Each row needs a cell for every column. Only a double makes a column numeric, so a column of
    // names and empty cells reads from the left; a column with no rows counts as numeric.
    for (const auto& row : t.rows)
        if (std::holds_alternative<double>(row[c])) return false;
    return !t.rows.empty();
}

// Padding of left-aligned columns would leave blanks at the end of a line; they are stripped so
// each line ends at its last visible character.
std::string trailing_blanks_removed(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string table_text(const ReportTable& t) {
    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        // Widths come from every header and every cell first, so all rows share them: a column
        // "mass_t" whose longest value is "12345.6789" gets max(14, 6, 10) = 14.
        std::size_t w = std::max(MIN_COLUMN_WIDTH, header_text(t.columns[c]).size());
        for (const auto& row : t.rows) w = std::max(w, cell_text(row[c], t.columns[c].decimals).size());
        widths.push_back(w);
    }
    std::vector<bool> words;
    for (std::size_t c = 0; c < t.columns.size(); ++c) words.push_back(word_column(t, c));
    auto aligned = [&](const std::string& text, std::size_t c) {
        return words[c] ? left_aligned(text, widths[c]) : right_aligned(text, widths[c]);
    };
    std::string out, line;
    for (std::size_t c = 0; c < t.columns.size(); ++c) line += aligned(header_text(t.columns[c]), c);
    out += trailing_blanks_removed(line) + "\n";
    for (const auto& row : t.rows) {
        line.clear();
        for (std::size_t c = 0; c < t.columns.size(); ++c) line += aligned(cell_text(row[c], t.columns[c].decimals), c);
        out += trailing_blanks_removed(line) + "\n";
    }
    return out;
}

std::string csv_field(const std::string& text) {
    // A field with a comma, quote or newline is wrapped in quotes with each inner quote doubled:
    // a"b becomes "a""b"; any other field is written as it is.
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

std::string csv_cell(const ReportCell& cell) {
    // In CSV a missing or non-finite value is an empty field.
    if (const double* v = std::get_if<double>(&cell)) return std::isfinite(*v) ? exact(*v) : "";
    if (const std::string* s = std::get_if<std::string>(&cell)) return csv_field(*s);
    return "";
}

// The length of the well-formed UTF-8 sequence that starts at text[at]; 0 when the byte there
// starts none (a stray continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF, a sequence cut short). Hull names come from file names, which may be in any encoding.
std::size_t utf8_length(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t k) -> unsigned {
        // Reading past the end gives 0, which no continuation range accepts, so a sequence cut
        // short returns 0 without reading beyond the string.
        return at + k < text.size() ? static_cast<unsigned char>(text[at + k]) : 0u;
    };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    // The second byte is normally 80..BF; E0 starts it at A0 and F0 at 90 to refuse overlong
    // forms, ED ends it at 9F to refuse surrogates, F4 ends it at 8F to stay within U+10FFFF.
    // Leads C0, C1 and F5..FF fall to the else and return 0.
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
    return n;
}

// A JSON string that strict readers take: each byte that is not part of well-formed UTF-8 becomes
// U+FFFD, the replacement character.
std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8_length(text, i);
        if (n != 1) {
            out += n == 0 ? std::string("\\ufffd") : text.substr(i, n);
            i += std::max<std::size_t>(n, 1);
            continue;
        }
        const char ch = text[i++];
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", ch);
                out += escape;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

std::string json_cell(const ReportCell& cell) {
    if (const double* v = std::get_if<double>(&cell)) return std::isfinite(*v) ? exact(*v) : "null";
    if (const std::string* s = std::get_if<std::string>(&cell)) return json_string(*s);
    return "null";
}

std::string json_table(const ReportTable& t) {
    // A table is an object: "units" maps each column name to its unit (an empty string when it has
    // none) and "rows" holds one object per row keyed the same way.
    std::string out = "{\"units\": {";
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        out += (c ? ", " : "") + json_string(t.columns[c].name) + ": " + json_string(t.columns[c].unit);
    out += "},\n   \"rows\": [";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        // The comma goes before every row but the first, so the list never ends in a trailing
        // comma.
        out += r ? ",\n    {" : "\n    {";
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            out += (c ? ", " : "") + json_string(t.columns[c].name) + ": " + json_cell(t.rows[r][c]);
        out += "}";
    }
    return out + "]}";
}

}  // namespace

std::string report_text(const Report& r) {
    std::string out = "# Navilune " + r.kind + " report: " + r.hull_name + "\n";
    for (const ReportFact& f : r.facts) {
        // A numeric fact prints with 4 decimals; a word ignores the decimals, so 0 is passed.
        const std::string value = std::holds_alternative<double>(f.value) ? cell_text(f.value, 4) : cell_text(f.value, 0);
        out += "# " + f.name + ": " + value + (f.unit.empty() ? "" : " " + f.unit) + "\n";
    }
    for (std::size_t k = 0; k < r.tables.size(); ++k) {
        // The first table follows the facts with no heading; each later one gets a blank line and
        // a '#' heading with its name.
        if (k > 0) out += "\n# " + r.tables[k].name + "\n";
        out += table_text(r.tables[k]);
    }
    // The blank line before the notes is written only when there are notes.
    if (!r.notes.empty()) out += "\n";
    for (const std::string& note : r.notes) out += "# " + note + "\n";
    return out;
}

std::string report_csv(const Report& r) {
    std::string out;
    for (std::size_t k = 0; k < r.tables.size(); ++k) {
        const ReportTable& t = r.tables[k];
        if (k > 0) out += "\n";
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            const ReportColumn& col = t.columns[c];
            // The header reads "NAME (unit)", or the bare name when there is no unit, and is
            // quoted like any other field.
            out += (c ? "," : "") + csv_field(col.unit.empty() ? col.name : col.name + " (" + col.unit + ")");
        }
        out += "\n";
        for (const auto& row : t.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) out += (c ? "," : "") + csv_cell(row[c]);
            out += "\n";
        }
    }
    return out;
}

std::string report_json(const Report& r) {
    std::string out = "{\"report\": " + json_string(r.kind) + ",\n \"hull\": " + json_string(r.hull_name) +
                      ",\n \"facts\": {";
    for (std::size_t k = 0; k < r.facts.size(); ++k)
        out += std::string(k ? ",\n  " : "\n  ") + json_string(r.facts[k].name) +
               ": {\"value\": " + json_cell(r.facts[k].value) + ", \"unit\": " + json_string(r.facts[k].unit) + "}";
    out += "},\n \"tables\": {";
    for (std::size_t k = 0; k < r.tables.size(); ++k)
        out += std::string(k ? ",\n  " : "\n  ") + json_string(r.tables[k].name) + ": " + json_table(r.tables[k]);
    out += "},\n \"notes\": [";
    for (std::size_t k = 0; k < r.notes.size(); ++k) out += (k ? ", " : "") + json_string(r.notes[k]);
    // The JSON object ends with a newline, like the text and CSV outputs whose lines all end in
    // one.
    return out + "]}\n";
}

std::string formatted_report(const Report& report, ReportFormat format) {
    switch (format) {
    case ReportFormat::csv: return report_csv(report);
    case ReportFormat::json: return report_json(report);
    // Any format other than csv and json is written as text.
    default: return report_text(report);
    }
}
