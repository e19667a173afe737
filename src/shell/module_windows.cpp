// The module's life on Windows: DllMain turns the system's notifications into the
// module notifications (docs/shell.md).
//
// DllMain runs under the loader lock, so nothing here loads a library, creates a
// window or waits for a thread: the start-up only creates the host record and fills
// it in (memory and plain fields); tsxapi.dll is first loaded by tsxGetData, and the
// first window by tsxOnLeftClick, both outside the loader lock.
#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "shell/plugin_host.h"
#include "widgets/win32/win32_backend.h"

namespace {

// The plug-in's windows are native ones, unless QM_WIDGET_BACKEND=headless asks for
// the headless backend (scripts and tests that compare runs with the Linux build).
bool WantsNativeWindows() {
  const char* backend = std::getenv("QM_WIDGET_BACKEND");
  return !backend || std::strcmp(backend, "headless") != 0;
}

// Each notification runs in its own guard: no C++ exception may cross into the
// system's loader. An error in a notification has been shown by then.
bool Notified(std::int32_t code) {
  try {
    qm::PluginModuleNotify(code);
    return true;
  } catch (...) {
    return false;
  }
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  switch (reason) {
  case DLL_PROCESS_ATTACH:
    try {
      qm::ModuleStartup();
      if (WantsNativeWindows()) qm::widgets::win32::InstallNativeWindows();
      return TRUE;
    } catch (...) {
      // The system then fails the load (ERROR_DLL_INIT_FAILED), which is how a
      // module tells its host that it could not start.
      return FALSE;
    }
  case DLL_THREAD_ATTACH: Notified(qm::kNotifyThreadAttach); break;
  case DLL_THREAD_DETACH: Notified(qm::kNotifyThreadDetach); break;
  case DLL_PROCESS_DETACH:
    // `reserved` set: the process is ending. Its other threads are gone and the
    // libraries it used may be detached already, so nothing of theirs is called;
    // the system reclaims the memory. Otherwise the host unloads the module
    // (FreeLibrary) and the full process-detach notification runs.
    if (reserved == nullptr) Notified(qm::kNotifyProcessDetach);
    break;
  }
  return TRUE;
}
