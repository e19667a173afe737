// Checks shared by the SSE2 and AVX2 kernels, written with SSE2 instructions only.
// Included by each after selecting its instruction set, like blend_fast_body.h, so
// everything here is a template or lives in an unnamed namespace.
#pragma once

namespace qm::morph {
namespace {

// The input and midpoint checks over 128-bit integer registers and the kernel's own
// vector masks; `Self` is the kernel's lane type, whose Mids are its Mask.
template <class Self> struct XmmChecks {
  // Nonzero inputs below 2^-60 in magnitude (see TinyFloatLanes).
  using Tiny = __m128i;
  static Tiny TinyNone() { return _mm_setzero_si128(); }
  static bool TinyAny(Tiny t) { return _mm_movemask_epi8(t) != 0; }
  static void NoteTiny(Tiny& tiny, __m128 floats) {
    const __m128i bits = _mm_castps_si128(floats);
    const __m128i key = _mm_add_epi32(_mm_add_epi32(bits, bits), _mm_set1_epi32(0x7FFFFFFF));
    tiny = _mm_or_si128(tiny, _mm_cmpgt_epi32(_mm_set1_epi32(kTinyKey), key));
  }

  // Sums halfway between floats, gathered as a mask.
  static auto MidsNone() { return Self::None(); }
  template <class Mask, class Vec> static Mask MidsAdd(Mask m, Vec sum) {
    return Self::Or(m, Self::Midpoint(sum));
  }
  template <class Mask> static bool MidsAny(Mask m) { return Self::Any(m); }
};

} // namespace
} // namespace qm::morph
