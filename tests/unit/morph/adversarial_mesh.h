// Meshes built to trip a vector blend kernel that is not exactly the extended-precision
// one: target coordinates on and beside the tolerance bounds, huge, tiny, subnormal,
// NaN and infinite coordinates, and vertices whose first target addition lands exactly
// on a point halfway between two floats.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "morph/blend_kernel.h"

namespace qm::morph::test {

class AdversarialMesh {
public:
  // A random set-up (sliders, delta modes, tolerance, captured targets) over `count`
  // vertices; the same seed gives the same mesh.
  AdversarialMesh(std::uint64_t seed, int count);

  const BlendInput& Input() const { return input_; }
  // Picks new sliders and delta modes over the same arrays and tolerance.
  void Reweigh();
  // Vertex-target evaluations of one blend: vertices times targets taking part.
  long Evaluations() const;
  // Vertices whose first target addition is exactly halfway between two floats.
  int Midpoints() const { return midpoints_; }

private:
  std::uint64_t Next();
  void PickWeights();
  int Pick(int low, int high);
  float Coordinate();
  float TinyCoordinate();
  float NearTolerance(float a);
  bool PlaceMidpoint(int vertex, int target);

  std::uint64_t state_;
  BlendInput input_;
  std::vector<tsxVec3f> original_;
  std::array<std::vector<tsxVec3f>, 20> targets_;
  int midpoints_ = 0;
};

// A coordinate pair (o, t) for which t w + fl(o w0) lies a hair above halfway between
// two floats, so little that double precision rounds it onto the midpoint and a kernel
// that rounds through double then to float gets another float than extended precision.
// Slider weights (a whole number plus 0.00001) have too few significant bits for such
// sums, so this takes weights of any 24 bits; false when `seed` finds none for `w`.
bool FindDoubleRoundingTrap(float w0, float w, std::uint64_t seed, float& o, float& t);

} // namespace qm::morph::test
