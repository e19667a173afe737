#include "morph/blend_fast.h"

#include "morph/delta_tolerance.h"

#include <cmath>

namespace qm::morph {

bool FastBlendApplies(const BlendPlan& plan) {
  // Weights from 1 to 2^27 keep every product a multiple of 2^-23 times a coordinate,
  // and S and every excluded weight E below 2^28 keep S - E exact in double.
  constexpr double kLargestWeight = 0x1p27;
  if (!(plan.total >= 1.0f && plan.total < 0x1p28f)) return false;
  if (!(plan.originalWeight >= 1.0f && plan.originalWeight < kLargestWeight)) return false;
  double excludable = 0.0;
  for (int p = 0; p < plan.participantCount; ++p) {
    excludable += plan.participants[p].weight; // each at least 1
  }
  if (!(excludable < kLargestWeight)) return false;
  // The tolerance's margins are reasoned for a finite radius of model size.
  const double radius = static_cast<double>(plan.radius);
  return std::isfinite(radius) && radius >= 0.0 && radius <= 0x1p20;
}

bool BandFloatWithin(const FastRun& run, float original, float target) {
  return WithinRadius(original, target, run.plan->radius);
}

FastRun FastRunOf(const BlendPlan& plan, tsxVec3f* animated) {
  FastRun run;
  run.plan = &plan;
  run.original = &plan.original[0].x;
  run.animated = &animated[0].x;
  run.animatedVertices = animated;
  run.vertexCount = plan.vertexCount;
  run.originalWeight = plan.originalWeight;
  run.total = plan.total;
  run.radius = static_cast<double>(plan.radius);
  run.participants = plan.participants.data();
  run.participantCount = plan.participantCount;
  for (int p = 0; p < plan.participantCount; ++p) {
    if (plan.participants[p].role == Role::kDelta) run.anyDelta = true;
    if (plan.participants[p].role != Role::kAlways) run.mayExclude = true;
  }
  return run;
}

} // namespace qm::morph
