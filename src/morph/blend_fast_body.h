// The vector kernel's loop, written once over a lane type `V` (SSE2, AVX2 or AVX-512
// doubles). Each kernel's file includes this after selecting its instruction set, so
// everything here is a template in an unnamed namespace: each file gets its own copy,
// and no code compiled for a wider instruction set can leak into another file's.
//
// Vertices go in chunks of V::kLanes: their 3 V::kLanes coordinates fill three
// vectors, lane by lane in memory order, so x, y and z need no shuffling. The delta
// test, which needs all three coordinates of a vertex, works on the chunk's lane bits.
#pragma once

#include <cstdint>
#include <cstring>

#include "morph/blend_fast_targets.h"
#include "morph/exact_sum_tries.h"

namespace qm::morph {
namespace {

// Sticky flags of MXCSR. Underflow: set by a conversion to float whose result lies
// below 2^-126 and must be rounded. Inexact: set by any operation that rounds.
inline constexpr unsigned kUnderflowFlag = 0x10;
inline constexpr unsigned kInexactFlag = 0x20;

// Whether `flag` was set; taking it clears it.
inline bool TakeFlag(unsigned flag) {
  const unsigned csr = _mm_getcsr();
  if ((csr & flag) == 0) return false;
  _mm_setcsr(csr & ~flag);
  return true;
}
inline bool TakeUnderflow() { return TakeFlag(kUnderflowFlag); }

// One lane of a vector of doubles, read or replaced through memory: for the rare
// lanes that the scalar code settles.
template <class Vec> double LaneOf(const Vec& v, int lane) {
  double lanes[sizeof(Vec) / sizeof(double)];
  std::memcpy(lanes, &v, sizeof v);
  return lanes[lane];
}
template <class Vec> void SetLane(Vec& v, int lane, double value) {
  double lanes[sizeof(Vec) / sizeof(double)];
  std::memcpy(lanes, &v, sizeof v);
  lanes[lane] = value;
  std::memcpy(&v, lanes, sizeof v);
}

// The bounds of the tolerance test for one original coordinate vector o. With a
// radius r > 0, a float within o +- (r - m) is inside and one beyond o +- (r + m) is
// outside, where the margin m, 2^-50 (|o| + r), dwarfs every rounding involved: the
// double sums (2^-53), r in double (2^-53) and the extended o +- r (2^-64). The band
// between them is far narrower than the spacing of floats there, so it holds at most
// one float, the one nearest o +- r: the exact test settles that float once, here,
// instead of once per target. Near 0 the floats crowd closer than the band, and a
// chunk with such a bound is left to the exact kernel.
template <class V>
void ToleranceBounds(const FastRun& run, typename V::Vec o, typename V::Vec& low,
                     typename V::Vec& high, bool& ambiguous) {
  using Vec = typename V::Vec;
  if (run.radius == 0.0) {
    // Only equal coordinates pass, infinities included.
    low = o;
    high = o;
    return;
  }
  const Vec radius = V::Broadcast(run.radius);
  const Vec scale = V::Add(V::Abs(o), radius);
  const Vec margin = V::Mul(scale, V::Broadcast(0x1p-50));
  const Vec inner = V::Max(V::Sub(radius, margin), V::Zero());
  const Vec outer = V::Add(radius, margin);
  high = V::Add(o, inner);
  low = V::Sub(o, inner);
  const Vec upper = V::Add(o, radius);
  const Vec lower = V::Sub(o, radius);
  const Vec crowded = V::Mul(scale, V::Broadcast(0x1p-20));
  if (V::Any(V::Or(V::Greater(crowded, V::Abs(upper)), V::Greater(crowded, V::Abs(lower)))))
    ambiguous = true;
  const Vec upperFloat = V::RoundToFloat(upper);
  const Vec lowerFloat = V::RoundToFloat(lower);
  unsigned up =
      V::Bits(V::Greater(upperFloat, high)) & V::Bits(V::LessEqual(upperFloat, V::Add(o, outer)));
  unsigned down =
      V::Bits(V::Greater(low, lowerFloat)) & V::Bits(V::LessEqual(V::Sub(o, outer), lowerFloat));
  for (; up != 0; up &= up - 1) {
    const int lane = __builtin_ctz(up);
    const double candidate = LaneOf(upperFloat, lane);
    if (BandFloatWithin(run, static_cast<float>(LaneOf(o, lane)), static_cast<float>(candidate)))
      SetLane(high, lane, candidate);
  }
  for (; down != 0; down &= down - 1) {
    const int lane = __builtin_ctz(down);
    const double candidate = LaneOf(lowerFloat, lane);
    if (BandFloatWithin(run, static_cast<float>(LaneOf(o, lane)), static_cast<float>(candidate)))
      SetLane(low, lane, candidate);
  }
}

// Blends chunks [0, chunks) of a block starting at vertex `first`; marks the chunks
// that the exact kernel must redo.
//
// With `kExactSums` the block is tried on the premise that no target's multiply-add
// rounds in double: then each sum is the value the extended format holds as well, and
// rounding it to float needs no check for halfway points. The multiply-adds report a
// rounding through the inexact flag (everything else in the loop is made not to raise
// it), and the block returns false, to be blended again with the checks.
template <class V, bool kExactSums = false>
bool BlendBlock(const FastRun& run, int first, int chunks, Block<V>& block) {
  using Vec = typename V::Vec;
  constexpr int kLanes = V::kLanes;
  const Vec w0 = V::Broadcast(run.originalWeight);
  const Vec zero = V::Zero();
  const float* const original = run.original + 3L * first;

  for (int c = 0; c < chunks; ++c) {
    block.bad[c] = V::None();
    block.ambiguous[c] = false;
    block.mids[c] = V::MidsNone();
    block.e[c] = V::FZero();
    PrefetchAhead(original + 3 * c * kLanes, kLanes);
    for (int j = 0; j < 3; ++j) {
      const Vec o = V::Load(original + (3 * c + j) * kLanes);
      block.a[c][j] = V::RoundToFloat(V::Mul(o, w0)); // exact product: one rounding
      if (run.anyDelta) {
        // A kernel that compares in its own form (floats, for AVX-512) settles its
        // bounds itself; the others keep the doubles computed here.
        if constexpr (requires {
                        V::SetToleranceBounds(run, o, block.bounds[c], j, block.ambiguous[c]);
                      }) {
          V::SetToleranceBounds(run, o, block.bounds[c], j, block.ambiguous[c]);
        } else {
          Vec low, high;
          ToleranceBounds<V>(run, o, low, high, block.ambiguous[c]);
          V::SetBounds(block.bounds[c], j, low, high);
        }
      }
    }
  }

  if constexpr (V::kPairs) {
    if (run.anyDelta) {
      for (int c = 0; c + 1 < chunks; c += 2)
        V::LinkPair(block.bounds[c], block.bounds[c + 1]);
    }
  }

  if constexpr (kExactSums) TakeFlag(kInexactFlag);
  for (int p = 0; p < run.participantCount; ++p) {
    const Participant& target = run.participants[p];
    if (target.role == Role::kExcluded) {
      const typename V::FVec wf = V::FBroadcast(target.weight);
      for (int c = 0; c < chunks; ++c)
        block.e[c] = AddWeight<V, kExactSums>(block.e[c], wf);
    } else if (target.role == Role::kAlways) {
      AddTarget<V, kExactSums>(target, first, chunks, block);
    } else if constexpr (V::kPairs) {
      AddDeltaTargetInPairs<V, kExactSums>(target, first, chunks, block);
    } else {
      AddDeltaTarget<V, kExactSums>(target, first, 0, chunks, block);
    }
  }

  if constexpr (kExactSums) {
    if (TakeFlag(kInexactFlag)) return false;
  }

  // Where no target was excluded the divisor is S, a float, and a float over a float
  // lies at least 2^-49 of its size from any point halfway between floats: a product
  // with the double nearest 1/S (off by less than 2^-51) rounds to the same float, and
  // costs a fraction of a division. Elsewhere S - E is exact and the division rounds once.
  const Vec total = V::Broadcast(run.total);
  const Vec inverseTotal = V::Broadcast(1.0 / run.total);
  float* const animated = run.animated + 3L * first;
  for (int c = 0; c < chunks; ++c) {
    Vec e[3] = {zero, zero, zero};
    bool excluded = false;
    if (run.mayExclude) {
      for (int j = 0; j < 3; ++j)
        e[j] = V::Widen(ExcludedWeightOf(block, c, j));
      excluded = V::Any(V::Or(V::NotZero(e[0]), V::Or(V::NotZero(e[1]), V::NotZero(e[2]))));
    }
    for (int j = 0; j < 3; ++j) {
      const Vec quotient = excluded ? V::Div(block.a[c][j], V::Sub(total, e[j]))
                                    : V::Mul(block.a[c][j], inverseTotal);
      block.bad[c] = V::Or(block.bad[c], V::Midpoint(quotient));
      block.bad[c] = V::Or(block.bad[c], V::IsNan(quotient));
      V::Store(animated + (3 * c + j) * kLanes, quotient);
    }
  }
  return true;
}

template <class V> void BlendFastChunks(const FastRun& run) {
  constexpr int kLanes = V::kLanes;
  const int count = run.vertexCount;
  const int chunked = count - count % kLanes;
  Block<V> block;
  ExactSumTries tries;
  TakeUnderflow(); // a flag left by earlier code says nothing about this run
  for (int first = 0; first < chunked; first += kBlockChunks * kLanes) {
    // No std::min here: a standard template instantiated under this file's instruction
    // set could be shared with code that runs on processors without it.
    const int left = (chunked - first) / kLanes;
    const int chunks = left < kBlockChunks ? left : kBlockChunks;
    bool blended = false;
    if constexpr (V::kQuietRounding) {
      if (tries.Due()) tries.Record(blended = BlendBlock<V, true>(run, first, chunks, block));
    }
    if (!blended) BlendBlock<V>(run, first, chunks, block);
    if (TakeUnderflow()) {
      // A rounding below 2^-126: rare enough to redo the block whole.
      BlendRangeExact(*run.plan, run.animatedVertices, first, first + chunks * kLanes);
      TakeUnderflow();
      continue;
    }
    for (int c = 0; c < chunks; ++c) {
      if (!block.ambiguous[c] && !V::Any(block.bad[c]) && !V::MidsAny(block.mids[c])) continue;
      const int start = first + c * kLanes;
      BlendRangeExact(*run.plan, run.animatedVertices, start, start + kLanes);
    }
    TakeUnderflow();
  }
  if (chunked < count) BlendRangeExact(*run.plan, run.animatedVertices, chunked, count);
}

} // namespace
} // namespace qm::morph
