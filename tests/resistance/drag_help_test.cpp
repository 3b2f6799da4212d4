// Every item, dialog field and method of the Drag menu finds a help page of its own in the help
// files the build makes.
#include <gtest/gtest.h>

#include "support/built_help_files.h"

#include "resistance/commands/drag_commands.h"
#include "ui/command_tree.h"

namespace {

class DragHelp : public BuiltHelpFiles {};

TEST_F(DragHelp, EveryItemFieldAndMethodHasItsOwnPage) {
    for (int item = 0; item < 4; ++item) expect_page(DRAG_MENU, item, 0, "Drag item " + std::to_string(item));
    float speed = 0.0f;
    int16_t unit = 0;
    const DialogField fields[] = {real_field(speed), option_field(unit)};
    const DialogBinding b = bind_dialog(speed_dialog(), fields);
    ASSERT_TRUE(b.layout) << b.problem;
    for (const BoundField& f : b.layout->fields) expect_page(DRAG_MENU, 0, f.help, "Speed field");
    expect_page(DRAG_MENU, 0, 3, "Knots");
    for (int method = 1; method <= int(drag_method_items().size()); ++method)
        expect_page(DRAG_MENU, 2, method, "method " + std::to_string(method));
    for (int curves = 1; curves <= int(drag_curve_items().size()); ++curves)
        expect_page(DRAG_MENU, 3, curves, "curve set " + std::to_string(curves));
}

}  // namespace
