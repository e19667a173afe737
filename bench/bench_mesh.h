// The meshes the blend benchmarks measure: an original of random coordinates and
// targets that move a share of its vertices, as a target that moves one region does.
#pragma once

#include <vector>

#include "morph/blend_kernel.h"

namespace qm::bench {

struct BenchMesh {
  std::vector<tsxVec3f> original, animated;
  std::vector<std::vector<tsxVec3f>> targets;
  morph::BlendInput input;

  // `targetCount` targets at weights 5 k (k = 1, 2, ...), the original at 100. Each
  // target moves about half of the vertices along x; `delta` puts every target in delta
  // mode, so each is dropped at the vertices it leaves in place.
  BenchMesh(int vertexCount, int targetCount, bool delta);

  // The input arrays: the original and every target.
  std::vector<const tsxVec3f*> Inputs() const;
};

} // namespace qm::bench
