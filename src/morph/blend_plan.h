// What one run of the blend settles before its vertex loop: the weights, their total,
// the tolerance radius and the targets that take part with their roles. Every kernel
// works from the same plan, so they cannot disagree about who takes part.
#pragma once

#include <array>
#include <cstdint>

#include "morph/blend_kernel.h"
#include "morph/extended_float.h"

namespace qm::morph {

// How a target that takes part in this run is treated at each vertex.
enum class Role : std::uint8_t {
  kAlways,   // adds to every vertex
  kDelta,    // adds where it moves the vertex, excluded where it doesn't
  kExcluded, // has no array: excluded everywhere
};

struct Participant {
  const tsxVec3f* vertices;
  float weight;
  Role role;
};

struct BlendPlan {
  const tsxVec3f* original = nullptr;
  int vertexCount = 0;
  float originalWeight = 0.0f; // w(0)
  float total = 0.0f;          // S
  bool divide = false;         // S != 0
  float deltaTolerance = 0.0f;
  Extended radius = 0.0L; // 0.001 x tolerance, in extended precision
  std::array<Participant, kChannelCount> participants{};
  int participantCount = 0;
};

// Must run with the x87 unit at 64-bit precision (the radius is computed here).
BlendPlan PlanBlend(const BlendInput& input);

} // namespace qm::morph
