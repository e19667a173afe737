// Strict mode: what a trusted plug-in validator treats as a hard failure of the
// plug-in rather than an error the host can shrug off. A null, unknown or deleted
// handle where an object is needed, or a key on an object without a script, is
// counted, reported on standard error with the call and the code that made it, and
// makes the process end with kStrictExitStatus, so that any test or qmhost run in
// which the plug-in misbehaved fails even when its own checks passed.
//
// On from the start and after every Reset; the host's own tests of how it answers
// bad handles turn it off.
#pragma once

#include "api/standin_control.h"

#include <string>
#include <vector>

namespace qm::standin {

inline constexpr int kStrictExitStatus = 70;

class StrictWatch {
public:
  ~StrictWatch();

  bool on = true;

  // Counts a breach by the call `record` made from `caller`.
  void Report(const CallRecord& record, const std::string& caller);
  const std::vector<std::string>& Failures() const { return failures_; }
  // Forgets the breaches counted so far (for the tests of this mode).
  void Clear() { failures_.clear(); }

private:
  std::vector<std::string> failures_;
};

// The first code outside this library on the call stack, as "module+0xoffset
// (symbol)"; "unknown caller" when the stack cannot be read.
std::string CallerOutsideHost();

// Keeps this library loaded until the process ends, so that the breaches it counted
// are acted on at exit even when the host unloads it first.
void KeepHostLibraryLoaded();

} // namespace qm::standin
