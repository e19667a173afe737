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

// Finds nonzero inputs below 2^-60 in magnitude with integer operations on the floats'
// bits: twice the bits (the sign shifted out) minus one lies below twice 2^-60's bits
// minus one, unsigned; compared as signed after adding 2^31. This is
// ((bits of 2^-60) x 2 - 1) XOR 2^31 as a signed 32-bit number.
inline constexpr int kTinyKey = -1023410177;

// Lanes holding the x coordinate of each vertex of a chunk: bits 0, 3, 6, ...
template <int kVertices> constexpr unsigned VertexStarts() {
  unsigned bits = 0;
  for (int v = 0; v < kVertices; ++v)
    bits |= 1u << (3 * v);
  return bits;
}

// Chunks go in blocks, target by target: each target's additions to the chunks of a
// block are independent of each other, so the processor overlaps them instead of
// waiting on one chunk's chain of multiply-add, rounding and select per target. A
// block's working values stay in the first-level cache.
inline constexpr int kBlockChunks = 16;

template <class V> struct Block {
  using Vec = typename V::Vec;
  Vec a[kBlockChunks][3]; // the running sums, each a float held in a double
  // Excluded weight E, per vertex and repeated over x, y, z, as floats: a float plus a
  // float rounded once is exactly what the extended sum rounded to float gives.
  typename V::FVec e[kBlockChunks][3];
  Vec o[kBlockChunks][3];              // the original's coordinates (delta mode only)
  Vec lo[kBlockChunks][3];             // distances up to lo are inside the tolerance
  Vec hi[kBlockChunks][3];             // distances beyond hi are outside it
  typename V::Tiny tiny[kBlockChunks]; // inputs below 2^-60 seen, per chunk
  typename V::Mids mids[kBlockChunks]; // sums halfway between floats seen, per chunk
  typename V::Mask bad[kBlockChunks];
  bool ambiguous[kBlockChunks];
};

// Asks for the chunk at `chunk` (3 `lanes` floats) as it will be two blocks on: the
// hardware's prefetchers follow only some of the twenty streams a blend reads, and a
// chunk fetched early costs no wait. Addresses are computed as integers, as they may lie
// past the array's end (a prefetch never faults).
inline void PrefetchAhead(const float* chunk, int lanes) {
  constexpr std::uintptr_t kAheadChunks = 2 * kBlockChunks;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(chunk) +
                            kAheadChunks * 3 * sizeof(float) * static_cast<std::uintptr_t>(lanes);
  for (std::uintptr_t line = 0; line < 3 * sizeof(float) * static_cast<std::uintptr_t>(lanes);
       line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(at + line));
}

