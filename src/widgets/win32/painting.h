// Drawing what has no native control of its own: the background of forms, panels and
// group boxes with the window-less controls on them (labels, link labels, shapes,
// images, picture buttons), and the owner-drawn push buttons.
#pragma once

#include <windows.h>

#include "widgets/buttons.h"
#include "widgets/form.h"

namespace qm::widgets::win32 {

// Paints the container (null: the form's client area) and its window-less controls.
void PaintContainer(HDC dc, const Form& form, const Control* container);
// The topmost visible window-less control lying directly in `container` at `point`.
Control* WindowlessAt(const Form& form, const Control* container, POINT point);
void DrawOwnerButton(const DRAWITEMSTRUCT& item, const Button& button);

} // namespace qm::widgets::win32
