// Edit > Alter sectioning: the warning, the dialog, the new positions asked for, the listing.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& resection_dialog();
void edit_alter_sectioning();
