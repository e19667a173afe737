/*
 * Windows side of the host platform calls. It switches the standard streams to binary mode, loads
 * the thread's default x87 control word through the platform FPU helper, and checks for a loaded
 * module by file name. It also registers a window class to make an owner window that is never
 * shown; that window is destroyed, and the class unregistered, together with its MainWindow.
 */
#include "app/host_platform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/fpu.h"

namespace qm::host {

namespace {

constexpr const char* kWindowClass = "QmhostMainView";
// All exceptions masked, 53-bit precision, round to nearest.
constexpr std::uint16_t kWindowsThreadControlWord = 0x027F;

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Every message gets the default handling; a window that is never shown needs no behaviour of
  // its own.
  return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

void UseBinaryStandardStreams() {
  // Flushed first, so text already buffered in text mode is written before the mode changes.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void UseSystemFpuControlWord() { platform::LoadFpuControlWord(kWindowsThreadControlWord); }

bool LibraryInProcess(const std::string& library) {
  // Only the file name counts, so a loaded module of that name matches whatever folder it came
  // from; GetModuleHandleA adds no reference.
  const std::string fileName = std::filesystem::path(library).filename().string();
  return GetModuleHandleA(fileName.c_str()) != nullptr;
}

MainWindow::MainWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = MainWindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kWindowClass;
  // If creation fails, handle_ stays null, which both Handle() and the destructor allow for.
  RegisterClassA(&windowClass);
  // Created but never shown: the plug-in only needs an owner for its windows.
  handle_ =
      CreateWindowExA(0, kWindowClass, "qmhost", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
}

MainWindow::~MainWindow() {
  if (handle_) DestroyWindow(static_cast<HWND>(handle_));
  UnregisterClassA(kWindowClass, GetModuleHandleA(nullptr));
}

} // namespace qm::host
