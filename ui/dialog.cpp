// The dialog engine: the box, the fields' values, the edit loop over fields and buttons, the mouse.
#include "ui/dialog.h"

#include <algorithm>

#include "devices/graphics_device.h"
#include "ui/conf_commands.h"
#include "ui/field_editors.h"
#include "ui/highlight.h"
#include "ui/key_codes.h"
#include "ui/key_reader.h"
#include "ui/menu_choice.h"
#include "ui/message_box.h"
#include "ui/number_format.h"
#include "ui/program_exit.h"
#include "ui/text_output.h"
#include "ui/window_stack.h"

namespace {

constexpr int AT_BUTTONS = -1;
constexpr int BUTTONS_WIDTH = 16;           // "[  OK  ][Cancel]"
// The chosen option's marker, in the blank column left of the options.
constexpr const char* CHOICE_MARKER = "*";

bool is_array(FieldType t) {
    return t == FieldType::integer_array || t == FieldType::real_array || t == FieldType::option_array;
}
bool has_options(FieldType t) {
    return t == FieldType::option || t == FieldType::callback || t == FieldType::option_array;
}
// Option fields that hold a choice (a callback list only acts).
bool marks_choice(FieldType t) { return t == FieldType::option || t == FieldType::option_array; }

// Where the edit loop goes next.
struct Step {
    enum Kind { to_field, to_buttons, finish } kind = to_field;
    int field = 0;
    int option = -1;  // the option to start on, for an option field
    int result = 0;   // for finish
};

class DialogSession {
public:
    DialogSession(const DialogLayout& layout, std::span<const DialogField> fields)
        : layout_(layout), fields_(fields), places_(fields.size()) {
        for (const BoundLine& line : layout_.lines) {
            if (line.field < 0) continue;
            Place& p = places_[std::size_t(line.field)];
            if (line.option < 0)
                p.line = &line;
            else
                p.options.push_back(&line);
        }
        for (const BoundField& f : layout_.fields)
            button_help_ = std::max(button_help_, f.help + std::max(1, int(f.option_lines.size())));
        arrays_ = std::any_of(fields_.begin(), fields_.end(), [](const DialogField& f) { return is_array(f.type); });
        lay_out_buttons();
    }

    bool open() {
        int width = button_column_ + BUTTONS_WIDTH;
        for (const BoundLine& line : layout_.lines) width = std::max(width, line.column + shown_length(line.text));
        const int help = fields_.empty() ? 1 : layout_.fields.front().help;
        if (!open_box({layout_.column, layout_.row, width + 2, rows_ + 2}, help)) return false;
        box_ = top_box();
        for (const BoundLine& line : layout_.lines)
            if (line.kind != LineKind::option) text_at(column_of(line), row_of(line), line.text);
        for (std::size_t f = 0; f < fields_.size(); ++f) show_value(int(f));
        button_slots_ = {{box_.column + 1 + button_column_, box_.row + 1 + button_row_, OK_BUTTON},
                         {box_.column + 1 + button_column_ + BUTTONS_WIDTH / 2, box_.row + 1 + button_row_, CANCEL_BUTTON}};
        for (const MenuSlot& s : button_slots_) text_at(s.column, s.line, s.text);
        return true;
    }

    int run() {
        Step at{fields_.empty() ? Step::to_buttons : Step::to_field, 0};
        int direction = 1;
        for (;;) {
            const Step next = at.kind == Step::to_buttons ? buttons() : edit(at.field, at.option, direction);
            if (next.kind == Step::finish) return next.result;
            if (next.kind == Step::to_field && at.kind == Step::to_field)
                direction = next.field < at.field ? -1 : 1;
            at = next;
        }
    }

private:
    struct Place {
        const BoundLine* line = nullptr;         // a bracket field's line
        std::vector<const BoundLine*> options;  // an option field's lines, in order
    };

