#include "morph/exact_sum_tries.h"

namespace qm::morph {

bool ExactSumTries::Due() {
  if (failedShare_ < kMostFailed) return true;
  if (++skipped_ < kProbeEvery) return false;
  skipped_ = 0;
  return true;
}

void ExactSumTries::Record(bool held) {
  if (!held) {
    failedShare_ = failedShare_ * 0.9375f + 0.0625f;
  } else if (failedShare_ < kMostFailed) {
    failedShare_ *= 0.9375f;
  } else {
    failedShare_ = kMostFailed * 0.9f; // a probe held: try again from the next block
  }
}

} // namespace qm::morph
