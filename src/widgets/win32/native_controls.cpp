/*
 * Gives each model control a native Win32 child window and keeps that window matching the model.
 * CreateControlWindow picks the class and styles from the control's kind and creates the window
 * hidden and at zero size inside its container. It records the window in both the form's map and
 * the shared map, adds a separate up-down window for spin edits, and ends in SyncControl.
 * SyncControl, which can run again after any model change, pushes bounds, font, text, the kind's
 * own state, enabled and visible in that order, then repaints once.
 */
#include "widgets/win32/native_controls.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include "widgets/check_box.h"
#include "widgets/display_controls.h"
#include "widgets/list_box.h"
#include "widgets/slider.h"
#include "widgets/spin_edit.h"
#include "widgets/win32/fonts.h"

namespace qm::widgets::win32 {
namespace {

// The window class, style and extended style that a control kind is created with; a null class
// means the kind gets no window.
struct NativeKind {
  const char* windowClass;
  DWORD style;
  DWORD exStyle;
};

DWORD StaticAlignment(Alignment alignment) {
  switch (alignment) {
  case Alignment::Right: return SS_RIGHT;
  case Alignment::Center: return SS_CENTER;
  case Alignment::Left: break;
  }
  return SS_LEFT;
}

NativeKind KindOf(const Control& control) {
  switch (control.Kind()) {
  case ComponentKind::Button:
  case ComponentKind::BitBtn:
    // Drawn by us: the captions have colours of their own and BitBtns a glyph.
    return {"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0};
  case ComponentKind::CheckBox:
    // Not an automatic box: the model toggles it and tells us.
    return {"BUTTON", BS_CHECKBOX | WS_TABSTOP, 0};
  case ComponentKind::StaticText: {
    const auto& text = static_cast<const StaticText&>(control);
    DWORD style = SS_NOTIFY | SS_NOPREFIX | StaticAlignment(text.TextAlignment());
    if (text.Border() == BorderStyle::Single) style |= WS_BORDER;
    if (text.Border() == BorderStyle::Sunken) style |= SS_SUNKEN;
    return {"STATIC", style, 0};
  }
  case ComponentKind::Edit:
  // Spin edits share the plain EDIT class; their arrows are a separate window made in
  // CreateControlWindow.
  case ComponentKind::SpinEdit: return {"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
  case ComponentKind::Slider: return {TRACKBAR_CLASSA, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP, 0};
  case ComponentKind::ListBox:
    return {"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
            WS_EX_CLIENTEDGE};
  case ComponentKind::Panel:
  case ComponentKind::GroupBox: return {kContainerClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
  default: break;
  }
  return {nullptr, 0, 0};
}

void SyncBounds(Control& control, HWND window) {
  int width = control.Width();
  // The edit leaves its rightmost kSpinArrowWidth pixels to the arrows, which SyncSpecifics places
  // there; a control narrower than that gets a zero width.
  if (control.Kind() == ComponentKind::SpinEdit) width -= kSpinArrowWidth;
  SetWindowPos(window, nullptr, control.Left(), control.Top(), width < 0 ? 0 : width,
               control.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void SyncText(Control& control, HWND window) {
  char current[1024];
  GetWindowTextA(window, current, sizeof current);
  // The text is set only when it differs, so a sync that changes nothing else leaves the window's
  // text untouched.
  if (control.Text() != current) SetWindowTextA(window, control.Text().c_str());
}

void SyncSpecifics(Control& control, HWND window, HWND buddy) {
  switch (control.Kind()) {
  case ComponentKind::CheckBox:
    SendMessageA(window, BM_SETCHECK,
                 static_cast<CheckBox&>(control).Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    break;
  case ComponentKind::Slider: {
    auto& slider = static_cast<Slider&>(control);
    // The range is set without a redraw; only the final position redraws the trackbar.
    SendMessageA(window, TBM_SETRANGEMIN, FALSE, slider.Min());
    SendMessageA(window, TBM_SETRANGEMAX, FALSE, slider.Max());
    SendMessageA(window, TBM_SETPOS, TRUE, slider.Position());
    break;
  }
  case ComponentKind::ListBox: {
    auto& list = static_cast<ListBox&>(control);
    // Redraw is off while the list is emptied and refilled, so the list paints once rather than
    // once per item.
    SendMessageA(window, WM_SETREDRAW, FALSE, 0);
    SendMessageA(window, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : list.Items())
      SendMessageA(window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // An ItemIndex of -1 becomes the all-ones WPARAM, which clears the selection.
    SendMessageA(window, LB_SETCURSEL, static_cast<WPARAM>(list.ItemIndex()), 0);
    SendMessageA(window, WM_SETREDRAW, TRUE, 0);
    break;
  }
  case ComponentKind::Edit:
  case ComponentKind::SpinEdit: {
    auto& field = static_cast<TextField&>(control);
    SendMessageA(window, EM_SETREADONLY, field.ReadOnly(), 0);
    if (buddy) {
      auto& spin = static_cast<SpinEdit&>(control);
      SendMessageA(buddy, UDM_SETRANGE32, spin.MinValue(), spin.MaxValue());
      SetWindowPos(buddy, nullptr, control.Left() + control.Width() - kSpinArrowWidth,
                   control.Top(), kSpinArrowWidth, control.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      // The arrows work only when the field could be typed into, that is, when it is enabled and
      // not read-only.
      EnableWindow(buddy, control.Enabled() && !field.ReadOnly());
      ShowWindow(buddy, control.Visible() ? SW_SHOWNA : SW_HIDE);
    }
    break;
  }
  default: break;
  }
}

// Static texts and check boxes draw their caption in a font that keeps it whole in
// the room they leave for it; fields and lists scroll what does not fit.
HFONT FontOf(const Control& control) {
  if (control.Kind() == ComponentKind::StaticText) {
    // Their text wraps at word breaks; a border takes a pixel each side.
    const int border =
        static_cast<const StaticText&>(control).Border() == BorderStyle::None ? 0 : 2;
    return FittedFont(control.Font(), control.Caption(), control.Width() - border,
                      control.Height() - border, DT_WORDBREAK);
  }
  if (control.Kind() == ComponentKind::CheckBox) {
    // The mark, as wide as a menu's check mark, and the gap after it come first.
    const int markRoom = GetSystemMetrics(SM_CXMENUCHECK) + 4;
    return FittedFont(control.Font(), control.Caption(), control.Width() - markRoom,
                      control.Height(), DT_SINGLELINE);
  }
  return FontFor(control.Font());
}

void RepaintPlace(Control& control) {
  HWND container = ContainerWindow(control);
  if (!container) return;
  // Window-less controls may have moved or gone: the whole container repaints.
  InvalidateRect(container, nullptr, TRUE);
}

} // namespace

void CreateControlWindow(FormWindow& form, Control& control, int id) {
  const NativeKind kind = KindOf(control);
  // Kinds with no native class return here, with nothing recorded in either map.
  if (!kind.windowClass) return;
  NativeState& state = *State();
  HWND parent = ContainerWindow(control);
  // Clipped by its siblings: a control that lies behind another stays behind it.
  HWND window = CreateWindowExA(
      kind.exStyle, kind.windowClass, "", WS_CHILD | WS_CLIPSIBLINGS | kind.style, 0, 0, 0, 0,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), state.instance, nullptr);
  if (!window) return;
  // Controls created later lie in front of earlier ones, as the model lays them out.
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Recorded both ways: by control for syncing, and by window so that a handle leads back to its
  // control.
  form.controls[&control] = window;
  state.controlOf[window] = &control;
  if (control.Kind() == ComponentKind::Edit || control.Kind() == ComponentKind::SpinEdit) {
    // The old window procedure is read into GWLP_USERDATA before EditProcedure replaces it;
    // swapping these two steps would store EditProcedure itself.
    SetWindowLongPtrA(window, GWLP_USERDATA, GetWindowLongPtrA(window, GWLP_WNDPROC));
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure));
  }
  if (control.Kind() == ComponentKind::SpinEdit) {
    // Made hidden and unsized, with no buddy attached; SyncSpecifics gives it its range, place,
    // enabled state and visibility.
    HWND arrows = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | UDS_ARROWKEYS, 0, 0, 0, 0,
                                  parent, nullptr, state.instance, nullptr);
    if (arrows) {
      SetWindowPos(arrows, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      form.buddies[&control] = arrows;
      state.controlOf[arrows] = &control;
    }
  }
  // The window is still zero-sized and hidden; this first sync gives it its real bounds, font,
  // text and state.
  SyncControl(control);
}

void SyncControl(Control& control) {
  NativeState* state = State();
  if (!state) return;
  HWND window = WindowOf(&control);
  if (!window) {
    // A control with no window of its own is brought up to date by repainting its container.
    RepaintPlace(control);
    return;
  }
  auto& buddies = state->forms[&control.Owner()].buddies;
  auto buddy = buddies.find(&control);
  // syncing stays raised for the whole push, including any messages that these synchronous
  // SendMessage calls trigger.
  ++state->syncing;
  SyncBounds(control, window);
  // FALSE means no redraw here; the InvalidateRect at the end repaints once after every change is
  // in.
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
  // Lists and sliders carry their content in SyncSpecifics, not in a window text.
  if (control.Kind() != ComponentKind::ListBox && control.Kind() != ComponentKind::Slider)
    SyncText(control, window);
  SyncSpecifics(control, window, buddy == buddies.end() ? nullptr : buddy->second);
  EnableWindow(window, control.Enabled());
  ShowWindow(window, control.Visible() ? SW_SHOWNA : SW_HIDE);
  InvalidateRect(window, nullptr, TRUE);
  --state->syncing;
}

} // namespace qm::widgets::win32
