/*
 * Turns one run's input into the plan every kernel works from: the weights and their total,
 * whether to divide, the tolerance radius, and the active targets in channel order with their
 * roles.
 */
#include "morph/blend_plan.h"

#include "morph/blend_weights.h"
#include "morph/delta_tolerance.h"

namespace qm::morph {

BlendPlan PlanBlend(const BlendInput& input) {
  BlendPlan plan;
  plan.original = input.original;
  plan.vertexCount = input.vertexCount;
  const ChannelWeights weights = WeightsOf(input.sliders);
  plan.originalWeight = weights[0];
  plan.total = WeightTotal(weights);
  plan.divide = plan.total != 0.0f;
  plan.deltaTolerance = input.deltaTolerance;
  plan.radius = ToleranceRadius(input.deltaTolerance);

  for (int k = kFirstTarget; k < kChannelCount; ++k) {
    if (!IsActiveWeight(weights[k])) continue;
    const tsxVec3f* vertices = input.targets[k];
    // A target with no array keeps a place as excluded rather than being dropped, so it is left
    // out of sum and divisor alike.
    const Role role = vertices == nullptr ? Role::kExcluded
                      : input.delta[k]    ? Role::kDelta
                                          : Role::kAlways;
    plan.participants[plan.participantCount++] = {vertices, weights[k], role};
  }
  return plan;
}

} // namespace qm::morph
