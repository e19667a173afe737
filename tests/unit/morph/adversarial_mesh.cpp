#include "adversarial_mesh.h"

#include <bit>
#include <cmath>
#include <limits>

#include "morph/blend_weights.h"
#include "morph/delta_tolerance.h"

namespace qm::morph::test {
namespace {

// The inverse of an odd number modulo 2^64 (Newton's iteration doubles the correct bits).
std::uint64_t InverseOfOdd(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int i = 0; i < 6; ++i)
    inverse *= 2 - odd * inverse;
  return inverse;
}

// v = significand * 2^exponent with a 24-bit integer significand.
void Split(float v, std::uint64_t& significand, int& exponent) {
  int e = 0;
  const double m = std::frexp(static_cast<double>(v), &e);
  significand = static_cast<std::uint64_t>(std::ldexp(m, 24));
  exponent = e - 24;
}

} // namespace

AdversarialMesh::AdversarialMesh(std::uint64_t seed, int count) : state_(seed) {
  static constexpr float kTolerances[] = {0, 10, 125, 1000};
  input_.vertexCount = count;
  input_.deltaTolerance =
      Pick(0, 4) == 4 ? static_cast<float>(Pick(0, 1000)) : kTolerances[Pick(0, 3)];
  PickWeights();

  const Extended radius = ToleranceRadius(input_.deltaTolerance);
  original_.resize(count);
  // One vertex in 64 lies so near 0 in the original and the targets that its sums and
  // quotients round below 2^-126, where floats are subnormal.
  std::vector<bool> tiny(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    tiny[i] = Pick(0, 63) == 0;
    original_[i] = tiny[i] ? tsxVec3f{TinyCoordinate(), TinyCoordinate(), TinyCoordinate()}
                           : tsxVec3f{Coordinate(), Coordinate(), Coordinate()};
  }
  input_.original = original_.data();

  for (int k = kFirstTarget; k < kChannelCount; ++k) {
    if (Pick(0, 7) == 0) continue; // not captured
    targets_[k].resize(count);
    for (int i = 0; i < count; ++i) {
      const tsxVec3f& o = original_[i];
      tsxVec3f& t = targets_[k][i];
      if (tiny[i] && Pick(0, 1) == 0) {
        t = {TinyCoordinate(), TinyCoordinate(), TinyCoordinate()};
        continue;
      }
      switch (Pick(0, 9)) {
      case 0:
      case 1:
      case 2:
      case 3: t = o; break; // unmoved
      case 4:
      case 5:
      case 6: t = {NearTolerance(o.x), NearTolerance(o.y), NearTolerance(o.z)}; break;
      case 7: t = {o.x, o.y + static_cast<float>(radius) * 3, o.z}; break;
      default: t = {Coordinate(), Coordinate(), Coordinate()}; break;
      }
    }
    input_.targets[k] = targets_[k].data();
  }

  // Midpoints go on the first target that adds to the sum: its addition is the first
  // rounding after the original's exact product.
  const ChannelWeights weights = WeightsOf(input_.sliders);
  for (int k = kFirstTarget; k < kChannelCount; ++k) {
    if (!IsActiveWeight(weights[k]) || input_.targets[k] == nullptr) continue;
    for (int i = 0; i < count; ++i) {
      if (Pick(0, 15) == 0) PlaceMidpoint(i, k);
    }
    break;
  }
}

void AdversarialMesh::PickWeights() {
  input_.sliders[0] = Pick(0, 3) == 0 ? 100 : Pick(1, 100);
  for (int k = kFirstTarget; k < kChannelCount; ++k) {
    const int style = Pick(0, 5);
    input_.sliders[k] = style < 2 ? 0 : style == 2 ? 100 : Pick(0, 100);
    input_.delta[k] = Pick(0, 1) == 1;
  }
}

void AdversarialMesh::Reweigh() { PickWeights(); }

long AdversarialMesh::Evaluations() const {
  long targets = 0;
  for (int k = kFirstTarget; k < kChannelCount; ++k) {
    if (input_.sliders[k] >= 1 && input_.targets[k] != nullptr) ++targets;
  }
  return targets * input_.vertexCount;
}

