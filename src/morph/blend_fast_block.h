// What the vector kernels' loop keeps per block of chunks, and how it asks for the
// chunks ahead. Included through blend_fast_body.h by each kernel's file after it
// selects its instruction set: everything here lives in an unnamed namespace, one copy
// per file.
#pragma once

#include <cstdint>

namespace qm::morph {
namespace {

// Lanes holding the x coordinate of each of kVertices vertices: bits 0, 3, 6, ...
template <int kVertices> constexpr std::uint64_t VertexStarts() {
  static_assert(3 * kVertices <= 64);
  std::uint64_t bits = 0;
  for (int v = 0; v < kVertices; ++v)
    bits |= std::uint64_t{1} << (3 * v);
  return bits;
}

// Chunks go in blocks, target by target: each target's additions to the chunks of a
// block are independent of each other, so the processor overlaps them instead of
// waiting on one chunk's chain of multiply-add, rounding and select per target. A
// block's working values stay in the first-level cache. Eight chunks measured faster
// than sixteen on a million vertices (the twenty streams are read in shorter runs) and
// the same on a hundred thousand.
inline constexpr int kBlockChunks = 8;

template <class V> struct Block {
  using Vec = typename V::Vec;
  Vec a[kBlockChunks][3]; // the running sums, each a float held in a double
  // Excluded weight E, one float per vertex: a float plus a float rounded once is
  // exactly what the extended sum rounded to float gives. A kernel that works in pairs
  // of chunks keeps chunk c's in e[c & ~1], the low or high half by c & 1.
  typename V::FVec e[kBlockChunks];
  // Delta mode only: a target's coordinate t is within the tolerance of the original's
  // exactly when low <= t <= high, both settled once per block for every target and
  // kept as the kernel's lane type finds them quickest to compare.
  typename V::Bounds bounds[kBlockChunks];
  typename V::Mids mids[kBlockChunks]; // sums halfway between floats seen, per chunk
  typename V::Mask bad[kBlockChunks];
  bool ambiguous[kBlockChunks];
};

// Asks for the `chunks` chunks at `at` (3 `lanes` floats each) as they will be two
// blocks on: the hardware's prefetchers follow only some of the twenty streams a blend
// reads, and a chunk fetched early costs no wait. Addresses are computed as integers,
// as they may lie past the array's end (a prefetch never faults).
inline void PrefetchAhead(const float* at, int lanes, int chunks = 1) {
  constexpr std::uintptr_t kAheadChunks = 2 * kBlockChunks;
  const auto chunkBytes = 3 * sizeof(float) * static_cast<std::uintptr_t>(lanes);
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(at) + kAheadChunks * chunkBytes;
  for (std::uintptr_t line = 0; line < static_cast<std::uintptr_t>(chunks) * chunkBytes; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(from + line));
}

} // namespace
} // namespace qm::morph
