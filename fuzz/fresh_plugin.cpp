#include "fresh_plugin.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine_state.h"
#include "shell/automation_export.h"
#include "shell/entry_points.h"
#include "shell/plugin_host.h"
#include "ui/substitute_dialog.h"

namespace qm::fuzz {

PluginRun::PluginRun() {
  Host().Reset();
  ModuleStartup();
  std::array<unsigned char, 100> block{};
  if (tsxGetData(block.data(), 0) != 0) Fail("the plug-in refused the stand-in host");
}

PluginRun::~PluginRun() {
  CheckStrictHost("after the input");
  if (PluginHost) PluginModuleNotify(kNotifyProcessDetach);
  // What a module loaded for the first time starts with; detaching leaves the
  // plug-in's own variables as they were, as the module is then unloaded.
  test::ResetEngineState();
  substitutechannel = 0;
  Host().Reset();
}

void PluginRun::ClickIcon() { tsxOnLeftClick(); }

int PluginRun::Automate(const std::string& command, int replySize, std::string& reply) {
  const auto size = static_cast<std::size_t>(replySize < 1 ? 1 : replySize);
  const auto buffer = std::make_unique<char[]>(size);
  std::memset(buffer.get(), 'x', size);
  const int result = qmAutomation(command.c_str(), buffer.get(), static_cast<int>(size));
  if (std::memchr(buffer.get(), '\0', size) == nullptr)
    Fail("the reply to \"" + command.substr(0, 60) + "\" has no terminator");
  reply = buffer.get();
  // QM_FUZZ_TRACE=1 shows what an input did, to read a failing one by.
  static const bool trace = std::getenv("QM_FUZZ_TRACE") != nullptr;
  if (trace) std::printf("> %s\n< %d %s\n", command.c_str(), result, reply.c_str());
  return result;
}

int PluginRun::Automate(const std::string& command) {
  std::string reply;
  return Automate(command, 4096, reply);
}

} // namespace qm::fuzz
