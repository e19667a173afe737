// The policy that decides which blocks the vector kernels try on the premise that
// their sums are exact: what it tries and what failed tries cost, over patterns of
// blocks whose sums hold or round.
#include <functional>

#include <gtest/gtest.h>

#include "morph/exact_sum_tries.h"

namespace qm::morph {
namespace {

struct Outcome {
  int tried = 0;
  int failed = 0;     // tries whose block had a rounding sum: wasted work
  int heldTried = 0;  // exact blocks that were tried: saved work
  int heldBlocks = 0; // exact blocks in all
};

Outcome Simulate(int blocks, const std::function<bool(int)>& holds) {
  ExactSumTries tries;
  Outcome outcome;
  for (int b = 0; b < blocks; ++b) {
    const bool held = holds(b);
    outcome.heldBlocks += held;
    if (!tries.Due()) continue;
    ++outcome.tried;
    outcome.failed += !held;
    outcome.heldTried += held;
    tries.Record(held);
  }
  return outcome;
}

TEST(ExactSumTriesTest, EveryExactBlockIsTriedWhileAllHold) {
  const Outcome outcome = Simulate(10000, [](int) { return true; });
  EXPECT_EQ(outcome.tried, 10000);
}

TEST(ExactSumTriesTest, RoundingSumsCostOneBlockIn64) {
  const Outcome outcome = Simulate(6400, [](int) { return false; });
  // The first two blocks (one failure is not yet one in ten), then every 64th.
  EXPECT_EQ(outcome.tried, 2 + (6400 - 2) / ExactSumTries::kProbeEvery);
  EXPECT_EQ(outcome.failed, outcome.tried);
}

// Patterns of mostly rounding blocks: the failed tries stay a small share of the
// blocks, so the kernel is never much slower than one that checks every sum.
TEST(ExactSumTriesTest, MixedPatternsWasteLittle) {
  const struct {
    const char* name;
    std::function<bool(int)> holds;
  } cases[] = {
      {"alternating", [](int b) { return b % 2 == 1; }},
      {"one in four holds", [](int b) { return b % 4 == 0; }},
      {"three in four hold", [](int b) { return b % 4 != 0; }},
      {"pseudo-random half", [](int b) { return ((b * 2654435761u) >> 16) % 2 == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Simulate(64000, c.holds);
    EXPECT_LE(outcome.failed, 64000 / 32);
  }
}

TEST(ExactSumTriesTest, FewRoundingBlocksKeepTheTriesGoing) {
  // One block in twenty rounds: trying every block still saves more than it costs.
  const Outcome outcome = Simulate(20000, [](int b) { return b % 20 != 7; });
  EXPECT_EQ(outcome.tried, 20000);
}

TEST(ExactSumTriesTest, ExactStretchAfterARoundingOneIsFoundAgain) {
  // 1,000 rounding blocks, then 10,000 exact ones: all but at most 64 of those tried.
  const Outcome outcome = Simulate(11000, [](int b) { return b >= 1000; });
  EXPECT_GE(outcome.heldTried, 10000 - ExactSumTries::kProbeEvery);
}

} // namespace
} // namespace qm::morph
