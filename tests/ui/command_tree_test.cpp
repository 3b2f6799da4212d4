// The command tree: every title and item with its exact text, sub-menus, help contexts, handlers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "hydrostatics/commands/stat_commands.h"
#include "resistance/commands/drag_commands.h"
#include "ui/command_tree.h"
#include "stringers/commands/stringer_commands.h"
#include "ui/command_ui.h"
#include "ui/conf_commands.h"
#include "ui/file_commands.h"
#include "ui/help_commands.h"
#include "views/commands/offsets_output.h"
#include "views/commands/print_plot.h"

namespace {

// One pull-down's title paired with its item texts in menu order.
struct ExpectedMenu {
    const char* title;
    std::vector<std::string> items;
};

// Typed from the command tree's documented texts, trailing blanks included.
const ExpectedMenu EXPECTED[] = {
    {"File", {"&New              ", "&Open", "&Save", "save &As", "&Rename", "&Erase", "d&Ynamic waterline", "&Waterlines output", "&Builder's output", "strin&Gers output", "&DXF output", "&Print/plot", "e&Xit"}},
    {"Edit", {"&New section     ", "&Delete a section", "&Edit a section", "&Insert a line", "&Remove a line", "&Smooth a line", "&Lines at stem", "&Partial line", "&Multiply / add", "&Units conversion", "&Alter sectioning", "&Orientate lines", "&Transom", "strin&Gers"}},
    {"View", {"&General orthogonal", "&Top view", "&Elevation", "e&Nd elevation", "&Full perspective", "&Port perspective", "&Starboard persp.", "&Viewing position", "view &Options", "&Animated image", "s&Haded surfaces", "&Zoom"}},
    {"Stat", {"&Settings        ", "&Balance hull", "balance &All", "&Evaluate statics", "&Write variables", "&Variables plot", "&Tabular output", "&Immersed areas"}},
    {"Drag", {"&Speed             ", "&Area plot", "&Drag for one speed", "&Plot drag curves"}},
    {"Plate", {"&Lines             ", "&Ignore sections", "&Transom/stem lines", "&Evaluate", "&Viewing position", "&Plot rulings", "&Undo a ruling", "&Rollout", "&Fix transom curve", "strin&Ger", "&Zoom", "write &Sections", "write 2d &Outline", "write 3d e&Ndpoints"}},
    {"Tanks", {"&Add tank          ", "&Delete tank", "&Fill/position", "&List tanks", "&Calibrations", "&Statics summary"}},
    {"Run", {"&Add program     ", "&Delete program"}},
    {"Conf", {"&Plotter/printer     ", "&Scale factors", "f&Ont size", "&File directory", "&Units", "&Density of water", "&X-positive direction", "&Z-positive direction", "&Colours", "&Graphics mode", "&Mouse", "&Extra drawing points", "&List configuration", "&Write configuration", "&Read configuration"}},
    {"Help", {"&Using help    ", "&About Navilune", "&Memory usage"}},
};

// Settings and the command UI are reset both before and after each test. Changes such as
// settings.mouse or run_programs therefore never reach another test.
class CommandTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset_settings();
        reset_command_ui_for_tests();
    }
    void TearDown() override {
        reset_settings();
        reset_command_ui_for_tests();
    }
};

// Each title shows 6 characters after its '&', which matches MENU_TITLE_SPACING. The hot letters
// are the characters that follow each '&', read in bar order.
TEST_F(CommandTreeTest, MenuBarTitles) {
    const MenuItems expected{"&File  ", "&Edit  ", "&View  ", "&Stat  ", "&Drag  ",
                             "&Plate ", "&Tanks ", "&Run   ", "&Conf  ", "&Help  "};
    EXPECT_EQ(menu_bar_items(), expected);
    EXPECT_EQ(MENU_TITLE_SPACING, 6);
    std::string hot;
    for (const std::string& t : menu_bar_items()) hot += char(hot_letter(t));
    EXPECT_EQ(hot, "FEVSDPTRCH");
}

