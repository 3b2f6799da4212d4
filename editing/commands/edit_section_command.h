// Edit > Edit a section: the section number and the editor, text or graphic.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& edit_section_dialog();
void edit_section();