    // The buttons go on the last row after its text, or on a row of their own when an option
    // stands on that row in their way.
    void lay_out_buttons() {
        rows_ = layout_.rows;
        button_row_ = layout_.button_row;
        button_column_ = layout_.button_column > 0 ? layout_.button_column + 1 : 0;
        for (const BoundLine& line : layout_.lines)
            if (line.kind == LineKind::option && line.row == button_row_ &&
                button_column_ + BUTTONS_WIDTH > line.column) {
                button_row_ = rows_++;
                button_column_ = 0;
                break;
            }
    }

    int column_of(const BoundLine& line) const { return box_.column + 1 + line.column; }
    int row_of(const BoundLine& line) const { return box_.row + 1 + line.row; }
    int field_column(int f) const { return box_.column + 1 + layout_.fields[std::size_t(f)].column; }
    int field_width(int f) const { return layout_.fields[std::size_t(f)].width; }
    FieldType type(int f) const { return fields_[std::size_t(f)].type; }
    const Place& place(int f) const { return places_[std::size_t(f)]; }

    // The index of the array fields: the first field's value.
    int index() const { return arrays_ ? *std::get<int16_t*>(fields_[0].target) : 0; }

    template <class T>
    T* element(int f) const {
        const std::span<T> values = std::get<std::span<T>>(fields_[std::size_t(f)].target);
        const std::optional<std::size_t> e = array_element(index(), values.size());
        return e ? &values[*e] : nullptr;
    }

    // A field's value as its cells show it: a number too wide for them in a shorter form of
    // the same number.
    std::string value_text(int f) const {
        const FieldTarget& t = fields_[std::size_t(f)].target;
        const int w = field_width(f);
        switch (type(f)) {
        case FieldType::integer: return format_integer_within(*std::get<int16_t*>(t), w);
        case FieldType::real: return format_real_within(*std::get<float*>(t), w);
        case FieldType::text: return *std::get<std::string*>(t);
        case FieldType::yes_no: return *std::get<int16_t*>(t) ? "Y" : "N";
        case FieldType::integer_array: {
            const int16_t* v = element<int16_t>(f);
            return v ? format_integer_within(*v, w) : "";
        }
        case FieldType::real_array: {
            const float* v = element<float>(f);
            return v ? format_real_within(*v, w) : "";
        }
        default: return "";
        }
    }

    // The option an option field shows chosen; -1 for a callback list.
    int chosen(int f) const {
        const int count = int(place(f).options.size());
        if (type(f) == FieldType::option) return clamp_option(*std::get<int16_t*>(fields_[std::size_t(f)].target), count);
        if (type(f) == FieldType::option_array) {
            const int16_t* v = element<int16_t>(f);
            return clamp_option(v ? *v : 0, count);
        }
        return -1;
    }

    int options_width(int f) const {
        int w = 0;
        for (const BoundLine* line : place(f).options) w = std::max(w, shown_length(line->text));
        return w;
    }

    // The options plain, the focus (while the list runs) highlighted by the menu, and beside the
    // chosen one the marker, so that the focus and the choice never look alike.
    void show_options(int f) const {
        const int w = options_width(f), marked = chosen(f);
        for (std::size_t k = 0; k < place(f).options.size(); ++k) {
            const BoundLine& line = *place(f).options[k];
            show_plain(column_of(line), row_of(line), padded_item(line.text, w));
            if (marks_choice(type(f)))
                show_field(int(k) == marked ? CHOICE_MARKER : " ", 1, column_of(line) - 1, row_of(line));
        }
    }

    void show_value(int f) const {
        if (has_options(type(f)))
            show_options(f);
        else if (type(f) == FieldType::yes_no)
            text_at(field_column(f), row_of(*place(f).line), value_text(f));
        else
            show_field(value_text(f), field_width(f), field_column(f), row_of(*place(f).line));
    }

    void show_arrays() const {
        for (std::size_t f = 1; f < fields_.size(); ++f)
            if (is_array(fields_[f].type)) show_value(int(f));
    }

