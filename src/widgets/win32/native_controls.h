// One native control per model control that has a window of its own, kept in step
// with the model's properties.
#pragma once

#include "widgets/win32/native_state.h"

namespace qm::widgets::win32 {

// Width of a spin edit's arrows, taken from the right end of its bounds.
inline constexpr int kSpinArrowWidth = 16;

// Creates the control's window inside its container's window (controls without a
// window of their own get none) and brings it in step with the model. `id` becomes
// the window's control id: the control's place among the form's components, 1 for
// the first, so that tools outside the module find a control's window by its name
// (automation's dump lists the components in that order).
void CreateControlWindow(FormWindow& form, Control& control, int id);
// Brings the native control in step with every property of the model control; for
// window-less controls, repaints their place in the container.
void SyncControl(Control& control);

} // namespace qm::widgets::win32
