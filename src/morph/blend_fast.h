// The vector kernels of the blend. They compute in double precision, which gives the
// extended-precision results bit for bit except at a few recognisable places; a chunk
// of vertices that meets one of them is recomputed by the exact kernel. Why doubles
// suffice:
//   - a product of two floats is exact in double, so t w + a rounds once, fused or not;
//   - rounding to float through double and through the extended format give the same
//     float unless the double is exactly a boundary between two floats (a midpoint, or
//     the overflow threshold): for magnitudes from 2^-126 up its low 29 significand
//     bits are then 0x10000000. Below 2^-126 a conversion that must round sets the
//     processor's sticky underflow flag, and a block that set it is redone exactly;
//   - a float plus a float never rounds onto a boundary unless exact, so E += w needs
//     no check; S - E is exact in double while S and E lie below 2^28;
//   - the tolerance test decides with a margin far above the rounding errors of both
//     formats; the one float that can lie in the band between "inside" and "outside"
//     is settled exactly, once per original coordinate.
#pragma once

#include "morph/blend_plan.h"

namespace qm::morph {

// One run as the vector kernels see it: raw arrays and numbers, nothing to call.
struct FastRun {
  const BlendPlan* plan = nullptr;      // for the exact kernel's fallback
  const float* original = nullptr;      // 3 N floats
  float* animated = nullptr;            // 3 N floats
  tsxVec3f* animatedVertices = nullptr; // the same array, for the fallback
  int vertexCount = 0;
  double originalWeight = 0.0;
  double total = 0.0;
  double radius = 0.0;
  const Participant* participants = nullptr;
  int participantCount = 0;
  bool anyDelta = false;   // a target in delta mode takes part
  bool mayExclude = false; // ... or one without an array
};

// True when the run's weights and tolerance lie where the vector kernels' reasoning
// holds (always the case for slider values 0 to 100 and tolerances 0 to 1000).
bool FastBlendApplies(const BlendPlan& plan);

FastRun FastRunOf(const BlendPlan& plan, tsxVec3f* animated);

// The exact tolerance test of a target coordinate against an original one, for the few
// floats that the vector kernels' margins cannot settle.
bool BandFloatWithin(const FastRun& run, float original, float target);

// Each writes all N vertices; each must run with the x87 unit at 64-bit precision,
// as the exact kernel does the vertices the vector arithmetic cannot settle.
void BlendFastBaseline(const FastRun& run);
void BlendFastAvx2(const FastRun& run);
void BlendFastAvx512(const FastRun& run);

} // namespace qm::morph
