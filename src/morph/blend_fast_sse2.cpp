// The vector kernel on SSE2, which every x86-64 processor has: two doubles per
// register and no fused multiply-add, which changes nothing here because the product
// of two floats is exact in double. On 32-bit x86 the dispatcher checks for SSE2 first.
#include <emmintrin.h>

#include "morph/blend_exact.h"
#include "morph/blend_fast.h"

#if defined(__x86_64__) || defined(__i386__)

#pragma GCC push_options
#pragma GCC target("sse2")

#include "morph/blend_fast_body.h"
#include "morph/blend_fast_xmm.h"

namespace qm::morph {
namespace {

struct Sse2 : XmmChecks<Sse2> {
  static constexpr int kLanes = 2;
  using Vec = __m128d;
  using Mask = __m128d;
  using Mids = Mask;
  struct Bounds {
    Vec low[3];
    Vec high[3];
  };

  // Two floats through the integer unit's 64-bit load, which may alias anything.
  static Vec Load(const float* p) {
    return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
  }
  // Floats in the low two lanes of a register.
  using FVec = __m128;
  static FVec FZero() { return _mm_setzero_ps(); }
  static FVec FBroadcast(float x) { return _mm_set1_ps(x); }
  static constexpr bool kQuietRounding = false; // no suppression of flags per instruction
  static constexpr bool kPairs = false;
  static FVec FAdd(FVec a, FVec b) { return _mm_add_ps(a, b); }
  static FVec FAddWhere(unsigned lanes, FVec a, FVec b) {
    const __m128i bits = _mm_set_epi32(0, 0, 2, 1);
    const __m128i set = _mm_and_si128(_mm_set1_epi32(static_cast<int>(lanes & 3u)), bits);
    const __m128 where = _mm_castsi128_ps(_mm_cmpeq_epi32(set, bits));
    return _mm_or_ps(_mm_and_ps(where, _mm_add_ps(a, b)), _mm_andnot_ps(where, a));
  }
  static Vec Widen(FVec v) { return _mm_cvtps_pd(v); }
  // One float per vertex spread over the lanes of coordinate vector j (0 to 2).
  static FVec SpreadVertices(FVec v, int j) {
    return j == 0   ? _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0))
           : j == 1 ? _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 0))
                    : _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1));
  }

  static void Store(float* p, Vec v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(_mm_cvtpd_ps(v)));
  }
  static Vec Broadcast(double x) { return _mm_set1_pd(x); }
  static Vec Zero() { return _mm_setzero_pd(); }
  static Vec Add(Vec a, Vec b) { return _mm_add_pd(a, b); }
  static Vec Sub(Vec a, Vec b) { return _mm_sub_pd(a, b); }
  static Vec Mul(Vec a, Vec b) { return _mm_mul_pd(a, b); }
  static Vec Div(Vec a, Vec b) { return _mm_div_pd(a, b); }
  static Vec MulAdd(Vec a, Vec b, Vec c) { return _mm_add_pd(_mm_mul_pd(a, b), c); }
  static Vec Abs(Vec v) { return _mm_andnot_pd(_mm_set1_pd(-0.0), v); }
  static Vec Max(Vec a, Vec b) { return _mm_max_pd(a, b); }
  static Vec RoundToFloat(Vec v) { return _mm_cvtps_pd(_mm_cvtpd_ps(v)); }
  static Vec Select(Mask m, Vec whenSet, Vec otherwise) {
    return _mm_or_pd(_mm_and_pd(m, whenSet), _mm_andnot_pd(m, otherwise));
  }

  static Mask Within(Vec t, Vec lo, Vec hi) { return And(LessEqual(lo, t), LessEqual(t, hi)); }
  // a + t w in the lanes of `where`, a itself elsewhere.
  static Vec MulAddWhere(Mask where, Vec t, Vec w, Vec a) {
    return Select(where, MulAdd(t, w, a), a);
  }
  static Mask LessEqual(Vec a, Vec b) { return _mm_cmple_pd(a, b); }
  static Mask Greater(Vec a, Vec b) { return _mm_cmpgt_pd(a, b); }
  static Mask NotZero(Vec v) { return _mm_cmpneq_pd(v, Zero()); }
  static Mask IsNan(Vec v) { return _mm_cmpunord_pd(v, v); }
  static Mask Midpoint(Vec v) {
    // SSE2 has no 64-bit equality; the pattern lies in the low 32 bits of each lane.
    const __m128i low = _mm_and_si128(_mm_castpd_si128(v), _mm_set1_epi32(0x1FFFFFFF));
    const __m128i equal = _mm_cmpeq_epi32(low, _mm_set1_epi32(0x10000000));
    return _mm_castsi128_pd(_mm_shuffle_epi32(equal, _MM_SHUFFLE(2, 2, 0, 0)));
  }
  static Mask None() { return _mm_setzero_pd(); }
  static Mask And(Mask a, Mask b) { return _mm_and_pd(a, b); }
  static Mask Or(Mask a, Mask b) { return _mm_or_pd(a, b); }
  static bool Any(Mask m) { return _mm_movemask_pd(m) != 0; }
  static unsigned Bits(Mask m) { return static_cast<unsigned>(_mm_movemask_pd(m)); }
  static Mask FromBits(unsigned bits) {
    const __m128i lanes = _mm_set_epi32(0, 2, 0, 1);
    const __m128i set = _mm_and_si128(_mm_set1_epi32(static_cast<int>(bits & 3u)), lanes);
    const __m128i equal = _mm_cmpeq_epi32(set, lanes);
    return _mm_castsi128_pd(_mm_shuffle_epi32(equal, _MM_SHUFFLE(2, 2, 0, 0)));
  }
};

} // namespace

void BlendFastBaseline(const FastRun& run) { BlendFastChunks<Sse2>(run); }

} // namespace qm::morph

#pragma GCC pop_options

#endif
