// The vector kernel on AVX2 with FMA: four doubles per register, comparisons into
// all-ones lanes. Only this file's functions use the instructions; the dispatcher
// calls it on processors that have them.
#include <immintrin.h>

#include "morph/blend_exact.h"
#include "morph/blend_fast.h"

#if defined(__x86_64__) || defined(__i386__)

#pragma GCC push_options
#pragma GCC target("avx2,fma")

#include "morph/blend_fast_body.h"
#include "morph/blend_fast_xmm.h"

namespace qm::morph {
namespace {

// Lane type for BlendFastChunks: four doubles per vector, and masks that are whole lanes of all
// ones or all zeros in the same register type, so And and Or are plain bitwise operations.
struct Avx2 : XmmChecks<Avx2> {
  static constexpr int kLanes = 4;
  using Vec = __m256d;
  using Mask = __m256d;
  using Mids = Mask;
  // The tolerance bounds of a chunk are kept as doubles, as ToleranceBounds computes them, with
  // one low and one high vector for each coordinate vector j.
  struct Bounds {
    Vec low[3];
    Vec high[3];
  };

  // Widening four floats to doubles is exact, so a chunk's twelve coordinates take three loads.
  static Vec Load(const float* p) { return _mm256_cvtps_pd(_mm_loadu_ps(p)); }

  using FVec = __m128;
  static FVec FZero() { return _mm_setzero_ps(); }
  static FVec FBroadcast(float x) { return _mm_set1_ps(x); }
  // With this false, BlendFastChunks never tries the exact-sums pass here, and every block takes
  // the checked path.
  static constexpr bool kQuietRounding = false; // no suppression of flags per instruction
  // Delta targets go chunk by chunk through AddDeltaTarget, so no LinkPair is needed.
  static constexpr bool kPairs = false;
  static FVec FAdd(FVec a, FVec b) { return _mm_add_ps(a, b); }
  // Bit i of lanes picks lane i; for example, lanes 5 gives a + b in lanes 0 and 2 and leaves a in
  // lanes 1 and 3.
  static FVec FAddWhere(unsigned lanes, FVec a, FVec b) {
    const __m128i bits = _mm_set_epi32(8, 4, 2, 1);
    const __m128i set = _mm_and_si128(_mm_set1_epi32(static_cast<int>(lanes & 0xFu)), bits);
    return _mm_blendv_ps(a, _mm_add_ps(a, b), _mm_castsi128_ps(_mm_cmpeq_epi32(set, bits)));
  }
  static Vec Widen(FVec v) { return _mm256_cvtps_pd(v); }
  // One float per vertex spread over the lanes of coordinate vector j (0 to 2).
  static FVec SpreadVertices(FVec v, int j) {
    // A chunk's floats run x0 y0 z0 x1 | y1 z1 x2 y2 | z2 x3 y3 z3, so each index lists the vertex
    // that owns each float of vector j.
    const __m128i index = j == 0   ? _mm_setr_epi32(0, 0, 0, 1)
                          : j == 1 ? _mm_setr_epi32(1, 1, 2, 2)
                                   : _mm_setr_epi32(2, 3, 3, 3);
    return _mm_permutevar_ps(v, index);
  }
  // Narrowing rounds once, and a result below 2^-126 that rounds sets the sticky underflow flag,
  // which the loop reads after the block.
  static void Store(float* p, Vec v) { _mm_storeu_ps(p, _mm256_cvtpd_ps(v)); }
  static Vec Broadcast(double x) { return _mm256_set1_pd(x); }
  static Vec Zero() { return _mm256_setzero_pd(); }
  static Vec Add(Vec a, Vec b) { return _mm256_add_pd(a, b); }
  static Vec Sub(Vec a, Vec b) { return _mm256_sub_pd(a, b); }
  static Vec Mul(Vec a, Vec b) { return _mm256_mul_pd(a, b); }
  static Vec Div(Vec a, Vec b) { return _mm256_div_pd(a, b); }
  static Vec MulAdd(Vec a, Vec b, Vec c) { return _mm256_fmadd_pd(a, b, c); }
  static Vec Abs(Vec v) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), v); }
  static Vec Max(Vec a, Vec b) { return _mm256_max_pd(a, b); }
  // Goes through float and back, so the double holds a float value exactly.
  static Vec RoundToFloat(Vec v) { return _mm256_cvtps_pd(_mm256_cvtpd_ps(v)); }
  static Vec Select(Mask m, Vec whenSet, Vec otherwise) {
    return _mm256_blendv_pd(otherwise, whenSet, m);
  }

  static Mask Within(Vec t, Vec lo, Vec hi) { return And(LessEqual(lo, t), LessEqual(t, hi)); }
  // a + t w in the lanes of `where`, a itself elsewhere.
  static Vec MulAddWhere(Mask where, Vec t, Vec w, Vec a) {
    return Select(where, MulAdd(t, w, a), a);
  }
  static Mask LessEqual(Vec a, Vec b) { return _mm256_cmp_pd(a, b, _CMP_LE_OQ); }
  static Mask Greater(Vec a, Vec b) { return _mm256_cmp_pd(a, b, _CMP_GT_OQ); }
  // The comparison is unordered, so NaN counts as not zero, while -0.0 counts as zero.
  static Mask NotZero(Vec v) { return _mm256_cmp_pd(v, Zero(), _CMP_NEQ_UQ); }
  static Mask IsNan(Vec v) { return _mm256_cmp_pd(v, v, _CMP_UNORD_Q); }
  // A double carries 29 more significand bits than a float, and 0x10000000 in them is exactly half
  // a float step.
  static Mask Midpoint(Vec v) {
    const __m256i low = _mm256_and_si256(_mm256_castpd_si256(v), _mm256_set1_epi64x(0x1FFFFFFF));
    return _mm256_castsi256_pd(_mm256_cmpeq_epi64(low, _mm256_set1_epi64x(0x10000000)));
  }
  static Mask None() { return _mm256_setzero_pd(); }
  static Mask And(Mask a, Mask b) { return _mm256_and_pd(a, b); }
  static Mask Or(Mask a, Mask b) { return _mm256_or_pd(a, b); }
  static bool Any(Mask m) { return _mm256_movemask_pd(m) != 0; }
  static unsigned Bits(Mask m) { return static_cast<unsigned>(_mm256_movemask_pd(m)); }
  // This is the inverse of Bits: for example, bits 0b0110 sets lanes 1 and 2 to all ones.
  static Mask FromBits(unsigned bits) {
    const __m256i lanes = _mm256_set_epi64x(8, 4, 2, 1);
    const __m256i set = _mm256_and_si256(_mm256_set1_epi64x(bits & 0xFu), lanes);
    return _mm256_castsi256_pd(_mm256_cmpeq_epi64(set, lanes));
  }
};

} // namespace

void BlendFastAvx2(const FastRun& run) { BlendFastChunks<Avx2>(run); }

} // namespace qm::morph

#pragma GCC pop_options

#endif
