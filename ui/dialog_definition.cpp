// Reading menu and dialog definitions: item counts, hot letters, and binding fields to lines.
#include "ui/dialog_definition.h"

#include <algorithm>
#include <cctype>

namespace {

// Characters shown for a text: everything from blank to '~' except the '&'.
int shown_width(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (c >= ' ' && c <= '~' && c != '&') ++n;
    return n;
}

// Field types bound to a line carrying "[" ... "]". Every other type (option, callback,
// option_array) is bound by Binder::option_group to a run of option lines.
bool is_bracket_type(FieldType t) {
    return t == FieldType::integer || t == FieldType::real || t == FieldType::text || t == FieldType::yes_no ||
           t == FieldType::integer_array || t == FieldType::real_array;
}

// Types that store element k-1 of a span. bind_dialog refuses any of these unless the list's first
// field is an integer, which supplies k.
bool is_array_type(FieldType t) {
    return t == FieldType::integer_array || t == FieldType::real_array || t == FieldType::option_array;
}

// Whether the target is of the kind the field type edits.
bool target_fits(const DialogField& f) {
    // Pointer targets must also be non-null, and a callback must hold a function. Spans are
    // accepted at any size, empty included. option_array shares the int16_t span alternative with
    // integer_array.
    switch (f.type) {
    case FieldType::integer:
    case FieldType::option:
    case FieldType::yes_no: return std::holds_alternative<int16_t*>(f.target) && std::get<int16_t*>(f.target);
    case FieldType::real: return std::holds_alternative<float*>(f.target) && std::get<float*>(f.target);
    case FieldType::text: return std::holds_alternative<std::string*>(f.target) && std::get<std::string*>(f.target);
    case FieldType::callback:
        return std::holds_alternative<std::function<void(int)>>(f.target) &&
               bool(std::get<std::function<void(int)>>(f.target));
    case FieldType::integer_array:
    case FieldType::option_array: return std::holds_alternative<std::span<int16_t>>(f.target);
    case FieldType::real_array: return std::holds_alternative<std::span<float>>(f.target);
    }
    return false;
}

// Only exactly four decimal digits are accepted, with no sign or blanks. For example, "0115" gives
// column 1 and row 15.
bool parse_position(const std::string& text, int& column, int& row) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    column = (text[0] - '0') * 10 + (text[1] - '0');
    row = (text[2] - '0') * 10 + (text[3] - '0');
    return true;
}

bool has(const std::string& s, char c) { return s.find(c) != std::string::npos; }
// An empty string counts as not blank-led. Lines from bind_dialog are never empty, because
// collecting stops at the first empty text.
bool begins_blank(const std::string& s) { return !s.empty() && s[0] == ' '; }

// The binding walk over the definition's lines.
struct Binder {
    std::vector<std::string> lines;
    std::vector<int> field_of;   // per line: field bound to it, -1 for none
    std::vector<int> option_of;  // per line: option index within its field, -1 for none
    // Marks a line that is " " alone and ends an option group. lay_out skips these, so they take
    // no row.
    std::vector<bool> separator;
    std::vector<BoundField> fields;
    std::string problem;
    std::size_t cursor = 0;

    // Claims the first unbound line with a '[' at or after cursor. The field's index in the list
    // is recorded on that line.
    bool bracket_field(FieldType type, int index) {
        std::size_t j = cursor;
        while (j < lines.size() && (!has(lines[j], '[') || field_of[j] >= 0)) ++j;
        if (j >= lines.size()) return fail("field " + std::to_string(index + 1) + " finds no line with a bracket");
        const std::string& line = lines[j];
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']', open + 1);
        if (close == std::string::npos) return fail("line \"" + line + "\" has no closing bracket");
        BoundField f;
        f.type = type;
        f.line = int(j);
        // One is taken off when the line has an '&' anywhere, since the '&' is not shown. For
        // "&Count [   ]": open is 7, so column is 7 and width is 11-7-1 = 3.
        f.column = int(open) + 1 - (has(line, '&') ? 1 : 0);
        f.width = int(close - open - 1);
        fields.push_back(f);
        field_of[j] = index;
        cursor = j + 1;
        while (cursor < lines.size() && !has(lines[cursor], '&') && !has(lines[cursor], '[')) ++cursor;
        return true;
    }

    // Takes every line from cursor up to the first blank-led line as one option each, numbered
    // from 0. Reaching the end of the lines also ends the group.
    bool option_group(FieldType type, int index) {
        BoundField f;
        f.type = type;
        while (cursor < lines.size() && !begins_blank(lines[cursor])) {
            field_of[cursor] = index;
            option_of[cursor] = int(f.option_lines.size());
            f.option_lines.push_back(int(cursor));
            ++cursor;
        }
        if (f.option_lines.empty()) return fail("option field " + std::to_string(index + 1) + " has no options");
        f.line = f.option_lines.front();
        fields.push_back(f);
        // Only a line that is exactly " " is consumed here. Any other blank-led line stays at
        // cursor.
        if (cursor < lines.size() && lines[cursor] == " ") separator[cursor++] = true;
        return true;
    }

    // Returns false so a failing step can be written as return fail(...). bind_dialog then reports
    // problem.
    bool fail(std::string why) {
        problem = std::move(why);
        return false;
    }
};