    // Stores an option of an option field (the element k-1 for an array of options), or calls
    // a callback list's function with it.
    void choose_option(int f, int option) {
        const FieldTarget& t = fields_[std::size_t(f)].target;
        if (type(f) == FieldType::option) *std::get<int16_t*>(t) = int16_t(option);
        if (type(f) == FieldType::option_array)
            if (int16_t* v = element<int16_t>(f)) *v = int16_t(option);
        if (type(f) == FieldType::callback) std::get<std::function<void(int)>>(t)(option);
        show_value(f);
    }

    // Edits one field; what comes next follows from the key that ended it.
    Step edit(int f, int option, int direction) {
        set_help_context(layout_.fields[std::size_t(f)].help);
        if (has_options(type(f))) return edit_options(f, option);
        const int column = field_column(f), row = row_of(*place(f).line), width = field_width(f);
        const FieldTarget& t = fields_[std::size_t(f)].target;
        switch (type(f)) {
        case FieldType::integer: {
            int16_t& value = *std::get<int16_t*>(t);
            const int16_t old = value;
            if (const NumberEntry e = enter_integer(value, width, column, row); e != NumberEntry::stored)
                return not_stored(f, e);
            if (f == 0 && arrays_ && value != old) {
                if (!index_fits_arrays(fields_, value)) {
                    value = old;
                    show_value(f);
                    message_box(VALUE_OUT_OF_RANGE, false);
                    return {Step::to_field, f};
                }
                show_arrays();
            }
            break;
        }
        case FieldType::real:
            if (const NumberEntry e = enter_real(*std::get<float*>(t), width, column, row); e != NumberEntry::stored)
                return not_stored(f, e);
            break;
        case FieldType::text: {
            std::string typed = *std::get<std::string*>(t);
            const int max_length = fields_[std::size_t(f)].max_length;
            if (!edit_text(typed, max_length, width, column, row, KeyCase::as_typed)) return finish(0);
            *std::get<std::string*>(t) = typed;
            break;
        }
        case FieldType::yes_no: {
            int16_t& value = *std::get<int16_t*>(t);
            value = edit_yes_no(column, row, value);
            break;
        }
        case FieldType::integer_array:
        case FieldType::real_array: {
            // An element the index does not reach cannot be edited: pass over it.
            const bool reached = type(f) == FieldType::integer_array ? element<int16_t>(f) != nullptr
                                                                     : element<float>(f) != nullptr;
            if (!reached) return pass_over(f, direction);
            const NumberEntry e = type(f) == FieldType::integer_array
                                      ? enter_integer(*element<int16_t>(f), width, column, row)
                                      : enter_real(*element<float>(f), width, column, row);
            if (e != NumberEntry::stored) return not_stored(f, e);
            break;
        }
        default: break;
        }
        return after_field(f);
    }

    Step edit_options(int f, int option) {
        const Place& p = place(f);
        MenuLayout menu;
        menu.width = options_width(f);
        menu.help_base = layout_.fields[std::size_t(f)].help;
        for (const BoundLine* line : p.options) menu.slots.push_back({column_of(*line), row_of(*line), line->text});
        int selection = option >= 0 ? option : std::max(chosen(f), 0);
        const int choice = run_menu(menu, selection);
        // A callback may run a dialog of its own; the key that chose the option decides what
        // this dialog does next, not the key that ended the other one.
        const int ending_key = last_key;
        if (choice >= 0) choose_option(f, choice);
        last_key = ending_key;
        show_options(f);
        return after_field(f);
    }

    Step buttons() {
        MenuLayout menu;
        menu.horizontal = true;
        menu.width = BUTTONS_WIDTH / 2;
        menu.slots = button_slots_;
        menu.help_base = button_help_;
        const int choice = run_menu(menu, button_selection_);
        if (choice == 0) return finish(1);
        if (choice == 1) return finish(0);
        if (last_read_was_click()) return clicked(AT_BUTTONS);
        if (last_key == KEY_ESCAPE) return finish(0);
        if (last_key == KEY_TAB || last_key == KEY_SHIFT_TAB)
            return fields_.empty() ? Step{Step::to_buttons} : Step{Step::to_field, 0};
        return hot_jump(AT_BUTTONS);
    }

