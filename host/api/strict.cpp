/*
 * Keeps each strict-mode breach as a text line, echoes it to standard error, and when the watch is
 * destroyed with any breach kept, ends the process with kStrictExitStatus.
 */
#include "api/strict.h"

#include <cstdio>
#include <cstdlib>

namespace qm::standin {

void StrictWatch::Report(const CallRecord& record, const std::string& caller) {
  // The library is pinned on the first breach only, so later reports skip the loader call.
  if (failures_.empty()) KeepHostLibraryLoaded();
  std::string text = record.Text() + " called from " + caller;
  std::fprintf(stderr, "strict host: %s\n", text.c_str());
  failures_.push_back(std::move(text));
}

StrictWatch::~StrictWatch() {
  if (failures_.empty()) return;
  std::fprintf(stderr, "strict host: %zu hard failure(s) of the plug-in; exit status %d\n",
               failures_.size(), kStrictExitStatus);
  // Flushed by hand because std::_Exit need not flush open streams.
  std::fflush(stderr);
  std::_Exit(kStrictExitStatus);
}

} // namespace qm::standin
