// What the host program does differently per operating system around a session.
#pragma once

#include "shell/tsx_types.h"

#include <string>

namespace qm::host {

// Windows: standard output and error in binary mode, so that a run prints the same
// bytes as on Linux (no carriage return added before each line feed); this also
// covers what the plug-in writes, as both use the system's C runtime. Linux:
// nothing to do.
void UseBinaryStandardStreams();

// Windows: loads the x87 control word that Windows gives every new thread, 0x027F
// (53-bit precision), which Wine and the MinGW start-up code do not: the plug-in
// must then set its own (0x133F) for its blend to come out as on Linux. Linux:
// nothing to do.
void UseSystemFpuControlWord();

// Whether the library is in the process: `library` as it was loaded, by path
// ("./Qm.tsx") or by bare name ("tsxapi.dll"). Linux asks the loader for that very
// path or name; Windows for a module of that file name.
bool LibraryInProcess(const std::string& library);

// The host's main window, which it lends the plug-in as the owner of its tool
// windows. Windows: a real top-level window, never shown, destroyed with this
// object (when none can be made, a line on standard error says so). Linux: none
// (Handle() is null); the stand-in answers its own value.
class MainWindow {
public:
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  tsxHWND Handle() const { return handle_; }

private:
  tsxHWND handle_ = nullptr;
};

} // namespace qm::host
