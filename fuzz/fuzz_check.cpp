#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qm::fuzz {

standin::Control& Host() {
  static standin::Control* const control = qmStandinControl();
  return *control;
}

void Fail(const std::string& what) {
  std::printf("fuzz check failed: %s\n", what.c_str());
  // Flushed before abort(), which would otherwise lose the buffered message.
  std::fflush(stdout);
  std::abort();
}

void CheckStrictHost(const char* where) {
  const std::vector<std::string> failures = Host().StrictFailures();
  if (failures.empty()) return;
  std::string text = std::string("strict host, ") + where + ":";
  for (const std::string& failure : failures)
    text += "\n  " + failure;
  Fail(text);
}

} // namespace qm::fuzz
