// The form's main menu as a native menu bar: sub-menus, check marks, radio marks,
// grayed items, and top-level items without sub-items as commands on the bar.
#pragma once

#include "widgets/win32/native_state.h"

namespace qm::widgets::win32 {

// Builds the menu bar anew from the model and puts it on the form's window (none
// when the model's menu is empty).
void RebuildMenu(Form& form, FormWindow& window);
// The menu item behind a command id, or null.
MenuItem* MenuCommand(const FormWindow& window, UINT id);

} // namespace qm::widgets::win32