// Blends chunks [0, chunks) of a block starting at vertex `first`; marks the chunks
// that the exact kernel must redo.
template <class V> void BlendBlock(const FastRun& run, int first, int chunks, Block<V>& block) {
  using Vec = typename V::Vec;
  constexpr int kLanes = V::kLanes;
  constexpr unsigned kStarts = VertexStarts<kLanes>();
  const Vec w0 = V::Broadcast(run.originalWeight);
  const Vec radius = V::Broadcast(run.radius);
  const Vec marginScale = V::Broadcast(0x1p-50);
  const Vec zero = V::Zero();
  const float* const original = run.original + 3L * first;

  for (int c = 0; c < chunks; ++c) {
    block.bad[c] = V::None();
    block.ambiguous[c] = false;
    block.tiny[c] = V::TinyNone();
    block.mids[c] = V::MidsNone();
    PrefetchAhead(original + 3 * c * kLanes, kLanes);
    for (int j = 0; j < 3; ++j) {
      const Vec o = V::LoadChecked(original + (3 * c + j) * kLanes, block.tiny[c]);
      block.a[c][j] = V::RoundToFloat(V::Mul(o, w0)); // exact product: one rounding
      block.e[c][j] = V::FZero();
      if (!run.anyDelta) continue;
      block.o[c][j] = o;
      // The margin, 2^-50 of the magnitudes involved, dwarfs the rounding of the
      // difference (2^-53) and of the extended a +- r (2^-64).
      const Vec margin = V::Mul(V::Add(V::Abs(o), radius), marginScale);
      block.lo[c][j] = V::Max(V::Sub(radius, margin), zero);
      block.hi[c][j] = V::Add(radius, margin);
    }
  }

  for (int p = 0; p < run.participantCount; ++p) {
    const Participant& target = run.participants[p];
    const Vec w = V::Broadcast(target.weight);
    const typename V::FVec wf = V::FBroadcast(target.weight);
    if (target.role == Role::kExcluded) {
      for (int c = 0; c < chunks; ++c) {
        for (int j = 0; j < 3; ++j)
          block.e[c][j] = V::FAdd(block.e[c][j], wf);
      }
      continue;
    }
    const float* const vertices = &target.vertices[first].x;
    for (int c = 0; c < chunks; ++c) {
      Vec t[3];
      PrefetchAhead(vertices + 3 * c * kLanes, kLanes);
      for (int j = 0; j < 3; ++j)
        t[j] = V::LoadChecked(vertices + (3 * c + j) * kLanes, block.tiny[c]);
      unsigned dropped = 0;
      if (target.role == Role::kDelta) {
        unsigned inside = 0, outside = 0;
        for (int j = 0; j < 3; ++j) {
          const Vec distance = V::Abs(V::Sub(t[j], block.o[c][j]));
          // Equal coordinates are inside at every tolerance, 0 included.
          inside |= V::Bits(V::LessEqual(distance, block.lo[c][j])) << (j * kLanes);
          outside |= V::Bits(V::Greater(distance, block.hi[c][j])) << (j * kLanes);
        }
        const unsigned allInside = inside & (inside >> 1) & (inside >> 2) & kStarts;
        const unsigned anyOutside = (outside | (outside >> 1) | (outside >> 2)) & kStarts;
        block.ambiguous[c] |= (allInside | anyOutside) != kStarts;
        dropped = allInside | (allInside << 1) | (allInside << 2);
      }
      for (int j = 0; j < 3; ++j) {
        const Vec sum = V::MulAdd(t[j], w, block.a[c][j]);
        block.mids[c] = V::MidsAdd(block.mids[c], sum);
        if (dropped == 0) {
          block.a[c][j] = V::RoundToFloat(sum);
        } else {
          const unsigned lanes = dropped >> (j * kLanes);
          block.a[c][j] = V::Select(V::FromBits(lanes), block.a[c][j], V::RoundToFloat(sum));
          block.e[c][j] = V::FAddWhere(lanes, block.e[c][j], wf);
        }
      }
    }
  }

  // Where no target was excluded the divisor is S, a float, and a float over a float
  // lies at least 2^-49 of its size from any point halfway between floats: a product
  // with the double nearest 1/S (off by less than 2^-51) rounds to the same float, and
  // costs a fraction of a division. Elsewhere S - E is exact and the division rounds once.
  const Vec total = V::Broadcast(run.total);
  const Vec inverseTotal = V::Broadcast(1.0 / run.total);
  const Vec tinyResult = V::Broadcast(0x1p-126);
  float* const animated = run.animated + 3L * first;
  for (int c = 0; c < chunks; ++c) {
    Vec e[3] = {zero, zero, zero};
    bool excluded = false;
    if (run.mayExclude) {
      for (int j = 0; j < 3; ++j)
        e[j] = V::Widen(block.e[c][j]);
      excluded = V::Any(V::Or(V::NotZero(e[0]), V::Or(V::NotZero(e[1]), V::NotZero(e[2]))));
    }
    for (int j = 0; j < 3; ++j) {
      const Vec quotient = excluded ? V::Div(block.a[c][j], V::Sub(total, e[j]))
                                    : V::Mul(block.a[c][j], inverseTotal);
      block.bad[c] = V::Or(block.bad[c], V::Midpoint(quotient));
      block.bad[c] = V::Or(block.bad[c], V::TinyNonzero(quotient, tinyResult));
      block.bad[c] = V::Or(block.bad[c], V::IsNan(quotient));
      V::Store(animated + (3 * c + j) * kLanes, quotient);
    }
  }
}

template <class V> void BlendFastChunks(const FastRun& run) {
  constexpr int kLanes = V::kLanes;
  const int count = run.vertexCount;
  const int chunked = count - count % kLanes;
  Block<V> block;
  for (int first = 0; first < chunked; first += kBlockChunks * kLanes) {
    // No std::min here: a standard template instantiated under this file's instruction
    // set could be shared with code that runs on processors without it.
    const int left = (chunked - first) / kLanes;
    const int chunks = left < kBlockChunks ? left : kBlockChunks;
    BlendBlock<V>(run, first, chunks, block);
    for (int c = 0; c < chunks; ++c) {
      if (!block.ambiguous[c] && !V::Any(block.bad[c]) && !V::TinyAny(block.tiny[c]) &&
          !V::MidsAny(block.mids[c]))
        continue;
      const int start = first + c * kLanes;
      BlendRangeExact(*run.plan, run.animatedVertices, start, start + kLanes);
    }
  }
  if (chunked < count) BlendRangeExact(*run.plan, run.animatedVertices, chunked, count);
}

} // namespace
} // namespace qm::morph
