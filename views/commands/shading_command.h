// View > Shaded surfaces: the light's direction and the mode of the perspective views.
#pragma once

#include "ui/dialog_definition.h"

const DialogBox& shading_dialog();
void view_shaded_surfaces();
