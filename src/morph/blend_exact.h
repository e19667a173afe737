// The reference evaluation of the blend: x87 extended precision, one vertex at a time,
// rounded to float wherever a value is stored. Every other kernel must match it bit for
// bit and falls back to it for the vertices it cannot settle itself.
#pragma once

#include "morph/blend_plan.h"

namespace qm::morph {

// Writes vertices [begin, end) of `animated`. Must run with the x87 unit at 64-bit
// precision and round-to-nearest.
void BlendRangeExact(const BlendPlan& plan, tsxVec3f* animated, int begin, int end);

} // namespace qm::morph
