// The vector kernel on AVX-512: eight doubles per register, comparisons into mask
// registers. Only this file's functions use the instructions; the dispatcher calls it
// on processors that have them.
#include <immintrin.h>

#include <cstdint>

#include "morph/blend_exact.h"
#include "morph/blend_fast.h"

#if defined(__x86_64__) || defined(__i386__)

#pragma GCC push_options
#pragma GCC target("avx512f,avx512vl,bmi2")

#include "morph/blend_fast_body.h"

namespace qm::morph {
namespace {

struct Avx512 {
  static constexpr int kLanes = 8;
  using Vec = __m512d;
  using Mask = __mmask8;

  // The zero-masking forms: the plain ones start from an "undefined" register that
  // GCC 12 reports as maybe uninitialized.
  static constexpr __mmask8 kAll = 0xFF;
  static __m512d Widen(__m256 v) { return _mm512_maskz_cvtps_pd(kAll, v); }
  static __m256 Narrow(__m512d v) { return _mm512_maskz_cvtpd_ps(kAll, v); }

  static Vec Load(const float* p) { return Widen(_mm256_loadu_ps(p)); }

  // The tolerance test's bounds as floats, in the coordinates' own order: a float t
  // is at least a double d exactly when it is at least d rounded up to a float, and at
  // most d exactly when at most d rounded down. Compared before widening, sixteen
  // lanes at a time.
  //
  // Lanes 24 to 31 repeat the first eight bounds of the next chunk (LinkPair), so that
  // the floats 16 to 31 of a pair of chunks meet their bounds in one load.
  struct Bounds {
    alignas(64) float low[32];
    alignas(64) float high[32];
  };
  // The bounds of coordinate vector j (0 to 2) of a chunk whose original coordinates are
  // o, with the margins of ToleranceBounds, but settled as floats from the start: the
  // band's one float above o + r - m, if any, is o + r + m rounded down, found by one
  // comparison of floats instead of by rounding o + r and comparing doubles twice. Once
  // per vertex, this was a sixth of a delta blend's time at 100,000 vertices.
  static void SetToleranceBounds(const FastRun& run, Vec o, Bounds& bounds, int j,
                                 bool& ambiguous) {
    constexpr int kUp = _MM_FROUND_TO_POS_INF | _MM_FROUND_NO_EXC;
    constexpr int kDown = _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC;
    float* const low = bounds.low + 8 * j;
    float* const high = bounds.high + 8 * j;
    if (run.radius == 0.0) {
      // Only equal coordinates pass, infinities included; o is a float already.
      _mm256_store_ps(low, Narrow(o));
      _mm256_store_ps(high, Narrow(o));
      return;
    }
    const Vec radius = Broadcast(run.radius);
    const Vec scale = Add(Abs(o), radius);
    const Vec margin = Mul(scale, Broadcast(0x1p-50));
    const Vec inner = Max(Sub(radius, margin), Zero());
    const Vec outer = Add(radius, margin);
    const Vec innerHigh = Add(o, inner);
    const Vec innerLow = Sub(o, inner);
    // Within a margin of o +- r, the same as testing o +- r itself: the threshold is
    // 2^30 times the margin.
    const Vec crowded = Mul(scale, Broadcast(0x1p-20));
    if (Any(Or(Greater(crowded, Abs(innerHigh)), Greater(crowded, Abs(innerLow)))))
      ambiguous = true;
    const __m256 highF = _mm512_maskz_cvt_roundpd_ps(kAll, innerHigh, kDown);
    const __m256 lowF = _mm512_maskz_cvt_roundpd_ps(kAll, innerLow, kUp);
    const __m256 highBand = _mm512_maskz_cvt_roundpd_ps(kAll, Add(o, outer), kDown);
    const __m256 lowBand = _mm512_maskz_cvt_roundpd_ps(kAll, Sub(o, outer), kUp);
    _mm256_store_ps(high, highF);
    _mm256_store_ps(low, lowF);
    unsigned up = _mm256_cmp_ps_mask(highBand, highF, _CMP_GT_OQ);
    unsigned down = _mm256_cmp_ps_mask(lowBand, lowF, _CMP_LT_OQ);
    if ((up | down) == 0) return;
    alignas(32) float originals[8], highs[8], lows[8];
    _mm256_store_ps(originals, Narrow(o));
    _mm256_store_ps(highs, highBand);
    _mm256_store_ps(lows, lowBand);
    for (; up != 0; up &= up - 1) {
      const int lane = __builtin_ctz(up);
      if (BandFloatWithin(run, originals[lane], highs[lane])) high[lane] = highs[lane];
    }
    for (; down != 0; down &= down - 1) {
      const int lane = __builtin_ctz(down);
      if (BandFloatWithin(run, originals[lane], lows[lane])) low[lane] = lows[lane];
    }
  }
  static constexpr bool kPairs = true;
  static void LinkPair(Bounds& bounds, const Bounds& next) {
    _mm256_store_ps(bounds.low + 24, _mm256_load_ps(next.low));
    _mm256_store_ps(bounds.high + 24, _mm256_load_ps(next.high));
  }
  // The 48 coordinates of chunks c and c + 1 in three registers of sixteen floats.
  static std::uint64_t InsideBitsPair(const float* floats, const Bounds& bounds,
                                      const Bounds& next) {
    const auto inside = [](__m512 t, const float* low, const float* high) -> std::uint64_t {
      const __mmask16 above = _mm512_cmp_ps_mask(t, _mm512_loadu_ps(low), _CMP_GE_OQ);
      return _mm512_mask_cmp_ps_mask(above, t, _mm512_loadu_ps(high), _CMP_LE_OQ);
    };
    return inside(_mm512_loadu_ps(floats), bounds.low, bounds.high) |
           inside(_mm512_loadu_ps(floats + 16), bounds.low + 16, bounds.high + 16) << 16 |
           inside(_mm512_loadu_ps(floats + 32), next.low + 8, next.high + 8) << 32;
  }
  static unsigned InsideBits(const float* floats, const Vec (&)[3], const Bounds& bounds) {
    const __m512 first = _mm512_loadu_ps(floats);
    const __m256 last = _mm256_loadu_ps(floats + 16);
    const __mmask16 aboveFirst = _mm512_cmp_ps_mask(first, _mm512_load_ps(bounds.low), _CMP_GE_OQ);
    const __mmask16 insideFirst =
        _mm512_mask_cmp_ps_mask(aboveFirst, first, _mm512_load_ps(bounds.high), _CMP_LE_OQ);
    const __mmask8 aboveLast =
        _mm256_cmp_ps_mask(last, _mm256_load_ps(bounds.low + 16), _CMP_GE_OQ);
    const __mmask8 insideLast =
        _mm256_mask_cmp_ps_mask(aboveLast, last, _mm256_load_ps(bounds.high + 16), _CMP_LE_OQ);
    return static_cast<unsigned>(insideFirst) | static_cast<unsigned>(insideLast) << 16;
  }

