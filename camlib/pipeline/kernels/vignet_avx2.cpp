#include <immintrin.h>

#include "pipeline/kernels/vignet_vec.h"

#define VT_AVX2 __attribute__((target("avx2")))

namespace vantrel::pl::vec {
namespace {

VT_AVX2 inline __m256d K(double v) { return _mm256_set1_pd(v); }

// One output channel: (((wr * r + wg * g) + wb * b) + k18) - c, as written.
VT_AVX2 inline __m256d Mix(__m256d wr, __m256d r, __m256d wg, __m256d g, __m256d wb, __m256d b, __m256d k18, double c) {
  const __m256d s = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(wr, r), _mm256_mul_pd(wg, g)), _mm256_mul_pd(wb, b));
  return _mm256_sub_pd(_mm256_add_pd(s, k18), K(c));
}

// max above max, 0 below 0 and for NaN, else truncated.
VT_AVX2 inline __m128i Clamp(__m256d v, __m256d max) {
  const __m256d nonNegative = _mm256_and_pd(v, _mm256_cmp_pd(v, _mm256_setzero_pd(), _CMP_GE_OQ));
  return _mm256_cvttpd_epi32(_mm256_min_pd(nonNegative, max));
}

template <typename T>
VT_AVX2 inline __m256d Channel(const T* p, unsigned spp) {
  return _mm256_cvtepi32_pd(_mm_setr_epi32(p[0], p[spp], p[2 * spp], p[3 * spp]));
}

template <typename T>
VT_AVX2 inline void Put(T* p, unsigned spp, __m128i v) {
  p[0] = T(_mm_cvtsi128_si32(v));
  p[spp] = T(_mm_extract_epi32(v, 1));
  p[2 * spp] = T(_mm_extract_epi32(v, 2));
  p[3 * spp] = T(_mm_extract_epi32(v, 3));
}

template <typename T>
VT_AVX2 size_t Body(T* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max, unsigned spp,
                    bool bgr) {
  const unsigned ri = bgr ? 2 : 0, bi = 2 - ri;  // samples holding red and blue
  const __m256d top = _mm256_set1_pd(double(max));
  size_t x = 0;
  for (; x + 4 <= pixels; x += 4) {
    // Four scalar loads: cheaper than a gather where gathers are microcoded.
    const int32_t* d = distance + x;
    const __m256d k = _mm256_setr_pd(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]]);
    T* p = row + x * spp;
    const __m256d r = Channel(p + ri, spp), g = Channel(p + 1, spp), b = Channel(p + bi, spp);
    const __m256d kr = _mm256_mul_pd(K(0.29901792), k), kg = _mm256_mul_pd(K(0.58697404), k),
                  kb = _mm256_mul_pd(K(0.11399476), k), k18 = _mm256_mul_pd(K(18.6304), k);
    const __m256d r2 = Mix(_mm256_add_pd(kr, K(0.70096)), r, _mm256_sub_pd(kg, K(0.58701)), g,
                           _mm256_sub_pd(kb, K(0.11395)), b, k18, 18.634);
    const __m256d g2 = Mix(_mm256_sub_pd(kr, K(0.299)), r, _mm256_add_pd(kg, K(0.41304)), g,
                           _mm256_sub_pd(kb, K(0.11403)), b, k18, 18.639);
    const __m256d b2 = Mix(_mm256_sub_pd(kr, K(0.29895)), r, _mm256_sub_pd(kg, K(0.58701)), g,
                           _mm256_add_pd(kb, K(0.88595)), b, k18, 18.635);
    Put(p + ri, spp, Clamp(r2, top));
    Put(p + 1, spp, Clamp(g2, top));
    Put(p + bi, spp, Clamp(b2, top));
  }
  return x;
}

}  // namespace

VT_AVX2 size_t Vignet(uint8_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max,
                      unsigned spp, bool bgr) {
  return Body(row, pixels, distance, gain, max, spp, bgr);
}
VT_AVX2 size_t Vignet(uint16_t* row, size_t pixels, const int32_t* distance, const double* gain, uint32_t max,
                      unsigned spp, bool bgr) {
  return Body(row, pixels, distance, gain, max, spp, bgr);
}

}  // namespace vantrel::pl::vec
