// Seeded random use of every window with the host changing the scene meanwhile.
// QM_MONKEY_STEPS (steps a seed), QM_MONKEY_SEEDS (seeds a test) and
// QM_MONKEY_FIRST_SEED make longer runs by hand; see docs/reliability.md.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "monkey.h"

namespace qm {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

// One test per seed, so that the seeds run side by side; QM_MONKEY_FIRST_SEED moves
// them all.
class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, SeededRandomUseKeepsEveryInvariant) {
  const int steps = FromEnvironment("QM_MONKEY_STEPS", 10000);
  const int firstSeed = FromEnvironment("QM_MONKEY_FIRST_SEED", 1) + GetParam();
  const int seeds = FromEnvironment("QM_MONKEY_SEEDS", 1);
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    const auto sequence = test::MonkeySteps(static_cast<std::uint32_t>(seed), steps);
    test::MonkeyCounts counts;
    const auto failure = test::RunMonkey(sequence, &counts);
    std::cout << "seed " << seed << ": " << steps << " steps, " << counts.blendsChecked
              << " blends compared bit for bit (" << counts.blendsUnknown
              << " with objects the captions do not tell apart), " << counts.namingChecks
              << " set-ups' channel nulls compared with the captions\n";
    if (!failure) continue;
    std::string replay;
    const auto prefix = std::vector<test::MonkeyStep>(
        sequence.begin(), sequence.begin() + static_cast<long>(failure->step) + 1);
    for (const auto& step : test::ShrinkMonkey(prefix))
      replay += "  " + step + "\n";
    ADD_FAILURE() << "seed " << seed << ", step " << failure->step << ": " << failure->what
                  << "\nshortest sequence that still fails:\n"
                  << replay;
  }
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, Monkey, ::testing::Values(0, 1, 2));

} // namespace
} // namespace qm
