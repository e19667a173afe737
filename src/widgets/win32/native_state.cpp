/*
 * Keeps the installed backend's state behind one global pointer and answers lookups through it:
 * model colours to GDI colours and cached brushes, and controls to their own or their container's
 * window.
 */
#include "widgets/win32/native_state.h"

#include "widgets/containers.h"

namespace qm::widgets::win32 {
namespace {

NativeState* current = nullptr;

} // namespace

NativeState* State() { return current; }
void SetState(NativeState* state) { current = state; }

COLORREF ToColorRef(ColorRef color) {
  // With the system flag set, the low byte is a system colour index; otherwise the low 24 bits are
  // the colour itself.
  if (color & kSystemColorFlag) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0x00FFFFFF);
}

HBRUSH BrushFor(ColorRef color) {
  NativeState& state = *State();
  const COLORREF rgb = ToColorRef(color);
  // Brushes are cached per GDI colour, so model colours that resolve to the same colour share one
  // brush. The cache owns it, so callers must not delete it; State() must be non-null here.
  if (auto found = state.brushes.find(rgb); found != state.brushes.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(rgb);
  state.brushes[rgb] = brush;
  return brush;
}

HWND WindowOf(const Control* control) {
  NativeState* state = State();
  if (!state || !control) return nullptr;
  auto form = state->forms.find(&control->Owner());
  if (form == state->forms.end()) return nullptr;
  auto found = form->second.controls.find(control);
  // Null when no backend is installed, the control is null, its form has no window, or it has no
  // window of its own.
  return found == form->second.controls.end() ? nullptr : found->second;
}

HWND ContainerWindow(const Control& control) {
  if (control.Parent()) return WindowOf(control.Parent());
  NativeState* state = State();
  auto form = state->forms.find(&control.Owner());
  return form == state->forms.end() ? nullptr : form->second.window;
}

} // namespace qm::widgets::win32