    Step after_field(int f) {
        if (last_read_was_click()) return clicked(f);
        switch (last_key) {
        case KEY_ALT_O:
        case KEY_ALT_C: return {Step::to_buttons};
        case KEY_ESCAPE: return finish(0);
        case KEY_ENTER: return finish(1);
        case KEY_TAB:
        case KEY_DOWN: return f + 1 < int(fields_.size()) ? Step{Step::to_field, f + 1} : Step{Step::to_buttons};
        case KEY_SHIFT_TAB:
        case KEY_UP: return f > 0 ? Step{Step::to_field, f - 1} : Step{Step::to_buttons};
        default: return hot_jump(f);
        }
    }

    // A number entry that stored nothing. Escape cancels the dialog; an emptied field keeps its
    // value and the dialog goes on as the key that ended it says; a text that is no number the
    // field can hold is said in a message and the field is edited again, so that one mistyped
    // number does not throw away the rest of the dialog. A click on Cancel still cancels.
    Step not_stored(int f, NumberEntry entry) {
        if (entry == NumberEntry::escaped) return finish(0);
        if (entry == NumberEntry::blank) return after_field(f);
        if (last_read_was_click() && click_on(button_slots_[1], BUTTONS_WIDTH / 2)) return finish(0);
        message_box(refused_entry_message(entry), false);
        return {Step::to_field, f};
    }

    Step pass_over(int f, int direction) {
        const int to = f + direction;
        if (to < 0 || to >= int(fields_.size())) return {Step::to_buttons};
        return {Step::to_field, to};
    }

    // A hot letter (typed in an option list, or as an Alt code) moves to the line that carries it.
    Step hot_jump(int from) {
        const int hot = hot_key_of(last_key);
        if (const std::optional<HotTarget> target = dialog_hot_target(layout_, hot))
            return {Step::to_field, target->field, target->option};
        return from == AT_BUTTONS ? Step{Step::to_buttons} : Step{Step::to_field, from};
    }

    // A click: on a field's line edits that field, on an option chooses it, on a button acts as
    // the button; anywhere else the dialog goes on where it was.
    Step clicked(int from) {
        const int c = clicked_column(), r = clicked_line();
        for (std::size_t k = 0; k < button_slots_.size(); ++k)
            if (click_on(button_slots_[k], BUTTONS_WIDTH / 2)) return finish(k == 0 ? 1 : 0);
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            const Place& p = place(int(f));
            for (std::size_t k = 0; k < p.options.size(); ++k) {
                const BoundLine& line = *p.options[k];
                if (r == row_of(line) && c >= column_of(line) && c < column_of(line) + options_width(int(f))) {
                    choose_option(int(f), int(k));
                    return {Step::to_field, int(f), int(k)};
                }
            }
            if (p.line && r == row_of(*p.line) && c >= column_of(*p.line) &&
                c < column_of(*p.line) + shown_length(p.line->text))
                return {Step::to_field, int(f)};
        }
        return from == AT_BUTTONS ? Step{Step::to_buttons} : Step{Step::to_field, from};
    }

    static Step finish(int result) { return {Step::finish, 0, -1, result}; }

    const DialogLayout& layout_;
    std::span<const DialogField> fields_;
    std::vector<Place> places_;
    bool arrays_ = false;
    WindowBox box_;
    int rows_ = 0, button_row_ = 0, button_column_ = 0;
    std::vector<MenuSlot> button_slots_;
    int button_selection_ = 0;
    int button_help_ = 1;  // past every field's running number: the buttons have no help of their own
};

}  // namespace

void dialog_definition_error(const std::string& problem) {
    exit_program(1, problem.empty() ? std::string(DIALOG_DEFINITION_ERROR)
                                    : std::string(DIALOG_DEFINITION_ERROR) + "\n" + problem);
}

int dialog(const DialogBox& box, std::span<const DialogField> fields) {
    const DialogBinding binding = bind_dialog(box, fields);
    if (!binding.layout) dialog_definition_error(binding.problem);
    DialogSession session(*binding.layout, fields);
    if (!session.open()) return 0;
    const int result = session.run();
    close_window();
    return result;
}
