/*
 * Drives the plug-in's native windows from the test thread. WindowDriver maps model names to real
 * windows by asking the automation callback for captions, dumps and parents and matching them
 * against this thread's windows. It also feeds synthetic mouse input, pumping the queue after each
 * step so the module reacts before the next one. BoxAnswerer runs a second thread that records and
 * closes each message or input box of this process once; its lock guards every field both threads
 * touch.
 */
#include "window_driver.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace qm::native_test {
namespace {

std::string WindowText(HWND window) {
  char text[2048];
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassOf(HWND window) {
  char name[256];
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Unequal lengths fail at once; the unsigned char cast keeps tolower defined for bytes above 127.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Collects the windows that an enumeration reports (a named function: the callback
// must have the system's calling convention, which lambdas lack on x86).
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

// Only the calling thread's top-level windows are listed: the module makes its forms on this
// thread, so FormWindow searches here.
std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> TopWindows() {
  std::vector<HWND> windows;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

void SendMouse(DWORD flags, POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  // Absolute input is scaled to 0..65535 across the screen: on a 1024-pixel-wide screen, x 511
  // becomes 511 * 65535 / 1023 = 32735.
  input.mi.dx = MulDiv(screen.x, 65535, width - 1);
  input.mi.dy = MulDiv(screen.y, 65535, height - 1);
  // The move flag rides on every event, so a press or release always lands at the given point.
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof input);
}

} // namespace

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> windows;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// A nonzero status from the callback becomes an exception naming the command and the reply.
std::string WindowDriver::Ask(const std::string& command) {
  std::string reply;
  if (automation_(command, reply) != 0)
    throw std::runtime_error("automation refused '" + command + "': " + reply);
  return reply;
}

HWND WindowDriver::FormWindow(const std::string& form) {
  const std::string caption = Ask("get " + form + ".Caption");
  // The module makes its windows in this thread while it handles the call that
  // shows a form, so the window is there at once. The search still lets the queue
  // flow for a moment before it gives up, and then names every window it saw, so
  // that a miss tells what was there instead.
  for (int attempt = 0; attempt < 10; ++attempt) {
    for (HWND window : ThreadWindows()) {
      if (ClassOf(window) == "QmMorphForm" && WindowText(window) == caption) return window;
    }
    Pump();
  }
  std::string seen;
  for (HWND window : ThreadWindows()) {
    seen += " [" + ClassOf(window) + " \"" + WindowText(window) + "\"" +
            (IsWindowVisible(window) ? " visible" : " hidden") + "]";
  }
  throw std::runtime_error("no window for " + form + " (\"" + caption +
                           "\"); this thread's windows:" + (seen.empty() ? " none" : seen));
}

HWND WindowDriver::ControlWindow(const std::string& form, const std::string& control) {
  // The dump's first line is the form, then one line per control with its name first; a control's
  // window id is its 1-based place among those lines, and if a name repeats, the last line wins.
  std::istringstream dump(Ask("dump " + form));
  std::string line;
  std::getline(dump, line); // the form's own line
  int id = 0, place = 0;
  while (std::getline(dump, line)) {
    ++place;
    if (SameNameIgnoringCase(line.substr(0, line.find(' ')), control)) id = place;
  }
  if (id == 0) throw std::runtime_error(form + " has no " + control);
  for (HWND window : ChildWindows(FormWindow(form))) {
    if (GetDlgCtrlID(window) == id) return window;
  }
  throw std::runtime_error("no window for " + form + "." + control);
}

UINT WindowDriver::MenuCommandId(const std::string& form, const std::string& item) {
  // The captions from the item up to the bar, then down again through the menus.
  std::vector<std::string> path;
  for (std::string name = item; name != "-"; name = Ask("get " + form + "." + name + ".Parent"))
    path.insert(path.begin(), Ask("get " + form + "." + name + ".Caption"));
  HMENU menu = GetMenu(FormWindow(form));
  // Each level finds its caption by position in the current menu; the last level returns that
  // item's command id, and every earlier one steps into its submenu.
  for (std::size_t level = 0; level < path.size(); ++level) {
    const int count = GetMenuItemCount(menu);
    int found = -1;
    for (int i = 0; i < count && found < 0; ++i) {
      char caption[256];
      GetMenuStringA(menu, static_cast<UINT>(i), caption, sizeof caption, MF_BYPOSITION);
      if (path[level] == caption) found = i;
    }
    if (found < 0) throw std::runtime_error("no menu item " + path[level]);
    if (level + 1 == path.size()) return GetMenuItemID(menu, found);
    menu = GetSubMenu(menu, found);
  }
  throw std::runtime_error("no menu item " + item);
}

void WindowDriver::Pump() {
  // Returns only after five rounds in a row find the queue empty, with a 20 ms sleep after each
  // round, so a call takes at least 100 ms.
  for (int quiet = 0; quiet < 5;) {
    MSG message;
    bool any = false;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    quiet = any ? 0 : quiet + 1;
    Sleep(20);
  }
}

void WindowDriver::ClickAt(POINT screen) {
  // The pointer moves there and the queue drains before the press, so the target sees the hover
  // first.
  SendMouse(0, screen);
  Pump();
  SendMouse(MOUSEEVENTF_LEFTDOWN, screen);
  SendMouse(MOUSEEVENTF_LEFTUP, screen);
  Pump();
}

void WindowDriver::DragFrom(POINT from, POINT to) {
  SendMouse(0, from);
  Pump();
  SendMouse(MOUSEEVENTF_LEFTDOWN, from);
  // Four equal moves happen while the button is down; a drag of (40, 30) passes offsets (10, 7),
  // (20, 15), (30, 22) and (40, 30), with integer division rounding down.
  for (int step = 1; step <= 4; ++step)
    SendMouse(0, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
  SendMouse(MOUSEEVENTF_LEFTUP, to);
  Pump();
}

POINT WindowDriver::CentreOf(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT WindowDriver::ScreenPoint(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  return point;
}

// Holds the answerer's lock for a scope.
class Locked {
public:
  explicit Locked(CRITICAL_SECTION& lock) : lock_(lock) { EnterCriticalSection(&lock_); }
  ~Locked() { LeaveCriticalSection(&lock_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

private:
  CRITICAL_SECTION& lock_;
};

BoxAnswerer::BoxAnswerer() {
  InitializeCriticalSection(&lock_);
  thread_ = CreateThread(nullptr, 0, Start, this, 0, nullptr);
}

// The flag is set under the lock and the thread is joined before the lock is deleted, so Run never
// uses a deleted lock.
BoxAnswerer::~BoxAnswerer() {
  {
    Locked locked(lock_);
    stop_ = true;
  }
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  DeleteCriticalSection(&lock_);
}

DWORD WINAPI BoxAnswerer::Start(void* self) {
  static_cast<BoxAnswerer*>(self)->Run();
  return 0;
}

bool BoxAnswerer::Stopping() {
  Locked locked(lock_);
  return stop_;
}

void BoxAnswerer::AnswerInputWith(std::string text) {
  Locked locked(lock_);
  answer_ = std::move(text);
  hasAnswer_ = true;
}

// Returns and clears what was recorded since the last call.
std::vector<std::string> BoxAnswerer::TakeSeen() {
  Locked locked(lock_);
  std::vector<std::string> seen;
  seen.swap(seen_);
  return seen;
}

void BoxAnswerer::Run() {
  for (;;) {
    if (Stopping()) return;
    std::vector<HWND> boxes;
    for (HWND window : TopWindows()) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process == GetCurrentProcessId() && IsWindowVisible(window)) boxes.push_back(window);
    }
    for (HWND box : boxes) {
      const std::string kind = ClassOf(box);
      // Only boxes of the system dialog class used by message boxes, or of the class
      // QmMorphInputBox, are answered.
      if (kind != "#32770" && kind != "QmMorphInputBox") continue;
      Locked locked(lock_);
      // Each box is handled once: a posted command closes it only when its thread next pumps, so
      // it may still be visible on later rounds.
      if (std::find(handled_.begin(), handled_.end(), box) != handled_.end()) continue;
      handled_.push_back(box);
      // The texts of the box's static and edit children, in order.
      std::vector<std::string> texts;
      for (HWND child : ChildWindows(box)) {
        const std::string childKind = ClassOf(child);
        if (!SameNameIgnoringCase(childKind, "Static") && !SameNameIgnoringCase(childKind, "Edit"))
          continue;
        if (const std::string text = WindowText(child); !text.empty()) texts.push_back(text);
      }
      if (kind == "#32770") {
        // A message box is recorded by its last non-empty static or edit text, or an empty string
        // if there is none, and confirmed with OK.
        seen_.push_back(texts.empty() ? "" : texts.back());
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        continue;
      }
      std::string seen = "input: " + WindowText(box);
      for (const std::string& text : texts)
        seen += " / " + text;
      seen_.push_back(seen);
      if (hasAnswer_) {
        HWND field = GetDlgItem(box, 100); // the input box's field
        SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer_.c_str()));
      }
      // With a queued answer the field is filled and OK posted, otherwise the box is cancelled;
      // either way the answer is used up, so each AnswerInputWith serves one box.
      PostMessageA(box, WM_COMMAND, hasAnswer_ ? IDOK : IDCANCEL, 0);
      hasAnswer_ = false;
    }
    Sleep(30);
  }
}

} // namespace qm::native_test