// Field and plain lines take successive left-hand rows. Option lines take successive rows in a
// separate right-hand column, so the two sides count rows independently.
DialogLayout lay_out(const Binder& b, int column, int row) {
    DialogLayout layout;
    layout.column = column;
    layout.row = row;
    int widest_field_line = 0;
    for (std::size_t j = 0; j < b.lines.size(); ++j)
        if (b.field_of[j] >= 0 && b.option_of[j] < 0) widest_field_line = std::max(widest_field_line, shown_width(b.lines[j]));
    layout.option_column = widest_field_line + 1;
    layout.fields = b.fields;

    int left_row = 0, option_row = 0, group = 0;
    for (std::size_t j = 0; j < b.lines.size(); ++j) {
        if (b.separator[j]) continue;
        BoundLine line{b.lines[j]};
        line.field = b.field_of[j];
        line.option = b.option_of[j];
        if (line.option >= 0) {
            line.kind = LineKind::option;
            line.row = option_row++;
            line.column = layout.option_column;
        } else {
            line.kind = line.field >= 0 ? LineKind::field : LineKind::plain;
            line.row = left_row++;
        }
        layout.lines.push_back(line);
        // The first group is followed by one empty row; later groups follow on directly.
        const bool group_ends = line.option >= 0 &&
                                line.option + 1 == int(b.fields[std::size_t(line.field)].option_lines.size());
        // For groups of 3 and 2 options: the first uses rows 0-2, row 3 stays empty, and the
        // second uses rows 4-5. option_row ends at 6.
        if (group_ends && group++ == 0) ++option_row;
    }
    // Running numbers in field order: one per bracket field, one per option line.
    int next = 1;
    for (BoundField& field : layout.fields) {
        field.help = next;
        // For fields integer, option (3 options), text, the help numbers are 1, 2 and 5.
        next += field.option_lines.empty() ? 1 : int(field.option_lines.size());
    }
    for (BoundLine& line : layout.lines)
        if (line.field >= 0) line.help = layout.fields[std::size_t(line.field)].help + std::max(line.option, 0);
    // The column left of the options holds the chosen option's marker: a plain line on an
    // option's row that reaches into it moves the options right of it.
    std::vector<bool> option_rows(std::size_t(option_row + 1), false);
    for (const BoundLine& line : layout.lines)
        if (line.kind == LineKind::option) option_rows[std::size_t(line.row)] = true;
    for (const BoundLine& line : layout.lines)
        if (line.kind == LineKind::plain && line.row < int(option_rows.size()) && option_rows[std::size_t(line.row)])
            layout.option_column = std::max(layout.option_column, shown_width(line.text) + 1);
    for (BoundLine& line : layout.lines)
        if (line.kind == LineKind::option) line.column = layout.option_column;
    // A plain line labels the field whose line comes next (a label over its field's line).
    int next_field = -1;
    // Walking backwards hands each plain line the nearest field or option line below it. Plain
    // lines after the last field keep -1.
    for (auto line = layout.lines.rbegin(); line != layout.lines.rend(); ++line) {
        if (line->field >= 0) next_field = line->field;
        else line->labels = next_field;
    }
    // At least one row, so a box with no lines still has a row for the buttons.
    layout.rows = std::max({left_row, option_row, 1});
    layout.button_row = layout.rows - 1;
    for (const BoundLine& line : layout.lines)
        if (line.kind != LineKind::option && line.row == layout.button_row) layout.button_column = shown_width(line.text);
    return layout;
}

}  // namespace

// Counting stops at the first empty or blank-led item. {"&Open", "&Save", " ", "&Quit"} gives 2.
int menu_item_count(const MenuItems& items) {
    int n = 0;
    while (n < int(items.size()) && !items[std::size_t(n)].empty() && items[std::size_t(n)][0] != ' ') ++n;
    return n;
}

int menu_width(const MenuItems& items) {
    int widest = 0;
    for (int k = 0; k < menu_item_count(items); ++k) widest = std::max(widest, shown_width(items[std::size_t(k)]));
    return widest;
}

