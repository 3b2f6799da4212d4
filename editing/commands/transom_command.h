// Edit > Transom: the transom's height above the stern keel, its rake and its curvature.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& transom_dialog();
// The dialog; then the derived transom data, and the transom left active only when the toggle is
// set and the rake is not zero. A change goes on the undo stack.
void edit_transom();