TEST_F(CommandTreeTest, EveryPullDownHasItsItemsInOrder) {
    for (int title = 0; title < MENU_TITLES; ++title) {
        SCOPED_TRACE(EXPECTED[title].title);
        const PullDown& menu = pull_down_menu(title);
        MenuItems items = menu.items();
        // Run's entries after its two fixed items are program slots, checked in their own test.
        if (title == RUN_MENU) items.resize(2);  // the programs' slots follow
        EXPECT_EQ(items, EXPECTED[title].items);
        // Every pull-down opens at column 0, row 1, just under the bar.
        EXPECT_EQ(menu.column, 0);
        EXPECT_EQ(menu.row, 1);
        // An entry with no handler would fail here, including Run's blank slots.
        for (const MenuEntry& e : menu.entries) EXPECT_NE(e.handler, nullptr) << e.text;
    }
}

TEST_F(CommandTreeTest, HotLettersAreUniqueWithinEachMenu) {
    for (int title = 0; title < MENU_TITLES; ++title) {
        const PullDown& menu = pull_down_menu(title);
        std::set<int> seen;
        // menu_item_count counts only the items in use. Run's blank slots, which have no '&', are
        // therefore skipped rather than failing the non-zero check.
        for (int k = 0; k < menu_item_count(menu.items()); ++k) {
            const int letter = hot_letter(menu.entries[std::size_t(k)].text);
            EXPECT_NE(letter, 0) << menu.entries[std::size_t(k)].text;
            EXPECT_TRUE(seen.insert(letter).second) << menu.entries[std::size_t(k)].text;
        }
    }
}

TEST_F(CommandTreeTest, SubMenusAndPopups) {
    EXPECT_EQ(lines_at_stem_menu().items(),
              (MenuItems{"&New stem line", "&Fair stem to stem line", "&Radius of line at stem"}));
    EXPECT_EQ(lines_at_stem_menu().column, 1);
    EXPECT_EQ(lines_at_stem_menu().row, 9);
    // Entry 6 of Edit, "&Lines at stem", points at this very sub-menu object.
    EXPECT_EQ(pull_down_menu(EDIT_MENU).entries[6].sub_menu, &lines_at_stem_menu());

    EXPECT_EQ(extra_points_menu().items(), (MenuItems{"&Line detail   ", "&Section detail"}));
    EXPECT_EQ(rollout_menu().items(), (MenuItems{"&Current line pair", "&Transom"}));
    // Entry 7 of Plate, "&Rollout", opens the rollout sub-menu.
    EXPECT_EQ(pull_down_menu(PLATE_MENU).entries[7].sub_menu, &rollout_menu());

    // The mouse item's text depends on settings.mouse. "&Enable " is padded to the width of
    // "&Disable".
    settings.mouse = 1;
    EXPECT_EQ(mouse_menu().items(), (MenuItems{"&Disable", "&Motion"}));
    settings.mouse = 0;
    EXPECT_EQ(mouse_menu().items(), (MenuItems{"&Enable ", "&Motion"}));
    EXPECT_EQ(mouse_menu().column, 1);
    EXPECT_EQ(mouse_menu().row, 13);
}

TEST_F(CommandTreeTest, RunMenuListsTheConfiguredProgramsThenFreeSlots) {
    // Each program is added after Run's two fixed items. The rest of the 10 entries are 17-blank
    // slots that are not counted as items: 2 fixed + 2 programs = 4.
    settings.run_programs = {{"&Fair", "fair", 0, 0}, {"&Plot", "plot", 1, 0}};
    const PullDown& run = pull_down_menu(RUN_MENU);
    ASSERT_EQ(run.entries.size(), 10u);
    EXPECT_EQ(run.entries[2].text, "&Fair");
    EXPECT_EQ(run.entries[3].text, "&Plot");
    EXPECT_EQ(run.entries[4].text, std::string(17, ' '));
    EXPECT_EQ(menu_item_count(run.items()), 4);
}

