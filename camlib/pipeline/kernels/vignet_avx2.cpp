/*
 * Applies the vignetting rule in place to a row, four pixels a step. Each pixel's distance selects
 * a gain from a table, and vignet::Rule combines it with the three colours in double lanes. The
 * 8-bit and 16-bit entry points share one template and return pixels done, not samples, leaving up
 * to three to the caller.
 */
#include <immintrin.h>

#include "pipeline/kernels/vignet_avx2.h"
#include "pipeline/kernels/vignet_vec.h"

namespace vantrel::pl::vec {
namespace {

template <typename T>
VT_AVX2 inline __m256d Channel(const T* p, unsigned spp) {
  return _mm256_cvtepi32_pd(_mm_setr_epi32(p[0], p[spp], p[2 * spp], p[3 * spp]));
}

// Writes single samples `spp` apart, so a fourth sample in a pixel is never touched.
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
    // Distances index `gain` unchecked, so each must lie within the table.
    const __m256d k = _mm256_setr_pd(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]]);
    T* p = row + x * spp;
    const __m256d r = Channel(p + ri, spp), g = Channel(p + 1, spp), b = Channel(p + bi, spp);
    __m128i out[3];
    // Every output mixes all three inputs, so all are loaded before any is stored.
    vignet::Rule(k, r, g, b, top, out);
    Put(p + ri, spp, out[0]);
    Put(p + 1, spp, out[1]);
    Put(p + bi, spp, out[2]);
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
