// Random use of the plug-in, as a validator's monkey does: seeded sequences of user
// actions over every control, menu item and dialog, mixed with what happens in the
// host meanwhile (selection, deletion, renaming, a new scene, frames and keys), with
// the invariants checked after every step. A failing sequence is cut down to the
// shortest one that still fails, to be replayed as a regression test.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// One step. Automation commands go to the plug-in's windows as they are; host steps
// are "host VERB ARGUMENT..." and name meshes by their creation number, so that any
// subsequence of steps can be replayed on its own.
using MonkeyStep = std::string;

// The steps of one seed: the same seed gives the same steps.
std::vector<MonkeyStep> MonkeySteps(std::uint32_t seed, int count);

// Runs the steps in a fresh session and checks the invariants after each; the first
// broken invariant, with the number of the step that broke it, or nothing.
struct MonkeyFailure {
  std::size_t step;
  std::string what;
};
// How often the invariants that need the scene's objects could be checked.
struct MonkeyCounts {
  long namingChecks = 0;  // set-ups whose channel nulls were compared with the captions
  long blendsChecked = 0; // blends compared with the second evaluation
  long blendsUnknown = 0; // blends whose objects the captions could not tell apart
};
std::optional<MonkeyFailure> RunMonkey(const std::vector<MonkeyStep>& steps,
                                       MonkeyCounts* counts = nullptr);

// The shortest subsequence of `steps` (by removing chunks, then single steps) that
// still fails.
std::vector<MonkeyStep> ShrinkMonkey(std::vector<MonkeyStep> steps);

} // namespace qm::test