TEST_F(CommandTreeTest, HelpContextIsTitleAndItemPlusOne) {
    // Each number is the index plus one: File (1), item 2 (3), no sub-menu (0). With a sub-menu
    // item, Edit's 6 and 2 give {2, 7, 3}.
    EXPECT_EQ(menu_help_context(FILE_MENU, 2), (HelpContext{1, 3, 0}));
    EXPECT_EQ(menu_help_context(HELP_MENU, 0), (HelpContext{10, 1, 0}));
    EXPECT_EQ(menu_help_context(EDIT_MENU, 6, 2), (HelpContext{2, 7, 3}));
}

TEST_F(CommandTreeTest, ZoomPrintAndScaleCommandsAreNotRememberedAsTheLastCommand) {
    std::set<std::string> forgotten;
    for (int title = 0; title < MENU_TITLES; ++title)
        for (const MenuEntry& e : pull_down_menu(title).entries)
            if (!e.remembered) forgotten.insert(std::string(EXPECTED[title].title) + " > " + e.text);
    // Only these four entries have `remembered` cleared. Every other command is remembered as the
    // last command.
    EXPECT_EQ(forgotten, (std::set<std::string>{"File > &Print/plot", "View > &Zoom", "Plate > &Zoom",
                                                "Conf > &Scale factors"}));
}

TEST_F(CommandTreeTest, EveryCommandIsWired) {
    // Pairs of menu position and expected handler.
    const struct {
        int title, item;
        CommandHandler handler;
    } wired[] = {
        {FILE_MENU, 2, file_save},           {FILE_MENU, 3, file_save_as},
        {FILE_MENU, 12, file_exit},          {CONF_MENU, 0, conf_plotter_printer},
        {FILE_MENU, 7, file_waterlines_output}, {FILE_MENU, 8, file_builders_output},
        {FILE_MENU, 11, file_print_plot},
        {CONF_MENU, 2, conf_font_size},      {CONF_MENU, 3, conf_file_directory},
        {CONF_MENU, 4, conf_units},          {CONF_MENU, 5, conf_water_density},
        {CONF_MENU, 6, conf_x_direction},    {CONF_MENU, 7, conf_z_direction},
        {CONF_MENU, 8, conf_colours},        {CONF_MENU, 9, conf_graphics_mode},
        {CONF_MENU, 10, conf_mouse},         {CONF_MENU, 11, conf_extra_points},
        {CONF_MENU, 12, conf_list_configuration}, {CONF_MENU, 13, conf_write_configuration},
        {CONF_MENU, 14, conf_read_configuration}, {HELP_MENU, 0, help_using},
        {HELP_MENU, 1, help_about},          {HELP_MENU, 2, help_memory_usage},
        {STAT_MENU, 0, stat_settings},       {STAT_MENU, 1, stat_balance_hull},
        {STAT_MENU, 2, stat_balance_all},    {STAT_MENU, 3, stat_evaluate_statics},
        {STAT_MENU, 4, stat_write_variables}, {STAT_MENU, 5, stat_variables_plot},
        {STAT_MENU, 6, stat_tabular_output}, {STAT_MENU, 7, stat_immersed_areas},
        {DRAG_MENU, 0, drag_speed},          {DRAG_MENU, 1, stat_immersed_areas},
        {DRAG_MENU, 2, drag_for_one_speed},  {DRAG_MENU, 3, drag_plot_curves},
    };
    for (const auto& w : wired)
        EXPECT_EQ(pull_down_menu(w.title).entries[std::size_t(w.item)].handler, w.handler)
            << pull_down_menu(w.title).entries[std::size_t(w.item)].text;
    // File item 9 is "strin&Gers output".
    EXPECT_EQ(pull_down_menu(FILE_MENU).entries[9].handler, stringers_output);
    // Every item of every pull-down does something.
    for (int title = 0; title < MENU_TITLES; ++title)
        for (const MenuEntry& e : pull_down_menu(title).entries) EXPECT_NE(e.handler, nullptr) << e.text;
}

}  // namespace
