// The vector kernel's loop, written once over a lane type `V` (SSE2, AVX2 or AVX-512
// doubles). Each kernel's file includes this after selecting its instruction set, so
// everything here is a template in an unnamed namespace: each file gets its own copy,
// and no code compiled for a wider instruction set can leak into another file's.
//
// Vertices go in chunks of V::kLanes: their 3 V::kLanes coordinates fill three
// vectors, lane by lane in memory order, so x, y and z need no shuffling. The delta
// test, which needs all three coordinates of a vertex, works on the chunk's lane bits.
#pragma once

namespace qm::morph {
namespace {

// Lanes holding the x coordinate of each vertex of a chunk: bits 0, 3, 6, ...
template <int kVertices> constexpr unsigned VertexStarts() {
  unsigned bits = 0;
  for (int v = 0; v < kVertices; ++v)
    bits |= 1u << (3 * v);
  return bits;
}

template <class V> void BlendFastChunks(const FastRun& run) {
  using Vec = typename V::Vec;
  using Mask = typename V::Mask;
  constexpr int kLanes = V::kLanes;
  constexpr unsigned kStarts = VertexStarts<kLanes>();

  const int count = run.vertexCount;
  const int chunked = count - count % kLanes;
  const Vec w0 = V::Broadcast(run.originalWeight);
  const Vec total = V::Broadcast(run.total);
  const Vec radius = V::Broadcast(run.radius);
  const Vec marginScale = V::Broadcast(0x1p-50);
  const Vec tinyInput = V::Broadcast(0x1p-60);
  const Vec tinyResult = V::Broadcast(0x1p-126);
  const Vec zero = V::Zero();

  for (int first = 0; first < chunked; first += kLanes) {
    const long base = 3L * first;
    Mask bad = V::None();
    bool ambiguous = false;
    Vec o[3], a[3], e[3];
    Vec lo[3] = {zero, zero, zero}, hi[3] = {zero, zero, zero};
    for (int j = 0; j < 3; ++j) {
      o[j] = V::Load(run.original + base + j * kLanes);
      bad = V::Or(bad, V::TinyNonzero(o[j], tinyInput));
      a[j] = V::RoundToFloat(V::Mul(o[j], w0)); // exact product: one rounding
      e[j] = zero;
    }
    if (run.anyDelta) {
      // The margin, 2^-50 of the magnitudes involved, dwarfs the rounding of the
      // difference (2^-53) and of the extended a +- r (2^-64).
      for (int j = 0; j < 3; ++j) {
        const Vec margin = V::Mul(V::Add(V::Abs(o[j]), radius), marginScale);
        lo[j] = V::Max(V::Sub(radius, margin), zero);
        hi[j] = V::Add(radius, margin);
      }
    }

    for (int p = 0; p < run.participantCount; ++p) {
      const Participant& target = run.participants[p];
      const Vec w = V::Broadcast(target.weight);
      if (target.role == Role::kExcluded) {
        for (int j = 0; j < 3; ++j)
          e[j] = V::RoundToFloat(V::Add(e[j], w));
        continue;
      }
      const float* const t = &target.vertices[0].x + base;
      Vec tv[3];
      for (int j = 0; j < 3; ++j) {
        tv[j] = V::Load(t + j * kLanes);
        bad = V::Or(bad, V::TinyNonzero(tv[j], tinyInput));
      }
      unsigned dropped = 0;
      if (target.role == Role::kDelta) {
        unsigned inside = 0, outside = 0;
        for (int j = 0; j < 3; ++j) {
          const Vec distance = V::Abs(V::Sub(tv[j], o[j]));
          // Equal coordinates are inside at every tolerance, 0 included.
          inside |= V::Bits(V::LessEqual(distance, lo[j])) << (j * kLanes);
          outside |= V::Bits(V::Greater(distance, hi[j])) << (j * kLanes);
        }
        const unsigned allInside = inside & (inside >> 1) & (inside >> 2) & kStarts;
        const unsigned anyOutside = (outside | (outside >> 1) | (outside >> 2)) & kStarts;
        ambiguous |= (allInside | anyOutside) != kStarts;
        dropped = allInside | (allInside << 1) | (allInside << 2);
      }
      for (int j = 0; j < 3; ++j) {
        const Vec sum = V::MulAdd(tv[j], w, a[j]);
        bad = V::Or(bad, V::Midpoint(sum));
        if (dropped == 0) {
          a[j] = V::RoundToFloat(sum);
        } else {
          const Mask drop = V::FromBits(dropped >> (j * kLanes));
          a[j] = V::Select(drop, a[j], V::RoundToFloat(sum));
          e[j] = V::Select(drop, V::RoundToFloat(V::Add(e[j], w)), e[j]);
        }
      }
    }

    for (int j = 0; j < 3; ++j) {
      const Vec quotient = V::Div(a[j], V::Sub(total, e[j])); // S - E is exact
      bad = V::Or(bad, V::Midpoint(quotient));
      bad = V::Or(bad, V::TinyNonzero(quotient, tinyResult));
      bad = V::Or(bad, V::IsNan(quotient));
      V::Store(run.animated + base + j * kLanes, quotient);
    }
    if (ambiguous || V::Any(bad)) {
      BlendRangeExact(*run.plan, run.animatedVertices, first, first + kLanes);
    }
  }
  if (chunked < count) BlendRangeExact(*run.plan, run.animatedVertices, chunked, count);
}

} // namespace
} // namespace qm::morph
