// Menu and dialog definitions: item counts, binding fields to lines, mismatches, hot letters, bounds.
#include <gtest/gtest.h>

#include <array>

#include "ui/dialog_definition.h"

namespace {

TEST(MenuDefinition, EndsAtAnEmptyOrBlankLedItem) {
    // The fourth item is seventeen spaces, so counting stops at three and "&Hidden" after it is
    // never counted. The width comes from the counted items only, less the '&': "&Add program
    // " is 17 characters and shows as 16.
    const MenuItems run{"&Add program     ", "&Delete program", "&Fair", std::string(17, ' '), "&Hidden"};
    EXPECT_EQ(menu_item_count(run), 3);
    EXPECT_EQ(menu_width(run), 16);  // "Add program     " without the '&'
    // An empty string ends the list just as a blank one does, so "&Two" after it is not counted. A
    // list with no items at all counts zero.
    EXPECT_EQ(menu_item_count({"&One", "", "&Two"}), 1);
    EXPECT_EQ(menu_item_count({}), 0);
}

TEST(MenuDefinition, HotLetterFollowsTheAmpersand) {
    // The letter after the '&' is upper-cased ('x' gives 'X', 'o' gives 'O') and a digit stays as
    // it is. A text with no '&', or one whose '&' is its last character, gives 0.
    EXPECT_EQ(hot_letter("e&Xit"), 'X');
    EXPECT_EQ(hot_letter("d&Ynamic waterline"), 'Y');
    EXPECT_EQ(hot_letter("laserjet &300 dpi"), '3');
    EXPECT_EQ(hot_letter("b&order"), 'O');
    EXPECT_EQ(hot_letter("no letter"), 0);
    EXPECT_EQ(hot_letter("trailing&"), 0);
}

// The Plotter/printer dialog: two text fields and twelve options beside them.
struct PlotterDialog {
    // The two text fields are bound in order to the two bracket lines, text_device to the first
    // and port to the second.
    std::string text_device, port;
    int16_t device = 0;
    // The first text "2505" gives the box position, column 25 and row 5. Seven lines follow for
    // the left side, then twelve option lines from "&NONE" to "&DXF file", then the empty string
    // that ends the definition.
    DialogBox box{{"2505", "    Text output to:", "[                      ]", "  Graphics output to:  ",
                   "[                      ]", "Select a graphics", "device from the", "menu at right", "&NONE",
                   "&Epson 80 dpi", "epson l&Q series 180 dpi", "&IBM graphics", "&Hewlett-Packard", "&Tektronix 4010",
                   "&Bidirectional Tektronix", "&ReGIS", "&Postscript", "&Laserjet 150 dpi", "laserjet &300 dpi",
                   "&DXF file", ""}};
    // The order matters: fields are matched to the bracket lines and the option group as the
    // definition meets them.
    std::vector<DialogField> fields{text_field(text_device), text_field(port), option_field(device)};
};

TEST(DialogBinding, TextFieldsAndAnOptionListBindInOrder) {
    PlotterDialog d;
    const DialogBinding b = bind_dialog(d.box, d.fields);
    ASSERT_TRUE(b.layout) << b.problem;
    const DialogLayout& l = *b.layout;
    // The position text splits into two two-digit numbers: "25" is the column and "05" is the row.
    EXPECT_EQ(l.column, 25);
    EXPECT_EQ(l.row, 5);
    ASSERT_EQ(l.fields.size(), 3u);
    EXPECT_EQ(l.fields[0].line, 1);
    EXPECT_EQ(l.fields[0].column, 1);
    EXPECT_EQ(l.fields[0].width, 22);
    EXPECT_EQ(l.fields[1].line, 3);
    EXPECT_EQ(l.fields[2].option_lines.size(), 12u);
    // The widest left-hand lines are the 24-wide bracket lines; "  Graphics output to:  " is only
    // 23, so the options start at 25.
    EXPECT_EQ(l.option_column, 25);  // the widest field line, 24 wide, + 1
    // Running numbers: each text field one, then each option one.
    EXPECT_EQ(l.fields[0].help, 1);
    EXPECT_EQ(l.fields[1].help, 2);
    EXPECT_EQ(l.fields[2].help, 3);
    int option_lines = 0;
    // The options fill the right-hand side from row 0, so option k sits on row k. Its help number
    // follows the field's 3, so option 0 has 3, option 1 has 4, and so on.
    for (const BoundLine& line : l.lines) {
        if (line.kind != LineKind::option) continue;
        EXPECT_EQ(line.row, line.option);
        EXPECT_EQ(line.column, 25);
        EXPECT_EQ(line.help, 3 + line.option);
        ++option_lines;
    }
    EXPECT_EQ(option_lines, 12);
    // Seven lines on the left; twelve options and the empty row after the first group on the right.
    EXPECT_EQ(l.rows, 13);
    EXPECT_EQ(l.button_row, 12);
    EXPECT_EQ(l.button_column, 0);
}

TEST(DialogBinding, AnAmpersandMovesTheFieldOneColumnLeft) {
    // Each real field is bound to a line whose '&' is dropped from the shown text.
    float scale = 0, width = 0, xs = 0, ys = 0;
    int16_t unit = 0;
    const DialogBox box{{"0104", "&Scale (true/page)     [          ]  ", "&Width of page         [          ]..",
                         "&X-stretch factor      [          ]  ", "&Y-stretch factor      [          ]  ", "&Mm  ",
                         "&Inch", ""}};
    const std::vector<DialogField> fields{real_field(scale), real_field(width), real_field(xs), real_field(ys),
                                          option_field(unit)};
    const DialogBinding b = bind_dialog(box, fields);
    ASSERT_TRUE(b.layout) << b.problem;
    const DialogLayout& l = *b.layout;
    // In the raw text "&Scale (true/page)     [" the '[' is character 23. The hidden '&' moves it
    // to shown column 22, so the field starts at 23.
    EXPECT_EQ(l.fields[0].column, 23);  // '[' at 23, '&' not shown
    EXPECT_EQ(l.fields[0].width, 10);
    // The four real fields take help numbers 1 to 4, and the option field gets 5.
    EXPECT_EQ(l.fields[4].help, 5);
    // There are four left-hand lines and two options ("&Mm  ", "&Inch"), so the box has four rows.
    // The buttons share the last row, 3.
    EXPECT_EQ(l.rows, 4);
    EXPECT_EQ(l.button_row, 3);
    // "Y-stretch factor      [          ]  " is 36 characters once its '&' is dropped, so the
    // buttons start right after it at 36.
    EXPECT_EQ(l.button_column, 36);  // after "Y-stretch factor      [          ]  "

    // For a hot letter on a field line, option is -1. For a letter on an option, option is that
    // option's index within its field.
    const struct {
        int letter;
        int field, option;
    } hot[] = {{'S', 0, -1}, {'W', 1, -1}, {'Y', 3, -1}, {'M', 4, 0}, {'I', 4, 1}};
    for (const auto& h : hot) {
        const auto target = dialog_hot_target(l, h.letter);
        ASSERT_TRUE(target) << char(h.letter);
        EXPECT_EQ(target->field, h.field) << char(h.letter);
        EXPECT_EQ(target->option, h.option) << char(h.letter);
    }
    // No line of this box has an '&' before Z, so no target is found.
    EXPECT_FALSE(dialog_hot_target(l, 'Z'));
}

TEST(DialogBinding, ALabelLinesHotLetterNamesTheFieldBelowIt) {
    // Four fields: three reals bound to the three bracket lines, and one option field bound to
    // Port and Starboard.
    float heel = 0, lcg = 0, vcg = 0;
    int16_t side = 0;
    // Labels over their fields, a plain line with no hot letter, options, and a last line that
    // stands over no field.
    const DialogBox box{{"0103", "&Heel         [         ]", "&X-centre of mass (LCG)", "             [         ]",
                         "No hot letter here", "&Z-centre of mass (VCG)", "             [         ]", "&Port",
                         "&Starboard", " ", "&Unlabelled note", ""}};
    const std::vector<DialogField> fields{real_field(heel), real_field(lcg), real_field(vcg), option_field(side)};
    const DialogBinding b = bind_dialog(box, fields);
    ASSERT_TRUE(b.layout) << b.problem;
    const struct {
        int letter;
        int field, option;
    } hot[] = {{'H', 0, -1}, {'X', 1, -1}, {'Z', 2, -1}, {'P', 3, 0}, {'S', 3, 1}};
    for (const auto& h : hot) {
        const auto target = dialog_hot_target(*b.layout, h.letter);
        ASSERT_TRUE(target) << char(h.letter);
        EXPECT_EQ(target->field, h.field) << char(h.letter);
        EXPECT_EQ(target->option, h.option) << char(h.letter);
    }
    EXPECT_FALSE(dialog_hot_target(*b.layout, 'U'));  // nothing below it to name
    EXPECT_FALSE(dialog_hot_target(*b.layout, 'N'));  // no '&' in that line
}

// The option column is one more than the widest left-hand line beside the options. That keeps one
// free column between the text and the options.
TEST(DialogBinding, TheColumnLeftOfTheOptionsIsKeptFreeForTheMarkerOfTheChoice) {
    int16_t limit = 0, naming = 0, dimension = 0;
    float skin = 0;
    // Only the heading, the first line, changes between calls. It sits on row 0, beside the first
    // option "&Label layers".
    const auto option_column = [&](const std::string& heading) {
        const DialogBox box{{"0113", heading, "&Layer limit    [      ]", "&Skin thickness [      ]", "&Label layers",
                             "&Number layers", " ", "&2-d output", "&3-d output", ""}};
        const std::vector<DialogField> fields{integer_field(limit), real_field(skin), option_field(naming),
                                              option_field(dimension)};
        const DialogBinding b = bind_dialog(box, fields);
        EXPECT_TRUE(b.layout) << b.problem;
        // Every option line of the box, in both groups, must start in the one shared option
        // column.
        for (const BoundLine& line : b.layout->lines)
            if (line.kind == LineKind::option) EXPECT_EQ(line.column, b.layout->option_column);
        return b.layout->option_column;
    };
    // Both field lines show as 23 wide ("Layer limit    [      ]"), so a short heading leaves the
    // column at 24.
    EXPECT_EQ(option_column("Layers"), 24);                       // the widest field line (23) + 1
    EXPECT_EQ(option_column("Layer selection ......."), 24);      // 23 wide: the column 23 stays free
    EXPECT_EQ(option_column("Layer selection ........"), 25);     // 24 wide, beside "Label layers"
    // A 27-wide heading pushes the options to 28, one past it.
    EXPECT_EQ(option_column("Layer selection ..........."), 28);
}

TEST(DialogBinding, OptionGroupsAfterTheFirstFollowOnDirectly) {
    int16_t a = 0, b = 0, c = 0;
    // The " " lines split the options into three groups, one per option field, in order.
    const DialogBox box{{"0101", "&First", "&Second", " ", "&Third", "&Fourth", " ", "&Last", ""}};
    const std::vector<DialogField> fields{option_field(a), option_field(b), option_field(c)};
    const DialogBinding bound = bind_dialog(box, fields);
    ASSERT_TRUE(bound.layout) << bound.problem;
    std::vector<int> rows, helps;
    for (const BoundLine& line : bound.layout->lines) rows.push_back(line.row), helps.push_back(line.help);
    // Only the first group is followed by an empty row (row 2). Third and Fourth take rows 3 and
    // 4, and Last comes straight after at 5.
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 3, 4, 5}));
    // Help numbers run on across the groups, one per option, gaps not counted.
    EXPECT_EQ(helps, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(DialogBinding, ArrayFieldFollowsItsIndex) {
    int16_t line = 1;
    std::array<float, 32> radius{};
    const DialogBox box{{"0110", "Line number [    ]", "Radius [         ]", ""}};
    // The integer field must come before the array field, since the array is indexed by it. The
    // next test refuses an array with nothing before it.
    const std::vector<DialogField> fields{integer_field(line), real_array_field(radius)};
    const DialogBinding b = bind_dialog(box, fields);
    ASSERT_TRUE(b.layout) << b.problem;
    EXPECT_EQ(b.layout->fields[1].line, 1);
    // In "Radius [         ]" the '[' is at 7, so the field starts at 8 and is 9 cells wide.
    EXPECT_EQ(b.layout->fields[1].column, 8);
    EXPECT_EQ(b.layout->fields[1].width, 9);
}

TEST(DialogBinding, DefinitionsThatDoNotMatchTheirFieldsAreRefused) {
    int16_t i = 0;
    float r = 0;
    std::array<float, 4> values{};
    // One bracket line, so exactly one integer field matches it. Each case below breaks one rule
    // and must give no layout and a non-empty problem text.
    const DialogBox one_field{{"0105", "Enter size in points [    ]", ""}};
    const struct {
        const char* what;
        DialogBox box;
        std::vector<DialogField> fields;
    } cases[] = {
        {"a field too many", one_field, {integer_field(i), integer_field(i)}},
        {"a bracket line with no field", one_field, {}},
        {"an option field with no options left", one_field, {integer_field(i), option_field(i)}},
        {"a real target for an integer field", one_field, {DialogField{FieldType::integer, &r}}},
        {"an empty target", one_field, {DialogField{FieldType::integer, static_cast<int16_t*>(nullptr)}}},
        {"an array without an index first", {{"0101", "Radius [   ]", ""}}, {real_array_field(values)}},
        {"a short position", {{"115", "Enter size in points [    ]", ""}}, {integer_field(i)}},
        {"a position with a letter", {{"01a5", "Enter size in points [    ]", ""}}, {integer_field(i)}},
        {"no position at all", {{}}, {}},
        {"an open bracket", {{"0105", "Enter size [    ", ""}}, {integer_field(i)}},
        {"a field past the end of the definition", {{"0105", "Size", "", "[   ]"}}, {integer_field(i)}},
    };
    // Each refused case is checked for both parts: no layout, and a problem to report.
    for (const auto& c : cases) {
        const DialogBinding b = bind_dialog(c.box, c.fields);
        EXPECT_FALSE(b.layout) << c.what;
        EXPECT_FALSE(b.problem.empty()) << c.what;
    }
    // The engine tests check message prefixes against this same text.
    EXPECT_STREQ(DIALOG_DEFINITION_ERROR, "ERROR!");
}

TEST(FieldBounds, OptionValuesAreClampedToTheirOptions) {
    const struct {
        int value, count, shown;
    } cases[] = {{-1, 4, 0}, {0, 4, 0}, {3, 4, 3}, {4, 4, 3}, {32767, 12, 11}, {-32768, 12, 0}, {5, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(clamp_option(c.value, c.count), c.shown) << c.value << " of " << c.count;
}

TEST(FieldBounds, ArrayIndexOutsideTheArrayIsRefused) {
    // Indexes run from 1 to the size, so 1 gives element 0 and 32 gives element 31. Zero,
    // negatives and anything past the size give nothing.
    EXPECT_EQ(array_element(1, 32), 0u);
    EXPECT_EQ(array_element(32, 32), 31u);
    EXPECT_EQ(array_element(33, 32), std::nullopt);
    EXPECT_EQ(array_element(0, 32), std::nullopt);
    EXPECT_EQ(array_element(-5, 32), std::nullopt);

    int16_t k = 0;
    std::array<int16_t, 8> sides{};
    std::array<float, 5> fills{};
    // The integer field k is the index; the two array fields, of 8 and 5 elements, follow it.
    const std::vector<DialogField> fields{integer_field(k), option_array_field(sides), real_array_field(fills)};
    // The index must fit every array field, so the 5-element fills sets the limit. Index 6 is too
    // big even though sides has 8.
    EXPECT_TRUE(index_fits_arrays(fields, 5));
    EXPECT_FALSE(index_fits_arrays(fields, 6));  // past the shorter array
    EXPECT_FALSE(index_fits_arrays(fields, 0));
}

}  // namespace
