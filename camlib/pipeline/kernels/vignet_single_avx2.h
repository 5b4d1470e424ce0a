// Vignetting in single precision for the AVX2 colour passes, eight pixels
// a vector, with a proven bound on its distance from the double rule: a
// lane whose truncated sample that bound leaves certain gets exactly what
// the double rule stores; the others are reported for the double rule.
//
// The rule gives each colour k * luma + chroma terms. Written around the
// sample itself, red's result is
//   r + (k - 1) Y + E_r,   Y = 0.29901792 r + 0.58697404 g + 0.11399476 b + 18.6304,
// with E_r = -0.00002208 r - 0.00003596 g + 0.00004476 b - 0.0036 (green's
// and blue's alike, see Vignet), the same real number as the rule's. Only
// the small part f = (k - 1) Y + E is computed in floats: the truncated
// result is the sample plus floor(f), clamped, so the rounding of a sum
// near the sample's size never enters, and at a gain of exactly 1 (the
// whole middle of a frame whose vignetting starts part way out) f is E
// alone, computed to within 1e-8 instead of a rounding of the sample.
//
// The bound, with u = 2^-24 (single precision's relative rounding) and
// k - 1 held in floats (rounded once from the double k - 1, so within
// 1.01 u of it): Y is a sum of positive terms whose four constants and at
// most six roundings each err by at most u Y, so it is within 7.1 u Y; the
// product and the sum with E add at most u |k - 1| Y and u |f|. E's terms
// sum to at most 0.00016 times the largest sample plus 0.0086 (E_max:
// under 0.05 for 8-bit samples, 10.5 for 16-bit ones), and E is computed
// within 7 u E_max. The double rule itself lies within 2^-29 of the real
// value for every gain certified here (|k - 1| Y under 2^19). So f is
// within 10.2 u |k - 1| Y + 8 u E_max + 2^-29 of the rule's value less the
// sample. The tolerance used is 16 u |k - 1| Y plus `floor` (16 u for 8-bit
// samples, 256 u for 16-bit ones): it exceeds that distance by more than
// u (|f| + 1), the most the roundings of f - tol and f + tol can move them,
// so equal floors of those two give the floor of the rule's value less the
// sample. A tolerance of one half or more (or a NaN or infinite gain) is
// never certain.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "pipeline/kernels/vignet_window.h"

#ifndef VT_AVX2
#define VT_AVX2 __attribute__((target("avx2")))
#endif
#ifndef VT_AVX2F
#define VT_AVX2F __attribute__((target("avx2,fma")))
#endif

namespace vantrel::pl::vec::single {

VT_AVX2 inline __m256 F(float v) { return _mm256_set1_ps(v); }

// One multiply and add, fused where the processor does that in one step
// (one rounding instead of two: never further from the exact value, so the
// bound holds for both).
template <bool Fma>
VT_AVX2F inline __m256 MulAdd(__m256 a, __m256 b, __m256 c) {
  if constexpr (Fma)
    return _mm256_fmadd_ps(a, b, c);
  else
    return _mm256_add_ps(_mm256_mul_ps(a, b), c);
}

// The distance codes of eight pixels.
VT_AVX2 inline __m256i Codes(const int32_t* d) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)); }
VT_AVX2 inline __m256i Codes(const uint16_t* d) {
  return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)));
}

// table[d[0]] .. table[d[7]]: one load of the window of the table that
// holds the group's codes and a permute where it does, else eight scalar
// loads, which beat a gather on processors whose gathers are microcoded.
template <typename Dist>
VT_AVX2 inline __m256 Gains(const float* table, const Dist* d) {
  const int64_t start = WindowStart<Dist, 8>(d);
  if (start >= 0) {
    const __m256i at = _mm256_sub_epi32(Codes(d), _mm256_set1_epi32(int32_t(start)));
    if (_mm256_testz_si256(at, _mm256_set1_epi32(~7)))
      return _mm256_permutevar8x32_ps(_mm256_loadu_ps(table + start), at);
  }
  return _mm256_setr_ps(table[d[0]], table[d[1]], table[d[2]], table[d[3]], table[d[4]], table[d[5]], table[d[6]],
                        table[d[7]]);
}

// Red, green and blue of eight pixels (one 32-bit lane each, 0 .. 65535) in
// place through vignetting at gains `km1` (each gain less one), each
// clamped to `top`. Lanes that are not certain keep some value in range;
// returns the certain lanes, a bit each. `floor` is the constant part of
// the tolerance (see above).
template <bool Fma>
VT_AVX2F inline int Vignet(__m256i& sr, __m256i& sg, __m256i& sb, __m256 km1, float floor, __m256i top) {
  const __m256 r = _mm256_cvtepi32_ps(sr), g = _mm256_cvtepi32_ps(sg), b = _mm256_cvtepi32_ps(sb);
  const __m256 y = _mm256_add_ps(
      MulAdd<Fma>(F(0.11399476f), b, MulAdd<Fma>(F(0.58697404f), g, _mm256_mul_ps(F(0.29901792f), r))), F(18.6304f));
  const __m256 e[3] = {
      MulAdd<Fma>(F(0.00004476f), b, MulAdd<Fma>(F(-0.00003596f), g, MulAdd<Fma>(F(-0.00002208f), r, F(-0.0036f)))),
      MulAdd<Fma>(F(-0.00003524f), b, MulAdd<Fma>(F(0.00001404f), g, MulAdd<Fma>(F(0.00001792f), r, F(-0.0086f)))),
      MulAdd<Fma>(F(-0.00005524f), b, MulAdd<Fma>(F(-0.00003596f), g, MulAdd<Fma>(F(0.00006792f), r, F(-0.0046f))))};
  const __m256 absK = _mm256_and_ps(km1, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
  // 16 u |k - 1| Y + floor; the multiply by 2^-20 is exact.
  const __m256 tol = MulAdd<Fma>(absK, _mm256_mul_ps(y, F(1.0f / 1048576)), F(floor));
  __m256 ok = _mm256_cmp_ps(tol, F(0.5f), _CMP_LT_OQ);
  __m256i* const s[3] = {&sr, &sg, &sb};
  for (int c = 0; c < 3; ++c) {
    const __m256 f = MulAdd<Fma>(km1, y, e[c]);
    const __m256 lo = _mm256_floor_ps(_mm256_sub_ps(f, tol)), hi = _mm256_floor_ps(_mm256_add_ps(f, tol));
    ok = _mm256_and_ps(ok, _mm256_cmp_ps(lo, hi, _CMP_EQ_OQ));
    // A certain lane's floor is below 2^19 + 1 in size; an uncertain one's
    // may convert to INT32_MIN, which the clamp holds at 0 until the double
    // rule replaces it.
    const __m256i n = _mm256_cvttps_epi32(lo);
    *s[c] = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(*s[c], n), _mm256_setzero_si256()), top);
  }
  return _mm256_movemask_ps(ok);
}

}  // namespace vantrel::pl::vec::single
