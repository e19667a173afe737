#include "morph/blend_exact.h"

#include "morph/delta_tolerance.h"

// This file is compiled without GCC's vectorizers (see CMakeLists.txt): packing the
// three coordinates into vector registers gains nothing over x87 arithmetic, measurably
// slows the loop, and a vectorized mix of float and wider types is where GCC 12 has
// been seen to drop a store's rounding to float.

namespace qm::morph {

void BlendRangeExact(const BlendPlan& plan, tsxVec3f* animated, int begin, int end) {
  const tsxVec3f* const original = plan.original;
  const float originalWeight = plan.originalWeight;
  const Extended radius = plan.radius;
  const int participantCount = plan.participantCount;

  for (int i = begin; i < end; ++i) {
    const tsxVec3f o = original[i];
    float x = StoreFloat(static_cast<Extended>(o.x) * originalWeight);
    float y = StoreFloat(static_cast<Extended>(o.y) * originalWeight);
    float z = StoreFloat(static_cast<Extended>(o.z) * originalWeight);
    float excluded = 0.0f;

    for (int p = 0; p < participantCount; ++p) {
      const Participant& target = plan.participants[p];
      const Extended w = target.weight;
      if (target.role == Role::kExcluded) {
        excluded = StoreFloat(excluded + w);
        continue;
      }
      const tsxVec3f t = target.vertices[i];
      if (target.role == Role::kDelta && WithinRadius(o.x, t.x, radius) &&
          WithinRadius(o.y, t.y, radius) && WithinRadius(o.z, t.z, radius)) {
        excluded = StoreFloat(excluded + w);
        continue;
      }
      x = StoreFloat(t.x * w + x);
      y = StoreFloat(t.y * w + y);
      z = StoreFloat(t.z * w + z);
    }

    if (plan.divide) {
      const Extended divisor = static_cast<Extended>(plan.total) - excluded;
      x = StoreFloat(x / divisor);
      y = StoreFloat(y / divisor);
      z = StoreFloat(z / divisor);
    }
    animated[i] = {x, y, z};
  }
}

} // namespace qm::morph