  // Sums halfway between floats: the low 29 bits XOR 0x10000000 is 0 exactly there, and
  // the smallest such value over a chunk's sums tells whether any was.
  using Mids = __m512i;
  static Mids MidsNone() { return _mm512_set1_epi64(-1); }
  static Mids MidsAdd(Mids m, Vec sum) {
    constexpr int kAndThenXor = 0x6A; // (a & b) ^ c
    const __m512i key =
        _mm512_ternarylogic_epi64(_mm512_castpd_si512(sum), _mm512_set1_epi64(0x1FFFFFFF),
                                  _mm512_set1_epi64(0x10000000), kAndThenXor);
    return _mm512_maskz_min_epu64(kAll, m, key);
  }
  static bool MidsAny(Mids m) { return _mm512_cmpeq_epi64_mask(m, _mm512_setzero_si512()) != 0; }

  // Floats in the low eight lanes of a register.
  using FVec = __m512;
  static FVec FZero() { return _mm512_setzero_ps(); }
  static FVec FBroadcast(float x) { return _mm512_set1_ps(x); }
  static FVec FAdd(FVec a, FVec b) { return _mm512_add_ps(a, b); }
  static FVec FAddWhere(unsigned lanes, FVec a, FVec b) {
    return _mm512_mask_add_ps(a, static_cast<__mmask16>(lanes), a, b);
  }
  // Round to nearest with every exception suppressed: no flag raised.
  static constexpr int kQuiet = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
  static constexpr bool kQuietRounding = true;
  static FVec FAddQuiet(FVec a, FVec b) { return _mm512_maskz_add_round_ps(0xFFFF, a, b, kQuiet); }
  static FVec FAddWhereQuiet(unsigned lanes, FVec a, FVec b) {
    return _mm512_mask_add_round_ps(a, static_cast<__mmask16>(lanes), a, b, kQuiet);
  }
  static Vec RoundToFloatQuiet(Vec v) {
    return Widen(_mm512_maskz_cvt_roundpd_ps(kAll, v, kQuiet));
  }
  // The low half by a shuffle: the cast intrinsic starts from an "undefined" register.
  static Vec Widen(FVec v) {
    return Widen(__m256(__builtin_shufflevector(v, v, 0, 1, 2, 3, 4, 5, 6, 7)));
  }
  // One float per vertex spread over the lanes of coordinate vector j (0 to 2) of the
  // chunk whose floats are the low eight of v, or (j 3 to 5) of the high eight.
  static FVec SpreadVertices(FVec v, int j) {
    alignas(64) static constexpr int kVertexOfLane[6][16] = {
        {0, 0, 0, 1, 1, 1, 2, 2},         {2, 3, 3, 3, 4, 4, 4, 5},
        {5, 5, 6, 6, 6, 7, 7, 7},         {8, 8, 8, 9, 9, 9, 10, 10},
        {10, 11, 11, 11, 12, 12, 12, 13}, {13, 13, 14, 14, 14, 15, 15, 15}};
    return _mm512_maskz_permutexvar_ps(0xFFFF, _mm512_load_si512(kVertexOfLane[j]), v);
  }
  // The bits at vertex starts (0, 3, 6, ...) gathered into bits 0, 1, 2, ...: of one
  // chunk, and of two.
  static unsigned VertexBits(unsigned starts) {
    return _pext_u32(starts, static_cast<unsigned>(VertexStarts<8>()));
  }
  static unsigned VertexBitsPair(std::uint64_t starts) {
#if defined(__x86_64__)
    return static_cast<unsigned>(_pext_u64(starts, VertexStarts<16>()));
#else // 32-bit x86 has no 64-bit pext: one per chunk
    return VertexBits(static_cast<unsigned>(starts)) |
           VertexBits(static_cast<unsigned>(starts >> 24)) << 8;
#endif
  }
  static void Store(float* p, Vec v) { _mm256_storeu_ps(p, Narrow(v)); }
  static Vec Broadcast(double x) { return _mm512_set1_pd(x); }
  static Vec Zero() { return _mm512_setzero_pd(); }
  static Vec Add(Vec a, Vec b) { return _mm512_add_pd(a, b); }
  static Vec Sub(Vec a, Vec b) { return _mm512_sub_pd(a, b); }
  static Vec Mul(Vec a, Vec b) { return _mm512_mul_pd(a, b); }
  static Vec Div(Vec a, Vec b) { return _mm512_div_pd(a, b); }
  static Vec MulAdd(Vec a, Vec b, Vec c) { return _mm512_fmadd_pd(a, b, c); }
  static Vec Abs(Vec v) { return _mm512_abs_pd(v); }
  static Vec Max(Vec a, Vec b) { return _mm512_maskz_max_pd(kAll, a, b); }
  static Vec RoundToFloat(Vec v) { return Widen(Narrow(v)); }
  static Vec Select(Mask m, Vec whenSet, Vec otherwise) {
    return _mm512_mask_blend_pd(m, otherwise, whenSet);
  }

