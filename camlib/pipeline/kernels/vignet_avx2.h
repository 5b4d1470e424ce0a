// The vignetting rule on four pixels in double lanes, for the AVX2 bodies:
// every product and sum the scalar rule's in the same order, so the
// truncated samples match it exactly. Only for processors with AVX2.
#pragma once

#include <immintrin.h>

#define VT_AVX2 __attribute__((target("avx2")))

namespace vantrel::pl::vec::vignet {

VT_AVX2 inline __m256d K(double v) { return _mm256_set1_pd(v); }

// One output channel: (((wr * r + wg * g) + wb * b) + k18) - c, as written.
VT_AVX2 inline __m256d Mix(__m256d wr, __m256d r, __m256d wg, __m256d g, __m256d wb, __m256d b, __m256d k18, double c) {
  const __m256d s = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(wr, r), _mm256_mul_pd(wg, g)), _mm256_mul_pd(wb, b));
  return _mm256_sub_pd(_mm256_add_pd(s, k18), K(c));
}

// max above max, 0 below 0 and for NaN, else truncated. The maximum's
// instruction returns its second operand (zero) when either is NaN, so one
// instruction does the lower end.
VT_AVX2 inline __m128i Clamp(__m256d v, __m256d max) {
  return _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(v, _mm256_setzero_pd()), max));
}

// Red, green and blue of four pixels under gains `k`, each clamped to `top`.
VT_AVX2 inline void Rule(__m256d k, __m256d r, __m256d g, __m256d b, __m256d top, __m128i out[3]) {
  const __m256d kr = _mm256_mul_pd(K(0.29901792), k), kg = _mm256_mul_pd(K(0.58697404), k),
                kb = _mm256_mul_pd(K(0.11399476), k), k18 = _mm256_mul_pd(K(18.6304), k);
  const __m256d r2 = Mix(_mm256_add_pd(kr, K(0.70096)), r, _mm256_sub_pd(kg, K(0.58701)), g,
                         _mm256_sub_pd(kb, K(0.11395)), b, k18, 18.634);
  const __m256d g2 = Mix(_mm256_sub_pd(kr, K(0.299)), r, _mm256_add_pd(kg, K(0.41304)), g,
                         _mm256_sub_pd(kb, K(0.11403)), b, k18, 18.639);
  const __m256d b2 = Mix(_mm256_sub_pd(kr, K(0.29895)), r, _mm256_sub_pd(kg, K(0.58701)), g,
                         _mm256_add_pd(kb, K(0.88595)), b, k18, 18.635);
  out[0] = Clamp(r2, top);
  out[1] = Clamp(g2, top);
  out[2] = Clamp(b2, top);
}

// Rule on half H (pixels 4 H .. 4 H + 3) of eight pixels whose colours, one
// 32-bit lane a pixel, are the samples `in0`, `in1`, `in2`, at that half's
// gains `k`, into that half of `r`, `g`, `b`: what the separate stage
// stores there, for the colour passes' uncertain half groups.
template <int H>
VT_AVX2 inline __attribute__((always_inline)) void RuleOnHalf(__m256d k, __m256i in0, __m256i in1, __m256i in2,
                                                              __m256d top, __m256i& r, __m256i& g, __m256i& b) {
  __m128i s[3];
  Rule(k, _mm256_cvtepi32_pd(_mm256_extracti128_si256(in0, H)), _mm256_cvtepi32_pd(_mm256_extracti128_si256(in1, H)),
       _mm256_cvtepi32_pd(_mm256_extracti128_si256(in2, H)), top, s);
  r = _mm256_inserti128_si256(r, s[0], H), g = _mm256_inserti128_si256(g, s[1], H);
  b = _mm256_inserti128_si256(b, s[2], H);
}

}  // namespace vantrel::pl::vec::vignet
