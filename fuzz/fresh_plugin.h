// The plug-in's code linked into a fuzz program beside the stand-in host, started
// afresh for every input as a process that loads the module for the first time would
// find it, so that an input that fails, fails again on its own.
#pragma once

#include <string>

#include "fuzz_check.h"

namespace qm::fuzz {

// One input's life of the plug-in: a host reset to an empty scene (strict mode on),
// the module started and registered; at the end, the host's strict verdict, then the
// module detached and its state cleared.
class PluginRun {
public:
  PluginRun();
  ~PluginRun();
  PluginRun(const PluginRun&) = delete;
  PluginRun& operator=(const PluginRun&) = delete;

  // The user clicks the plug-in's icon.
  void ClickIcon();
  // qmAutomation with a reply buffer of exactly `replySize` bytes of its own (at least
  // one), so that a reply written past its end is caught by AddressSanitizer. Returns
  // the result; `reply` gets the text up to the terminator, which must be inside.
  // With QM_FUZZ_TRACE set, each command and its answer are printed.
  int Automate(const std::string& command, int replySize, std::string& reply);
  int Automate(const std::string& command);
};

} // namespace qm::fuzz
