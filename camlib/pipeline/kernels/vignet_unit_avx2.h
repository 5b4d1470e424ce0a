// Vignetting at a gain of exactly 1 in 32-bit integers, for the AVX2 colour
// passes: the whole middle of a frame whose vignetting starts part way out.
//
// There the rule's value for red is the real number r + E_r with
//   E_r = -0.00002208 r - 0.00003596 g + 0.00004476 b - 0.0036
// (green and blue alike, see kTerms), so 10^8 E is an exact integer linear
// form of the samples. The double rule computes r + E_r within 2^-30 for
// samples up to kMaxSample (a few roundings of sums below 2^13, and the
// decimal constants' own roundings). For such samples |E| < 1, so where
// 10^8 E is not zero, E is at least 10^-8 from every whole number and the
// rule's truncated result is the sample plus floor(E): the sample less one
// where E is negative (a sample of 0 less one clamps to 0, as the rule's
// truncation of a value between -1 and 0 does), else the sample. Where some
// lane's 10^8 E is zero the sign is the double rule's rounding, so the
// whole group goes to it.
#pragma once

#include <immintrin.h>

#include <cstdint>

#ifndef VT_AVX2
#define VT_AVX2 __attribute__((target("avx2")))
#endif

namespace vantrel::pl::vec::unit {

// Up to here |E| stays below 1 (0.00015912 max + 0.0086 < 1) and every
// sample fits a signed 16-bit half of the pair multiply-adds.
constexpr uint32_t kMaxSample = 6000;

// 10^8 E per colour: the red, green and blue terms and the constant.
constexpr int32_t kTerms[3][4] = {
    {-2208, -3596, 4476, -360000}, {1792, 1404, -3524, -860000}, {6792, -3596, -5524, -460000}};

// Red, green and blue of eight pixels (one 32-bit lane each, 0 .. kMaxSample)
// through the rule at gain 1, each clamped to 0 .. `top`. Returns false,
// changing nothing, where some lane's result is the double rule's to
// decide.
VT_AVX2 inline bool Vignet(__m256i& r, __m256i& g, __m256i& b, __m256i top) {
  const __m256i rg = _mm256_or_si256(r, _mm256_slli_epi32(g, 16));
  __m256i e[3], zero = _mm256_setzero_si256();
  for (int c = 0; c < 3; ++c) {
    const __m256i pair =
        _mm256_set1_epi32(int32_t(uint32_t(uint16_t(kTerms[c][0])) | uint32_t(uint16_t(kTerms[c][1])) << 16));
    const __m256i sum =
        _mm256_add_epi32(_mm256_madd_epi16(rg, pair), _mm256_madd_epi16(b, _mm256_set1_epi32(kTerms[c][2])));
    e[c] = _mm256_add_epi32(sum, _mm256_set1_epi32(kTerms[c][3]));
    zero = _mm256_or_si256(zero, _mm256_cmpeq_epi32(e[c], _mm256_setzero_si256()));
  }
  if (!_mm256_testz_si256(zero, zero)) return false;
  __m256i* const s[3] = {&r, &g, &b};
  for (int c = 0; c < 3; ++c)  // the sign of E is floor(E): -1 or 0
    *s[c] = _mm256_min_epi32(
        _mm256_max_epi32(_mm256_add_epi32(*s[c], _mm256_srai_epi32(e[c], 31)), _mm256_setzero_si256()), top);
  return true;
}

}  // namespace vantrel::pl::vec::unit
