// Menu and dialog definitions as data, and the binding of a dialog's text to its field list.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A menu: item texts, '&' before each hot letter. The list also ends at an empty item or at an
// item that begins with a blank (the Run menu's free slots).
using MenuItems = std::vector<std::string>;

// Items the menu engine shows: up to the first empty or blank-led item.
int menu_item_count(const MenuItems& items);
// Widest item as shown (the '&' takes no room).
int menu_width(const MenuItems& items);
// The hot letter of an item, upper-cased: the character after its '&'; 0 when it has none.
int hot_letter(std::string_view text);

// A dialog: text 0 is the position, two digits of column and two of row ("0115"); then the lines
// of the box. A line with "[" ... "]" carries a field as wide as the space between the brackets;
// options follow the line they belong to, up to a line that begins with a blank (" " alone
// separates two option groups).
struct DialogBox {
    std::vector<std::string> texts;
};

enum class FieldType : int {
    integer = 0,        // int16, "%d"
    real = 1,           // single, format_real
    text = 2,           // text, up to the field's max_length characters (80 unless given)
    option = 3,         // int16: index of the chosen option
    yes_no = 4,         // int16 flag, "Y" or "N"
    callback = 5,       // options; Enter calls the function with the option's index
    integer_array = 6,  // element k-1 of int16s, k the dialog's first field
    real_array = 7,     // element k-1 of singles
    option_array = 8,   // element k-1 of option indices
};

constexpr int TEXT_FIELD_LENGTH = 80;

using FieldTarget = std::variant<int16_t*, float*, std::string*, std::function<void(int)>, std::span<int16_t>,
                                 std::span<float>>;

struct DialogField {
    FieldType type;
    FieldTarget target;
    int max_length = TEXT_FIELD_LENGTH;  // the characters a text field takes
};

DialogField integer_field(int16_t& value);
DialogField real_field(float& value);
DialogField text_field(std::string& value, int max_length = TEXT_FIELD_LENGTH);
DialogField option_field(int16_t& value);
DialogField yes_no_field(int16_t& value);
DialogField callback_field(std::function<void(int)> on_enter);
DialogField integer_array_field(std::span<int16_t> values);
DialogField real_array_field(std::span<float> values);
DialogField option_array_field(std::span<int16_t> values);

inline constexpr const char* DIALOG_DEFINITION_ERROR = "ERROR!";

enum class LineKind { plain, field, option };

// A line of the box as bound: where it is shown and what it carries. Rows and columns count
// inside the frame; option lines stand in the right-hand column.
struct BoundLine {
    std::string text;
    LineKind kind = LineKind::plain;
    int row = 0;
    int column = 0;
    int field = -1;   // the field it belongs to, for field and option lines
    int option = -1;  // its index within the field's options
    int help = 0;     // running number, the help context while it is edited (0 for plain text)
    int labels = -1;  // for a plain line: the field of the first field or option line below it
};

struct BoundField {
    FieldType type = FieldType::integer;
    int line = -1;    // the field's line (bracket fields), or its first option line
    int column = 0;   // first column inside the brackets, as shown
    int width = 0;    // space between the brackets
    int help = 0;     // running number of a bracket field, or of the first option
    std::vector<int> option_lines;
};

struct DialogLayout {
    int column = 0, row = 0;  // the box's top-left corner on the screen, in cells
    // Where option lists begin: the widest field line + 1, or further right when a plain line on
    // an option's row is wider, so that the column left of the options stays free for the marker
    // of the chosen option.
    int option_column = 0;
    int rows = 0;             // rows of lines inside the frame
    // "[  &OK  ]" and "[&Cancel]" are appended to the last row, after its left-hand text.
    int button_row = 0, button_column = 0;
    std::vector<BoundLine> lines;
    std::vector<BoundField> fields;
};

struct DialogBinding {
    std::optional<DialogLayout> layout;
    std::string problem;  // for the developer, when the definition does not match its fields
};

// Binds the field list to the definition's lines. A definition that does not match (a bracket
// field with no bracket line left, a bracket line with no field, an option field with no options,
// a target of the wrong kind, an array field without an index field first, a bad position text)
// gives no layout: the caller shows DIALOG_DEFINITION_ERROR and ends the program with status 1.
DialogBinding bind_dialog(const DialogBox& box, std::span<const DialogField> fields);

// The field and option that a hot letter (upper case) jumps to; nothing when no line carries it.
// A plain line's hot letter is its label's: it goes to the field the line stands over.
struct HotTarget {
    int field = -1;
    int option = -1;  // -1 for a bracket field
};
std::optional<HotTarget> dialog_hot_target(const DialogLayout& layout, int letter);

// The option an option field shows for a stored value: values outside the options are clamped
// to the nearest one, so that nothing indexes past the list.
int clamp_option(int value, int option_count);
// The element of an array field for the index k (counted from 1); nothing when k is outside the
// array, and the dialog then refuses that index.
std::optional<std::size_t> array_element(int k, std::size_t size);
// True when every array field of the list has an element for k.
bool index_fits_arrays(std::span<const DialogField> fields, int k);