  // lo <= t <= hi: the second comparison only where the first held.
  static Mask Within(Vec t, Vec lo, Vec hi) {
    return _mm512_mask_cmp_pd_mask(_mm512_cmp_pd_mask(t, lo, _CMP_GE_OQ), t, hi, _CMP_LE_OQ);
  }
  // a + t w in the lanes of `where`, a itself elsewhere.
  static Vec MulAddWhere(Mask where, Vec t, Vec w, Vec a) {
    return _mm512_mask3_fmadd_pd(t, w, a, where);
  }
  static Mask LessEqual(Vec a, Vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_LE_OQ); }
  static Mask Greater(Vec a, Vec b) { return _mm512_cmp_pd_mask(a, b, _CMP_GT_OQ); }
  static Mask NotZero(Vec v) { return _mm512_cmp_pd_mask(v, _mm512_setzero_pd(), _CMP_NEQ_UQ); }
  static Mask IsNan(Vec v) { return _mm512_cmp_pd_mask(v, v, _CMP_UNORD_Q); }
  static Mask Midpoint(Vec v) {
    const __m512i low = _mm512_and_si512(_mm512_castpd_si512(v), _mm512_set1_epi64(0x1FFFFFFF));
    return _mm512_cmpeq_epi64_mask(low, _mm512_set1_epi64(0x10000000));
  }
  static Mask None() { return 0; }
  static Mask Or(Mask a, Mask b) { return static_cast<Mask>(a | b); }
  static bool Any(Mask m) { return m != 0; }
  static unsigned Bits(Mask m) { return m; }
  static Mask FromBits(unsigned bits) { return static_cast<Mask>(bits & 0xFFu); }
};

} // namespace

void BlendFastAvx512(const FastRun& run) { BlendFastChunks<Avx512>(run); }

} // namespace qm::morph

#pragma GCC pop_options

#endif