// Only the first '&' counts, and an '&' at the very end gives 0. "E&xit" gives 'X'.
int hot_letter(std::string_view text) {
    const std::size_t amp = text.find('&');
    if (amp == std::string_view::npos || amp + 1 >= text.size()) return 0;
    return std::toupper(static_cast<unsigned char>(text[amp + 1]));
}

DialogField integer_field(int16_t& value) { return {FieldType::integer, &value}; }
DialogField real_field(float& value) { return {FieldType::real, &value}; }
DialogField text_field(std::string& value, int max_length) { return {FieldType::text, &value, max_length}; }
DialogField option_field(int16_t& value) { return {FieldType::option, &value}; }
DialogField yes_no_field(int16_t& value) { return {FieldType::yes_no, &value}; }
DialogField callback_field(std::function<void(int)> on_enter) { return {FieldType::callback, std::move(on_enter)}; }
DialogField integer_array_field(std::span<int16_t> values) { return {FieldType::integer_array, values}; }
DialogField real_array_field(std::span<float> values) { return {FieldType::real_array, values}; }
DialogField option_array_field(std::span<int16_t> values) { return {FieldType::option_array, values}; }

// Text 0 is the position. The box's lines are texts 1 onward, up to the first empty text or the
// end.
DialogBinding bind_dialog(const DialogBox& box, std::span<const DialogField> fields) {
    int column = 0, row = 0;
    if (box.texts.empty() || !parse_position(box.texts[0], column, row))
        return {std::nullopt, "the position text is not four digits"};
    Binder b;
    for (std::size_t j = 1; j < box.texts.size() && !box.texts[j].empty(); ++j) b.lines.push_back(box.texts[j]);
    b.field_of.assign(b.lines.size(), -1);
    b.option_of.assign(b.lines.size(), -1);
    b.separator.assign(b.lines.size(), false);
    // Each field consumes lines from the cursor forward. The order of the field list must
    // therefore follow the order of the lines.
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const DialogField& field = fields[f];
        if (!target_fits(field)) return {std::nullopt, "field " + std::to_string(f + 1) + " has a target of the wrong kind"};
        if (is_array_type(field.type) && fields[0].type != FieldType::integer)
            return {std::nullopt, "an array field needs an integer index as the first field"};
        const bool bound = is_bracket_type(field.type) ? b.bracket_field(field.type, int(f))
                                                       : b.option_group(field.type, int(f));
        if (!bound) return {std::nullopt, b.problem};
    }
    // A bracket line that no bracket field claimed is refused. This also catches a list with fewer
    // bracket fields than bracket lines.
    for (std::size_t j = 0; j < b.lines.size(); ++j)
        if (b.field_of[j] < 0 && has(b.lines[j], '['))
            return {std::nullopt, "line \"" + b.lines[j] + "\" has a bracket but no field"};
    return {lay_out(b, column, row), {}};
}

std::optional<HotTarget> dialog_hot_target(const DialogLayout& layout, int letter) {
    // Lines without an '&' give hot letter 0. Without this guard, a 0 letter would match the first
    // such field line.
    if (letter == 0) return std::nullopt;
    // Field and option lines are searched first, then labels, each in line order. The first match
    // wins, so a duplicated letter reaches only the earlier line.
    for (const BoundLine& line : layout.lines)
        if (line.field >= 0 && hot_letter(line.text) == letter) return HotTarget{line.field, line.option};
    for (const BoundLine& line : layout.lines)
        if (line.labels >= 0 && hot_letter(line.text) == letter) return HotTarget{line.labels, -1};
    return std::nullopt;
}

int clamp_option(int value, int option_count) {
    // With no options the result is 0. Otherwise 7 with 3 options gives 2, and -1 gives 0.
    if (option_count <= 0) return 0;
    return std::clamp(value, 0, option_count - 1);
}

std::optional<std::size_t> array_element(int k, std::size_t size) {
    // k counts from 1. With size 4, k = 4 gives element 3, while k = 0 or k = 5 gives nothing.
    if (k < 1 || std::size_t(k) > size) return std::nullopt;
    return std::size_t(k - 1);
}

// Non-array fields are skipped, so a list without array fields accepts any k. An empty array span
// refuses every k.
bool index_fits_arrays(std::span<const DialogField> fields, int k) {
    for (const DialogField& f : fields) {
        std::size_t size = 0;
        if (f.type == FieldType::integer_array || f.type == FieldType::option_array)
            size = std::get<std::span<int16_t>>(f.target).size();
        else if (f.type == FieldType::real_array)
            size = std::get<std::span<float>>(f.target).size();
        else
            continue;
        if (!array_element(k, size)) return false;
    }
    return true;
}
