// A plug-in module loaded from a path, as the host loads one: its four entry
// points looked up by name, unloaded when the wrapper goes.
#pragma once

#include "platform/exception.h"
#include "shell/tsx_types.h"

#include <string>

namespace qm::host {

// The module cannot be loaded or lacks an entry point; the message says which.
QM_DECLARE_EXCEPTION(EModuleError, Exception);
// Windows: the plug-in raised a structured exception towards the host; the message
// names its code and, for the plug-in's documented code, the error it carries.
QM_DECLARE_EXCEPTION(EPluginRaised, Exception);

class PluginModule {
public:
  // Loads the module (Linux: dlopen with RTLD_NOW | RTLD_LOCAL; Windows: LoadLibrary)
  // and looks up tsxGetData, tsxOnLeftClick, tsxOnRightClick and tsxDeactivate;
  // throws EModuleError.
  explicit PluginModule(const std::string& path);
  ~PluginModule(); // dlclose or FreeLibrary: the module's shut-down runs here
  PluginModule(const PluginModule&) = delete;
  PluginModule& operator=(const PluginModule&) = delete;

  // The entry points. Whatever the plug-in raises passes through to the caller: on
  // Linux its C++ exception; on Windows the structured exception that a plug-in
  // raises towards its host arrives as EPluginRaised. Windows: the host's pending
  // window messages are dispatched after every call, as a host's message loop would.
  int GetData(void* block, int hostParam);
  int LeftClick();
  void RightClick();
  void Deactivate();
  // qmAutomation, which a plug-in may lack: the answer, with the reply in `reply`.
  bool HasAutomation() const { return automation_ != nullptr; }
  int Automation(const std::string& command, std::string& reply);

private:
  using GetDataEntry = int(TSXAPI*)(void*, int);
  using LeftClickEntry = int(TSXAPI*)();
  using VoidEntry = void(TSXAPI*)();
  using AutomationEntry = int(TSXAPI*)(const char*, char*, int);

  void* library_ = nullptr;
  GetDataEntry getData_ = nullptr;
  LeftClickEntry leftClick_ = nullptr;
  VoidEntry rightClick_ = nullptr;
  VoidEntry deactivate_ = nullptr;
  AutomationEntry automation_ = nullptr;
};

} // namespace qm::host
