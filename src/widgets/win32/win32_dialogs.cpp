// Modal message boxes and the text input box as native windows, owned by the form
// that asks, so that they stay in front of it and it takes no input meanwhile.
#include <optional>
#include <string>

#include "widgets/application.h"
#include "widgets/win32/native_state.h"
#include "widgets/win32/win32_backend.h"

namespace qm::widgets::win32 {
namespace {

// The form that asks: the active window when it is one of ours, else the
// frontmost visible form.
HWND AskingWindow() {
  NativeState* state = State();
  if (!state) return nullptr;
  HWND active = GetActiveWindow();
  if (state->formOf.count(active)) return active;
  for (Form* form : VisibleFormsFrontToBack()) {
    auto found = state->forms.find(form);
    if (found != state->forms.end() && IsWindow(found->second.window)) return found->second.window;
  }
  return nullptr;
}

constexpr int kInputWidth = 320;
// The field's control id; tools that answer the box find the field by it. Apart
// from IDOK and IDCANCEL, whose commands close the box.
constexpr int kInputFieldId = 100;
constexpr int kInputHeight = 130;

struct InputState {
  HWND field = nullptr;
  bool done = false;
  std::optional<std::string> answer;
};

LRESULT CALLBACK InputBoxProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* input = reinterpret_cast<InputState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  const bool pressed = message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
  if (input && pressed && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    if (LOWORD(wParam) == IDOK) {
      char text[1024];
      GetWindowTextA(input->field, text, sizeof text);
      input->answer = text;
    }
    input->done = true;
    return 0;
  }
  if (input && message == WM_CLOSE) {
    input->done = true;
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HINSTANCE Instance() {
  NativeState* state = State();
  return state && state->instance ? state->instance : GetModuleHandleA(nullptr);
}

HWND AddChild(HWND box, const char* windowClass, const char* text, DWORD style, int id, RECT r,
              DWORD exStyle = 0) {
  HWND child = CreateWindowExA(
      exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right, r.bottom,
      box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return child;
}

class Win32Dialogs final : public DialogBackend {
public:
  ~Win32Dialogs() override {
    if (registered_) UnregisterClassA(kInputBoxClass, Instance());
  }

  void ShowMessage(const std::string& text) override {
    MessageBoxA(AskingWindow(), text.c_str(), kMessageBoxCaption, MB_OK);
  }

  std::optional<std::string> InputBox(const std::string& title, const std::string& prompt,
                                      const std::string& initial) override {
    Register();
    HWND owner = AskingWindow();
    RECT area{0, 0, kInputWidth, kInputHeight};
    if (owner) GetWindowRect(owner, &area);
    const int left = (area.left + area.right - kInputWidth) / 2;
    const int top = (area.top + area.bottom - kInputHeight) / 2;
    HWND box = CreateWindowExA(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, kInputBoxClass,
                               title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU, left, top,
                               kInputWidth, kInputHeight, owner, nullptr, Instance(), nullptr);
    if (!box) return std::nullopt;
    InputState input;
    SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&input));
    AddChild(box, "STATIC", prompt.c_str(), SS_LEFT | SS_NOPREFIX, -1, {10, 10, 290, 16});
    input.field = AddChild(box, "EDIT", initial.c_str(), ES_AUTOHSCROLL | WS_TABSTOP, kInputFieldId,
                           {10, 30, 290, 22}, WS_EX_CLIENTEDGE);
    AddChild(box, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, {130, 64, 75, 25});
    AddChild(box, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, {215, 64, 75, 25});
    SendMessageA(input.field, EM_SETSEL, 0, -1);
    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(box, SW_SHOW);
    SetFocus(input.field);
    RunModalLoop(box, input);
    if (owner) EnableWindow(owner, TRUE);
    DestroyWindow(box);
    if (owner) SetActiveWindow(owner);
    return input.answer;
  }

private:
  void Register() {
    if (registered_) return;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = InputBoxProcedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kInputBoxClass;
    registered_ = RegisterClassA(&windowClass) != 0;
  }

  // The host's messages keep flowing while the box waits; a quit request ends the
  // box as Cancel and is passed on to the host's own loop.
  static void RunModalLoop(HWND box, InputState& input) {
    MSG message;
    while (!input.done && IsWindow(box)) {
      const BOOL got = GetMessageA(&message, nullptr, 0, 0);
      if (got <= 0) {
        if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      if (IsDialogMessageA(box, &message)) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  bool registered_ = false;
};

} // namespace

std::unique_ptr<DialogBackend> MakeDialogBackend() { return std::make_unique<Win32Dialogs>(); }

} // namespace qm::widgets::win32
