/*
 * Builds repeatable blend benchmark inputs: random original vertices, and targets that copy them
 * and nudge about half their vertices along x, with BlendInput pointing into the arrays owned
 * here.
 */
#include "bench_mesh.h"

#include <cstdint>

namespace qm::bench {
namespace {

// A small, fast generator: building 20 arrays of a million vertices with a heavier one
// would take longer than measuring them.
class Lcg {
public:
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(state_ >> 32);
  }
  float Uniform(float low, float high) {
    // The top 24 bits of Next() times 2^-24 give a fraction in [0, 1) that a float holds exactly,
    // so the result lies in [low, high).
    return low + (high - low) * static_cast<float>(Next() >> 8) * 0x1p-24f;
  }

private:
  std::uint64_t state_ = 20240607;
};

} // namespace

BenchMesh::BenchMesh(int vertexCount, int targetCount, bool delta)
    : original(vertexCount), animated(vertexCount), targets(targetCount) {
  Lcg rng;
  for (tsxVec3f& vertex : original)
    vertex = {rng.Uniform(-10, 10), rng.Uniform(-10, 10), rng.Uniform(-10, 10)};

  input.original = original.data();
  input.sliders[0] = 100;
  input.deltaTolerance = 10;
  input.vertexCount = vertexCount;
  for (int t = 0; t < targetCount; ++t) {
    const int k = morph::kFirstTarget + t;
    std::vector<tsxVec3f>& target = targets[t];
    // Starting from a copy leaves unmoved vertices bit-equal to the original, where delta mode
    // drops the target.
    target = original;
    for (tsxVec3f& vertex : target) {
      if (rng.Next() & 1) vertex.x += rng.Uniform(-0.5f, 0.5f);
    }
    input.targets[k] = target.data();
    input.sliders[k] = 5 * k;
    input.delta[k] = delta;
  }
}

std::vector<const tsxVec3f*> BenchMesh::Inputs() const {
  std::vector<const tsxVec3f*> inputs{original.data()};
  for (const std::vector<tsxVec3f>& target : targets)
    inputs.push_back(target.data());
  return inputs;
}

} // namespace qm::bench
