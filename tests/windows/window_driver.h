// Drives the plug-in's native windows from inside the host's process as a user and
// the window system would: finds the windows of forms and controls, sends real
// mouse input and window messages, keeps the message queue flowing, and answers
// the modal boxes from a thread of its own so that no test waits on one.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace qm::native_test {

// qmAutomation through the loaded module: the answer and the reply.
using AutomationCall = std::function<int(const std::string& command, std::string& reply)>;

// Every window inside `parent`, at any depth.
std::vector<HWND> ChildWindows(HWND parent);

class WindowDriver {
public:
  explicit WindowDriver(AutomationCall automation) : automation_(std::move(automation)) {}

  // The reply of an automation command that must be carried out.
  std::string Ask(const std::string& command);

  // The native window of a form, found by its window class and caption.
  HWND FormWindow(const std::string& form);
  // The native window of a control: its control id is its place among the form's
  // components, as automation's dump lists them.
  HWND ControlWindow(const std::string& form, const std::string& control);
  // The menu command id of a menu item on the form's menu bar, found by captions.
  UINT MenuCommandId(const std::string& form, const std::string& item);

  // Dispatches the queue's messages until it stays empty for a moment.
  static void Pump();
  // A left click (press, release) at a screen point, through the system's input.
  static void ClickAt(POINT screen);
  // Press at `from`, move to `to`, release, through the system's input.
  static void DragFrom(POINT from, POINT to);
  // The screen point at the centre of a window, or at a client point of one.
  static POINT CentreOf(HWND window);
  static POINT ScreenPoint(HWND window, int x, int y);

private:
  AutomationCall automation_;
};

// Closes every message box ("Quillmere Morph") and answers every input box of the
// process from a thread of its own, keeping what each box showed.
class BoxAnswerer {
public:
  BoxAnswerer();
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  // The next input box gets this text and OK (nothing set: Cancel).
  void AnswerInputWith(std::string text);
  // The texts of the message boxes closed since the last call; for input boxes,
  // "input: TITLE / PROMPT / INITIAL".
  std::vector<std::string> TakeSeen();

private:
  // The compilers' thread model is the system's own: its threads and locks.
  static DWORD WINAPI Start(void* self);
  void Run();
  bool Stopping();

  CRITICAL_SECTION lock_;
  std::vector<std::string> seen_;
  std::string answer_;
  bool hasAnswer_ = false;
  std::vector<HWND> handled_;
  bool stop_ = false;
  HANDLE thread_ = nullptr;
};

} // namespace qm::native_test
