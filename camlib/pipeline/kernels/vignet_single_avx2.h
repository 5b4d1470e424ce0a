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
// alone, computed to within 3e-8 instead of a rounding of the sample.
//
// The three colours share all of f but E: with the tolerance t (below)
// added once, h = fl(fl((k - 1) Y + t) + E) for each colour, and a lane is
// certain when the fraction h - floor(h) of every colour is at least 2 t;
// then floor(h) is the floor of the rule's value less the sample.
//
// The bound, with u = 2^-24 (single precision's relative rounding) and
// k - 1 held in floats (rounded once from the double k - 1, so within
// 1.01 u of it). Y is a sum of positive terms, taken as two halves and
// their sum: its four constants err by at most u Y together, its products
// (one with FMA, three without) by u Y together, and its three sums by
// 2 u Y together (two of disjoint parts, one of the whole), so it is within
// 4.01 u Y and (k - 1) Y within 5.02 u |k - 1| Y. The product and the sum
// with t add at most u (|k - 1| Y + t) (2.01 u |k - 1| Y + u t without
// FMA). E's terms sum to at most 0.00016 times the largest sample
// plus 0.0086 (E_max: under 0.05 for 8-bit samples, 10.5 for 16-bit
// ones), and E is computed within 7 u E_max; the sum h adds at most
// u (|k - 1| Y + t + E_max) more. The double rule itself lies within
// 2^-29 of the real value wherever |k - 1| Y is under 1.1 * 2^20. So h is
// within D = 7.03 u |k - 1| Y (8.04 u without FMA) + 2 u t + 8 u E_max +
// 2^-29 of the rule's value less the sample, plus t, and the fraction
// h - floor(h) is exact but for h in [-1/2, 0), where it may round by
// 2^-25. Then h - n >= 2 t, n = floor(h), gives n + t - D - 2^-25 <=
// value < n + 1 - t + D: one floor n wherever D + 2^-25 <= t. A lane passes
// only with t <= 1/2 (the fraction is at most 1), which keeps |k - 1| Y
// under 1.1 * 2^20 and 2 u t under u. The tolerance used is t = 8 u |k - 1| Y
// (10 u without FMA) plus `floor` (2^-22 for 8-bit samples, 2^-17 for
// 16-bit ones), computed in floats from k - 1 and Y as held: at least
// 7.99 u |k - 1| Y (9.99 u) + floor (1 - u), which exceeds D + 2^-25 and
// the terms of second order in u. A NaN fraction needs an infinite or NaN
// h, which only a gain with an infinite, NaN or huge tolerance gives: such
// a lane never passes.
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
// place through vignetting at gains `km1` (each gain less one): each the
// sample plus floor(h), not clamped (a certain lane's sum lies within
// 2^21 + 65535 of 0, an uncertain one's anywhere at or above INT32_MIN).
// Returns the certain lanes, a bit each. `floor` is the constant part of
// the tolerance (see above).
//
// With `High` (for samples the caller clamps to a maximum m, `high` = m +
// 12) a lane is also certain where fl(base - 2 t) >= high with t < 1/2:
// every colour's h is then at least base - E_max less a rounding of base
// (under 2^21 in size there, so within 1/8), so the rule's value less the
// sample, at least h - 2 t, is at least m + 1 whatever the sample: the
// rule stores m, and so does the sample plus floor(h), clamped. That
// settles the strong gains whose small parts leave many fractions under
// 2 t but clamp every colour. `clamped`, when given, receives those lanes
// alone: the rule stores m in each of their colours.
template <bool Fma, bool High = false>
VT_AVX2F inline int Vignet(__m256i& sr, __m256i& sg, __m256i& sb, __m256 km1, float floor, float high = 0,
                           int* clamped = nullptr) {
  const __m256 r = _mm256_cvtepi32_ps(sr), g = _mm256_cvtepi32_ps(sg), b = _mm256_cvtepi32_ps(sb);
  // Y as two halves and their sum: one step shorter than a chain of three.
  const __m256 y = _mm256_add_ps(MulAdd<Fma>(F(0.29901792f), r, F(18.6304f)),
                                 MulAdd<Fma>(F(0.58697404f), g, _mm256_mul_ps(F(0.11399476f), b)));
  const __m256 absK = _mm256_and_ps(km1, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
  // 8 u |k - 1| Y + floor (10 u without FMA; 8 u = 2^-21 and 10 u = 5 * 2^-23
  // are exact, and the product by 2^-21 loses something only for a gain
  // within 2^-100 of 1, far below the floor), and (k - 1) Y + t. The gain's
  // factor is ready long before Y, which then waits for one step less.
  const __m256 scale = _mm256_mul_ps(absK, F(Fma ? 1.0f / 2097152 : 5.0f / 8388608));
  const __m256 tol = MulAdd<Fma>(scale, y, F(floor));
  const __m256 base = MulAdd<Fma>(km1, y, tol);
  const __m256 e[3] = {
      MulAdd<Fma>(F(0.00004476f), b, MulAdd<Fma>(F(-0.00003596f), g, MulAdd<Fma>(F(-0.00002208f), r, F(-0.0036f)))),
      MulAdd<Fma>(F(-0.00003524f), b, MulAdd<Fma>(F(0.00001404f), g, MulAdd<Fma>(F(0.00001792f), r, F(-0.0086f)))),
      MulAdd<Fma>(F(-0.00005524f), b, MulAdd<Fma>(F(-0.00003596f), g, MulAdd<Fma>(F(0.00006792f), r, F(-0.0046f))))};
  __m256i* const s[3] = {&sr, &sg, &sb};
  __m256 frac = _mm256_setzero_ps();  // the least of the three fractions
  for (int c = 0; c < 3; ++c) {
    const __m256 h = _mm256_add_ps(base, e[c]), n = _mm256_floor_ps(h), part = _mm256_sub_ps(h, n);
    frac = c == 0 ? part : _mm256_min_ps(frac, part);
    // A certain lane's floor is under 2^21 in size; an uncertain one's may
    // convert to INT32_MIN, which the sum with the sample keeps in range.
    *s[c] = _mm256_add_epi32(*s[c], _mm256_cvttps_epi32(n));
  }
  const __m256 twice = _mm256_add_ps(tol, tol);
  const __m256 sure = _mm256_cmp_ps(frac, twice, _CMP_GE_OQ);
  if constexpr (!High) {
    (void)high, (void)clamped;
    return _mm256_movemask_ps(sure);
  } else {
    const __m256 above = _mm256_and_ps(_mm256_cmp_ps(tol, F(0.5f), _CMP_LT_OQ),
                                       _mm256_cmp_ps(_mm256_sub_ps(base, twice), F(high), _CMP_GE_OQ));
    if (clamped) *clamped = _mm256_movemask_ps(above);
    return _mm256_movemask_ps(_mm256_or_ps(sure, above));
  }
}

}  // namespace vantrel::pl::vec::single
