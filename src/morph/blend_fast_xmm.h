// Checks shared by the SSE2 and AVX2 kernels, written with SSE2 instructions only.
// Included by each after selecting its instruction set, like blend_fast_body.h, so
// everything here is a template or lives in an unnamed namespace.
#pragma once

namespace qm::morph {
namespace {

// The midpoint check over the kernel's own vector masks; `Self` is the kernel's lane type, whose
// Mids are its Mask.
template <class Self> struct XmmChecks {
  // Sums halfway between floats, gathered as a mask.
  static auto MidsNone() { return Self::None(); }
  template <class Mask, class Vec> static Mask MidsAdd(Mask m, Vec sum) {
    return Self::Or(m, Self::Midpoint(sum));
  }
  template <class Mask> static bool MidsAny(Mask m) { return Self::Any(m); }

  // The tolerance test's bounds of a chunk, per coordinate vector (Self::Bounds holds
  // arrays low[3] and high[3] of the kernel's vectors).
  template <class Bounds, class Vec>
  static void SetBounds(Bounds& bounds, int j, Vec low, Vec high) {
    bounds.low[j] = low;
    bounds.high[j] = high;
  }
  // The lanes of a chunk (3 kLanes coordinates at `floats`, already widened into `t`)
  // that lie within their bounds, as bits in memory order.
  template <class Bounds, class Vec>
  static unsigned InsideBits(const float*, const Vec (&t)[3], const Bounds& bounds) {
    unsigned inside = 0;
    for (int j = 0; j < 3; ++j)
      inside |= Self::Bits(Self::Within(t[j], bounds.low[j], bounds.high[j])) << (j * Self::kLanes);
    return inside;
  }

  // The bits at vertex starts (0, 3, 6, ...) gathered into bits 0, 1, 2, ...
  static unsigned VertexBits(unsigned starts) {
    unsigned bits = 0;
    for (int v = 0; v < Self::kLanes; ++v)
      bits |= (starts >> (2 * v)) & (1u << v);
    return bits;
  }
};

} // namespace
} // namespace qm::morph
