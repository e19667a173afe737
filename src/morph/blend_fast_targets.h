// One target's additions to the chunks of a block, for the vector kernels' loop in
// blend_fast_body.h (included from there, so under the kernel's instruction set; in an
// unnamed namespace, one copy per kernel file). Three forms: a target that adds
// everywhere; a target in delta mode, a chunk at a time; and the same two chunks at a
// time, for a kernel that compares two chunks' coordinates in three registers
// (V::kPairs).
#pragma once

#include <cstdint>

#include "morph/blend_fast_block.h"
#include "morph/blend_plan.h"

namespace qm::morph {
namespace {

// The roundings of the loop, raising no flag when `kQuiet`: only a kernel whose
// instruction set can suppress them (V::kQuietRounding) is asked for that.
template <class V, bool kQuiet> typename V::Vec RoundSum(typename V::Vec sum) {
  if constexpr (kQuiet)
    return V::RoundToFloatQuiet(sum);
  else
    return V::RoundToFloat(sum);
}
template <class V, bool kQuiet> typename V::FVec AddWeight(typename V::FVec e, typename V::FVec w) {
  if constexpr (kQuiet)
    return V::FAddQuiet(e, w);
  else
    return V::FAdd(e, w);
}
template <class V, bool kQuiet>
typename V::FVec AddWeightWhere(unsigned vertices, typename V::FVec e, typename V::FVec w) {
  if constexpr (kQuiet)
    return V::FAddWhereQuiet(vertices, e, w);
  else
    return V::FAddWhere(vertices, e, w);
}

// A new sum for coordinate vector j of chunk c, rounded to float; without `kExactSums`
// checked for a halfway point first.
template <class V, bool kExactSums>
void KeepSum(Block<V>& block, int c, int j, typename V::Vec sum) {
  if constexpr (!kExactSums) block.mids[c] = V::MidsAdd(block.mids[c], sum);
  block.a[c][j] = RoundSum<V, kExactSums>(sum);
}

// a += t w in the lanes of `keep`. A lane left alone keeps its sum, a float already:
// rounding it again changes nothing, and its low bits are never those of a midpoint.
template <class V, bool kExactSums>
void AddLanes(Block<V>& block, int c, int j, typename V::Mask keep, typename V::Vec t,
              typename V::Vec w) {
  KeepSum<V, kExactSums>(block, c, j, V::MulAddWhere(keep, t, w, block.a[c][j]));
}

// A target that adds to every vertex.
template <class V, bool kExactSums>
void AddTarget(const Participant& target, int first, int chunks, Block<V>& block) {
  constexpr int kLanes = V::kLanes;
  const typename V::Vec w = V::Broadcast(target.weight);
  const float* const vertices = &target.vertices[first].x;
  for (int c = 0; c < chunks; ++c) {
    PrefetchAhead(vertices + 3 * c * kLanes, kLanes);
    for (int j = 0; j < 3; ++j) {
      const typename V::Vec t = V::Load(vertices + (3 * c + j) * kLanes);
      KeepSum<V, kExactSums>(block, c, j, V::MulAdd(t, w, block.a[c][j]));
    }
  }
}

// A target in delta mode over chunks [from, to): a vertex is left alone, and the
// target's weight joins its excluded weight, where all three of its coordinates lie
// within their bounds. The vertex's bit then spreads over its three lanes (the bits lie
// three apart: no carries).
template <class V, bool kExactSums>
void AddDeltaTarget(const Participant& target, int first, int from, int to, Block<V>& block) {
  constexpr int kLanes = V::kLanes;
  constexpr auto kStarts = static_cast<unsigned>(VertexStarts<kLanes>());
  const typename V::Vec w = V::Broadcast(target.weight);
  const typename V::FVec wf = V::FBroadcast(target.weight);
  const float* const vertices = &target.vertices[first].x;
  for (int c = from; c < to; ++c) {
    typename V::Vec t[3];
    PrefetchAhead(vertices + 3 * c * kLanes, kLanes);
    for (int j = 0; j < 3; ++j)
      t[j] = V::Load(vertices + (3 * c + j) * kLanes);
    const unsigned inside = V::InsideBits(vertices + 3 * c * kLanes, t, block.bounds[c]);
    const unsigned starts = inside & (inside >> 1) & (inside >> 2) & kStarts;
    const unsigned keep = ~(starts * 7u);
    block.e[c] = AddWeightWhere<V, kExactSums>(V::VertexBits(starts), block.e[c], wf);
    for (int j = 0; j < 3; ++j)
      AddLanes<V, kExactSums>(block, c, j, V::FromBits(keep >> (j * kLanes)), t[j], w);
  }
}

// The same, two chunks at a time: their lane bits fill one 64-bit word, so the test of
// every vertex's three coordinates costs half the integer work, and their excluded
// weights share one register (chunk c's in block.e[c & ~1], half c & 1). An odd last
// chunk goes alone.
template <class V, bool kExactSums>
void AddDeltaTargetInPairs(const Participant& target, int first, int chunks, Block<V>& block) {
  constexpr int kLanes = V::kLanes;
  constexpr int kBits = 3 * kLanes; // lane bits of one chunk
  constexpr std::uint64_t kStarts = VertexStarts<kLanes>();
  constexpr std::uint64_t kPairStarts = kStarts | kStarts << kBits;
  const typename V::Vec w = V::Broadcast(target.weight);
  const typename V::FVec wf = V::FBroadcast(target.weight);
  const float* const vertices = &target.vertices[first].x;
  int c = 0;
  for (; c + 1 < chunks; c += 2) {
    const float* const pair = vertices + 3 * c * kLanes;
    PrefetchAhead(pair, kLanes, 2);
    const std::uint64_t inside = V::InsideBitsPair(pair, block.bounds[c], block.bounds[c + 1]);
    const std::uint64_t starts = inside & (inside >> 1) & (inside >> 2) & kPairStarts;
    const std::uint64_t keep = ~(starts * 7u);
    block.e[c] = AddWeightWhere<V, kExactSums>(V::VertexBitsPair(starts), block.e[c], wf);
    for (int h = 0; h < 2; ++h) {
      for (int j = 0; j < 3; ++j) {
        const typename V::Vec t = V::Load(pair + (3 * h + j) * kLanes);
        const auto lanes = static_cast<unsigned>(keep >> (h * kBits + j * kLanes));
        AddLanes<V, kExactSums>(block, c + h, j, V::FromBits(lanes), t, w);
      }
    }
  }
  if (c < chunks) AddDeltaTarget<V, kExactSums>(target, first, c, chunks, block);
}

// The excluded weights of chunk c spread over the lanes of its coordinate vector j.
template <class V> typename V::FVec ExcludedWeightOf(const Block<V>& block, int c, int j) {
  if constexpr (V::kPairs)
    return V::SpreadVertices(block.e[c & ~1], j + 3 * (c & 1));
  else
    return V::SpreadVertices(block.e[c], j);
}

} // namespace
} // namespace qm::morph
