// The window procedure of forms, panels and group boxes: turns what the user does
// to the native windows into the model's user input entry points, and answers the
// hit test and the drawing requests from the model.
#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <string>

#include "widgets/display_controls.h"
#include "widgets/list_box.h"
#include "widgets/slider.h"
#include "widgets/spin_edit.h"
#include "widgets/user_input.h"
#include "widgets/win32/native_controls.h"
#include "widgets/win32/native_menu.h"
#include "widgets/win32/native_state.h"
#include "widgets/win32/painting.h"

namespace qm::widgets::win32 {
namespace {

// The form behind a window and the container the window stands for (null: the
// form's own window).
struct Target {
  Form* form = nullptr;
  Control* container = nullptr;
};

Target TargetOf(NativeState& state, HWND window) {
  if (auto form = state.formOf.find(window); form != state.formOf.end()) return {form->second};
  if (auto control = state.controlOf.find(window); control != state.controlOf.end())
    return {&control->second->Owner(), control->second};
  return {};
}

// The control behind a window while it is still alive: handlers run by the user's
// input may free the whole form, which takes its windows out of the maps.
Control* Alive(HWND window) {
  NativeState* state = State();
  if (!state) return nullptr;
  auto found = state->controlOf.find(window);
  return found == state->controlOf.end() ? nullptr : found->second;
}

// Puts the native control back in step with the model after input the model
// refused or changed (clamped, read-only).
void Resync(HWND window) {
  if (Control* control = Alive(window)) SyncControl(*control);
}

// The window-less control pressed last, by address only: it is compared, never used.
const Control* pressed = nullptr;

void OnChildCommand(NativeState& state, HWND child, int code) {
  Control* control = Alive(child);
  if (!control || state.syncing) return;
  switch (control->Kind()) {
  case ComponentKind::Button:
  case ComponentKind::BitBtn:
  case ComponentKind::CheckBox:
  case ComponentKind::StaticText:
    if (code == BN_CLICKED) UserClick(*control);
    Resync(child);
    break;
  case ComponentKind::Edit:
  case ComponentKind::SpinEdit: {
    auto& field = static_cast<TextField&>(*control);
    if (code == EN_CHANGE) {
      char text[1024];
      GetWindowTextA(child, text, sizeof text);
      if (field.Text() != text && !UserType(field, text)) Resync(child);
    } else if (code == EN_KILLFOCUS) {
      UserLeave(field);
      Resync(child);
    }
    break;
  }
  case ComponentKind::ListBox:
    if (code == LBN_SELCHANGE) {
      const int index = static_cast<int>(SendMessageA(child, LB_GETCURSEL, 0, 0));
      UserChoose(static_cast<ListBox&>(*control), index);
      Resync(child);
    }
    break;
  default: break;
  }
}

LRESULT OnNotify(NativeState& state, const NMHDR& header) {
  Control* control = Alive(header.hwndFrom);
  if (!control || state.syncing || control->Kind() != ComponentKind::SpinEdit) return 0;
  if (header.code != UDN_DELTAPOS) return 0;
  const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
  auto& field = static_cast<SpinEdit&>(*control);
  UserStepSpinEdit(field, field.Value() + change.iDelta);
  // The model holds the value; the arrows keep no position of their own.
  return 1;
}

void OnSliderScroll(NativeState& state, HWND child) {
  Control* control = Alive(child);
  if (!control || state.syncing || control->Kind() != ComponentKind::Slider) return;
  const int position = static_cast<int>(SendMessageA(child, TBM_GETPOS, 0, 0));
  UserMoveSlider(static_cast<Slider&>(*control), position);
  Resync(child);
}

LRESULT OnColor(HDC dc, HWND child, LRESULT fallback) {
  Control* control = Alive(child);
  if (!control) return fallback;
  SetTextColor(dc, ToColorRef(control->Font().color));
  SetBkColor(dc, ToColorRef(control->Color()));
  return reinterpret_cast<LRESULT>(BrushFor(control->Color()));
}

// The window's own state after its form's window has gone without the model
// freeing the form (the owner window destroyed): later notices find no window.
void ForgetFormWindow(NativeState& state, Form& form) {
  auto found = state.forms.find(&form);
  if (found == state.forms.end()) return;
  for (const auto& [component, window] : found->second.controls)
    state.controlOf.erase(window);
  for (const auto& [component, window] : found->second.buddies)
    state.controlOf.erase(window);
  state.formOf.erase(found->second.window);
  state.forms.erase(found);
}

void OnWindowMoved(NativeState& state, HWND window, Form& form) {
  if (state.syncing || IsIconic(window)) return;
  RECT outer;
  GetWindowRect(window, &outer);
  if (outer.left == form.Left() && outer.top == form.Top()) return;
  // Dragged by the user: the model learns the new place.
  ++state.syncing;
  form.SetBounds(outer.left, outer.top, form.Width(), form.Height());
  --state.syncing;
}

} // namespace

LRESULT CALLBACK ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeState* state = State();
  const Target target = state ? TargetOf(*state, window) : Target{};
  if (!target.form) return DefWindowProcA(window, message, wParam, lParam);
  const bool isForm = target.container == nullptr;
  switch (message) {
  case WM_NCHITTEST: {
    const LRESULT hit = DefWindowProcA(window, message, wParam, lParam);
    if (!isForm || hit != HTCLIENT) return hit;
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    if (target.form->NonClientHitTest(point.x, point.y) != kHtCaption) return hit;
    // A link is there to be clicked, so an enabled one takes the press even where
    // the form would drag; everywhere else on the form drags.
    const Control* under = WindowlessAt(*target.form, nullptr, point);
    const bool link = under && under->Kind() == ComponentKind::LinkLabel && under->Enabled();
    return link ? hit : HTCAPTION;
  }
  case WM_ERASEBKGND: return 1;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    PaintContainer(dc, *target.form, target.container);
    EndPaint(window, &paint);
    return 0;
  }
  case WM_LBUTTONDOWN: {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    pressed = WindowlessAt(*target.form, target.container, point);
    if (pressed) {
      SetCapture(window);
      UserMouseDown(*const_cast<Control*>(pressed));
    }
    return 0;
  }
  case WM_LBUTTONUP: {
    if (GetCapture() == window) ReleaseCapture();
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Control* control = WindowlessAt(*target.form, target.container, point);
    const bool click = control && control == pressed;
    pressed = nullptr;
    if (!click) return 0;
    // A link opens its address once its click went through; the handler may have
    // freed the form, so the address is taken first.
    const auto* link = dynamic_cast<const LinkLabel*>(control);
    const std::string url = link ? link->Url() : std::string();
    if (UserClick(*control) && !url.empty())
      ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return 0;
  }
  case WM_SETCURSOR: {
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(window, &point);
    if (LOWORD(lParam) == HTCLIENT &&
        dynamic_cast<LinkLabel*>(WindowlessAt(*target.form, target.container, point))) {
      SetCursor(LoadCursor(nullptr, IDC_HAND));
      return TRUE;
    }
    break;
  }
  case WM_COMMAND:
    if (lParam == 0) {
      if (!isForm || HIWORD(wParam) > 1) return 0;
      if (MenuItem* item = MenuCommand(state->forms[target.form], LOWORD(wParam))) UserClick(*item);
      return 0;
    }
    OnChildCommand(*state, reinterpret_cast<HWND>(lParam), HIWORD(wParam));
    return 0;
  case WM_NOTIFY: return OnNotify(*state, *reinterpret_cast<const NMHDR*>(lParam));
  case WM_HSCROLL: OnSliderScroll(*state, reinterpret_cast<HWND>(lParam)); return 0;
  case WM_DRAWITEM: {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (const auto* button = dynamic_cast<const Button*>(Alive(item.hwndItem)))
      DrawOwnerButton(item, *button);
    return TRUE;
  }
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORSTATIC:
  case WM_CTLCOLORLISTBOX:
  case WM_CTLCOLORBTN:
    return OnColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                   DefWindowProcA(window, message, wParam, lParam));
  case WM_CLOSE:
    if (isForm) UserPressCloseBox(*target.form);
    return 0;
  case WM_WINDOWPOSCHANGED:
    if (isForm) OnWindowMoved(*state, window, *target.form);
    break;
  case WM_NCDESTROY:
    if (isForm) ForgetFormWindow(*state, *target.form);
    break;
  default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_LBUTTONDOWN) {
    NativeState* state = State();
    if (Control* control = Alive(window); control && state && !state->syncing)
      UserMouseDown(*control);
    // The handler may have destroyed the field's window with its form.
    if (!IsWindow(window)) return 0;
  }
  return CallWindowProcA(original, window, message, wParam, lParam);
}

} // namespace qm::widgets::win32
