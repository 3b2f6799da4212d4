// Dialog boxes: a definition's lines and fields in a framed box, edited field by field, with the
// OK and Cancel buttons.
#pragma once

#include <span>
#include <string>

#include "ui/dialog_definition.h"

inline constexpr const char* OK_BUTTON = "[  &OK  ]";
inline constexpr const char* CANCEL_BUTTON = "[&Cancel]";

// Shows the dialog and edits its fields in order; 1 when left with OK (or Enter), 0 with Cancel or
// Escape (F10 included). Each field's value is stored as the field is left, so fields completed
// before a Cancel keep their new values. A number that cannot be read, or that its variable cannot
// hold, is said in a message and its field edited again with its old value; an emptied number
// field keeps its old value. Numbers too wide for their field show shorter, as the same number.
// The chosen option of a list is marked beside it; the highlight is only ever the focus. A plain
// line's hot letter goes to the field below it, the field it labels. A text field keeps the case typed and is
// stored only when its entry ends normally. An index (the first field, when array fields follow
// it) outside an array is refused with "VALUE OUT OF RANGE" and the old index kept. When the box
// cannot be opened (out of memory) the result is 0. A definition that does not match its fields
// ends the program: "ERROR!" and status 1.
int dialog(const DialogBox& box, std::span<const DialogField> fields = {});

// "ERROR!": ends the program with status 1 (the problem is said on standard error for the
// developer).
[[noreturn]] void dialog_definition_error(const std::string& problem);
