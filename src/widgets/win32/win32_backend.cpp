/*
 * Implements the widget backend with native windows. Win32Backend owns the NativeState and
 * installs it as the global state for its lifetime. FormCreated registers the window classes on
 * first use, creates the form window hidden, creates the control windows, and only then sizes the
 * window. Later model notifications go to ApplyBounds, RebuildMenu or SyncControl. The syncing
 * counter is raised around each change the backend makes itself. FormDestroyed drops the handle
 * maps before destroying the window.
 */
#include "widgets/win32/win32_backend.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <commctrl.h>

#include "widgets/win32/fonts.h"
#include "widgets/win32/native_controls.h"
#include "widgets/win32/native_menu.h"
#include "widgets/win32/native_state.h"

namespace qm::widgets::win32 {
namespace {

HINSTANCE ModuleInstance() {
  HMODULE module = nullptr;
  // The address of this function picks the module that contains this code, not the process's
  // executable. The flag takes no reference that would later need releasing.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                         GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ModuleInstance), &module);
  return module;
}

class Win32Backend final : public Backend {
public:
  Win32Backend() {
    state_.instance = ModuleInstance();
    SetState(&state_);
  }

  ~Win32Backend() override {
    // Forms still alive at this point are never freed: their windows go with the
    // backend. Windows already destroyed (with their owner) are not touched.
    for (auto& [form, window] : state_.forms) {
      if (IsWindow(window.window)) DestroyWindow(window.window);
    }
    for (auto& [key, font] : state_.fonts)
      DeleteObject(font);
    for (auto& [color, brush] : state_.brushes)
      DeleteObject(brush);
    // The classes are unregistered only if FormCreated ever registered them.
    if (state_.classesRegistered) {
      UnregisterClassA(kFormClass, state_.instance);
      UnregisterClassA(kContainerClass, state_.instance);
    }
    SetState(nullptr);
  }

  void FormCreated(Form& form) override {
    RegisterClasses();
    const WindowParams& params = form.Params();
    HWND owner = static_cast<HWND>(params.ownerWindow);
    // An owner that is already gone would make the creation fail.
    if (owner && !IsWindow(owner)) owner = nullptr;
    // WS_VISIBLE is removed, so the window appears only on FormShown, once its controls and bounds
    // are in place.
    HWND window = CreateWindowExA(params.exStyle, kFormClass, form.Caption().c_str(),
                                  params.style & ~WS_VISIBLE, form.Left(), form.Top(), form.Width(),
                                  form.Height(), owner, nullptr, state_.instance, nullptr);
    // The window system adds WS_EX_WINDOWEDGE to every window with a caption and a
    // sizing frame, whatever it was asked for; the request is exactly params.exStyle.
    if (!window) return;
    FormWindow& native = state_.forms[&form];
    native.window = window;
    state_.formOf[window] = &form;
    ++state_.syncing;
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(form.Font())), FALSE);
    RebuildMenu(form, native);
    // id counts every component, controls or not, so a control's id is its place among all of the
    // form's components.
    int id = 0;
    for (const auto& component : form.Components()) {
      ++id;
      if (auto* control = dynamic_cast<Control*>(component.get()))
        CreateControlWindow(native, *control, id);
    }
    --state_.syncing;
    // Bounds come last because ApplyBounds asks whether the window has a menu when it works out
    // the frame size.
    ApplyBounds(form);
  }

  void FormShown(Form& form) override {
    if (HWND window = WindowOf(form)) {
      ShowWindow(window, SW_SHOW);
      // Showing alone may leave the window behind others, so it is also moved to the top of the
      // z-order.
      SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
  }

  void FormHidden(Form& form) override {
    if (HWND window = WindowOf(form)) ShowWindow(window, SW_HIDE);
  }

  void FormRaised(Form& form) override {
    if (HWND window = WindowOf(form))
      SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }

  void FormMoved(Form& form) override { ApplyBounds(form); }
  void FormResized(Form& form) override { ApplyBounds(form); }

  void FormChanged(Form& form) override {
    HWND window = WindowOf(form);
    if (!window) return;
    ++state_.syncing;
    SetWindowTextA(window, form.Caption().c_str());
    EnableWindow(window, form.Enabled());
    // The form is known to be in forms here, because WindowOf found its window.
    RebuildMenu(form, state_.forms[&form]);
    --state_.syncing;
    // The menu is rebuilt first, since adding or removing the bar changes the frame height that
    // ApplyBounds computes.
    ApplyBounds(form);
    InvalidateRect(window, nullptr, TRUE);
  }

  void FormDestroyed(Form& form) override {
    auto found = state_.forms.find(&form);
    if (found == state_.forms.end()) return;
    HWND window = found->second.window;
    // Every handle of the form, control windows and spin arrows alike, is dropped from the maps
    // before the window goes, so none of them leads back to this form any more.
    for (const auto& [component, child] : found->second.controls)
      state_.controlOf.erase(child);
    for (const auto& [component, child] : found->second.buddies)
      state_.controlOf.erase(child);
    state_.formOf.erase(window);
    state_.forms.erase(found);
    if (IsWindow(window)) DestroyWindow(window);
  }

  void ComponentChanged(Component& component) override {
    if (component.Kind() == ComponentKind::MenuItem) {
      auto found = state_.forms.find(&component.Owner());
      // A change to any one menu item rebuilds the whole menu bar of its form.
      if (found != state_.forms.end()) RebuildMenu(component.Owner(), found->second);
      return;
    }
    // Other components are synced only while their form has a native window.
    if (state_.forms.count(&component.Owner())) SyncControl(static_cast<Control&>(component));
  }

private:
  HWND WindowOf(const Form& form) {
    auto found = state_.forms.find(&form);
    return found == state_.forms.end() ? nullptr : found->second.window;
  }

  void RegisterClasses() {
    if (state_.classesRegistered) return;
    // Loads the common-control classes for bar controls and up-down arrows before any control
    // window is created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSA windowClass{};
    // Both classes share one procedure and differ only by name.
    windowClass.lpfnWndProc = ContainerProcedure;
    windowClass.hInstance = state_.instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kFormClass;
    RegisterClassA(&windowClass);
    windowClass.lpszClassName = kContainerClass;
    RegisterClassA(&windowClass);
    state_.classesRegistered = true;
  }

  // The window's client area is the model's client area, whatever the system's own
  // frame, caption and menu sizes, so the layout is never clipped.
  void ApplyBounds(const Form& form) {
    HWND window = WindowOf(form);
    if (!window) return;
    RECT outer{0, 0, form.ClientWidth(), form.ClientHeight()};
    // AdjustWindowRectEx turns the model's client size into a full window size, using the window's
    // current styles and whether it has a menu.
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)),
                       GetMenu(window) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
    ++state_.syncing;
    SetWindowPos(window, nullptr, form.Left(), form.Top(), outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    --state_.syncing;
  }

  NativeState state_;
};

} // namespace

std::unique_ptr<Backend> MakeBackend() { return std::make_unique<Win32Backend>(); }

void InstallNativeWindows() {
  // The window backend is installed before the dialog backend.
  SetBackend(MakeBackend());
  SetDialogBackend(MakeDialogBackend());
}

} // namespace qm::widgets::win32
