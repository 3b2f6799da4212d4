// The question a hard copy starts with: the graphics output port or file and the device.
#pragma once

#include "ui/dialog_definition.h"

// "Plotter/printer" at position "2505" with the graphics output field and the device choice only.
const DialogBox& hard_copy_device_dialog();
// Asks, keeps the answers in the settings (a blank name keeps the previous one) and gives the
// chosen printer slot; 0 when cancelled or when no device ("NONE") is chosen.
int ask_hard_copy_device();