std::uint64_t AdversarialMesh::Next() { // splitmix64
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int AdversarialMesh::Pick(int low, int high) {
  return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
}

// Mostly ordinary coordinates; one in a few hundred is huge, tiny, subnormal, NaN,
// infinite or the tolerance radius itself, enough to reach every chunk's fallback without making
// every chunk fall back.
float AdversarialMesh::Coordinate() {
  const float sign = Pick(0, 1) == 0 ? 1.0f : -1.0f;
  const double unit = static_cast<double>(Next() >> 11) * 0x1p-53; // [0, 1)
  switch (Pick(0, 1023)) {
  case 0: return sign * std::numeric_limits<float>::max() * static_cast<float>(unit);
  case 1: return sign * static_cast<float>(std::ldexp(1.0 + unit, Pick(100, 127)));
  case 2: return sign * static_cast<float>(std::ldexp(1.0 + unit, Pick(-149, -60)));
  case 3:
    return std::bit_cast<float>(static_cast<std::uint32_t>(Next() % 0x00800000u)); // subnormal
  case 4: return std::numeric_limits<float>::quiet_NaN();
  case 5: return sign * std::numeric_limits<float>::infinity();
  case 6: return sign * static_cast<float>(std::ldexp(1.0 + unit, Pick(10, 40)));
  case 7:
    // The radius as a float: the original's bound on that side lies a hair from 0,
    // where floats lie closer together than any margin.
    return sign * static_cast<float>(ToleranceRadius(input_.deltaTolerance));
  default: break;
  }
  switch (Pick(0, 7)) {
  case 0: return 0.0f;
  case 1:
  case 2: return static_cast<float>(Pick(-64, 64)) / 8.0f;
  default: return sign * static_cast<float>(unit * 20.0);
  }
}

// A coordinate of subnormal size or a little above, or 0.
float AdversarialMesh::TinyCoordinate() {
  const float sign = Pick(0, 1) == 0 ? 1.0f : -1.0f;
  const double unit = static_cast<double>(Next() >> 11) * 0x1p-53; // [0, 1)
  return Pick(0, 7) == 0 ? 0.0f
                         : sign * static_cast<float>(std::ldexp(1.0 + unit, Pick(-149, -110)));
}

// The float nearest a tolerance bound of `a` (which in extended precision may sit on
// the bound or a hair either side), one float step beside it, or `a` itself.
float AdversarialMesh::NearTolerance(float a) {
  const Extended radius = ToleranceRadius(input_.deltaTolerance);
  const int choice = Pick(0, 6);
  if (choice == 6) return a;
  float b = static_cast<float>(choice % 2 == 0 ? a + radius : a - radius);
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (choice == 2 || choice == 3) b = std::nextafter(b, kInfinity);
  if (choice == 4 || choice == 5) b = std::nextafter(b, -kInfinity);
  return b;
}

// Puts on one coordinate of `vertex` an original o and a target coordinate t with
// t w(k) + fl(o w(0)) exactly halfway between two floats: t is a power of two that
// makes t w an odd multiple of half a's last place, and the sum must stay in a's binade.
bool AdversarialMesh::PlaceMidpoint(int vertex, int target) {
  const ChannelWeights weights = WeightsOf(input_.sliders);
  std::uint64_t w = 0;
  int we = 0;
  Split(weights[target], w, we);
  const int zeros = std::countr_zero(w);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const float o = static_cast<float>(std::ldexp(1.0 + Pick(0, 1 << 16) * 0x1p-20, Pick(-4, 12)));
    const float a = static_cast<float>(static_cast<double>(o) * weights[0]);
    std::uint64_t aSignificand = 0;
    int ae = 0;
    Split(a, aSignificand, ae);
    if (aSignificand + ((w >> zeros) >> 1) >= (1u << 24)) continue;
    const float t = static_cast<float>(std::ldexp(1.0, ae - zeros - 1 - we));
    const float sign = Pick(0, 1) == 0 ? 1.0f : -1.0f;
    const int c = Pick(0, 2);
    tsxVec3f& ov = original_[vertex];
    tsxVec3f& tv = targets_[target][vertex];
    (c == 0 ? ov.x : c == 1 ? ov.y : ov.z) = sign * o;
    (c == 0 ? tv.x : c == 1 ? tv.y : tv.z) = sign * t;
    ++midpoints_;
    return true;
  }
  return false;
}

bool FindDoubleRoundingTrap(float w0, float w, std::uint64_t seed, float& o, float& t) {
  std::uint64_t wSignificand = 0;
  int we = 0;
  Split(w, wSignificand, we);
  const int zeros = std::countr_zero(wSignificand);
  const std::uint64_t inverse = InverseOfOdd(wSignificand >> zeros);
  // With a's last place 2^s in units of t's and w's last places, the product
  // P = T W of the integer significands must leave P mod 2^s just above 2^(s-1): by
  // less than 2^(s-30), below double precision's last place of the sum.
  for (int s = 31; s <= 40; ++s) {
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    const std::uint64_t modulus = (std::uint64_t{1} << (s - zeros)) - 1;
    for (std::uint64_t j = 1; (j << zeros) <= (std::uint64_t{1} << (s - 30)); ++j) {
      const std::uint64_t significand = (((half + (j << zeros)) >> zeros) * inverse) & modulus;
      if (significand == 0 || significand >= (1u << 24)) continue;
      // o: any float whose product with w0 rounds to an a low enough in its binade.
      const double aimed = std::ldexp(1.0 + static_cast<double>(seed % 1024) / 8192, 8);
      o = static_cast<float>(aimed / w0);
      const float a = static_cast<float>(static_cast<double>(o) * w0);
      std::uint64_t aSignificand = 0;
      int ae = 0;
      Split(a, aSignificand, ae);
      if (aSignificand >= (3u << 22)) return false;
      t = static_cast<float>(std::ldexp(static_cast<double>(significand), ae - s - we));
      const double viaDouble = std::fma(static_cast<double>(t), w, a);
      const Extended viaExtended = static_cast<Extended>(t) * w + a;
      if (static_cast<float>(viaDouble) != static_cast<float>(viaExtended)) return true;
    }
  }
  return false;
}

} // namespace qm::morph::test
