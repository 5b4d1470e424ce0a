// The vignetting gains of a group of consecutive pixels of a row, for the
// AVX-512 bodies. Along a row a pixel's distance code is the truncated
// distance to the centre, which moves by at most one from a neighbour's and
// peaks at one end of the group; so the group's codes lie in the window of
// table entries that ends at the larger end code. One load of that window
// and a permute fetch each lane the entry a look-up would. A group whose
// codes leave the window (a window that would start before the table, or a
// table of other codes) takes one look-up a pixel.
#pragma once

#include <cstdint>

#include "pipeline/kernels/avx512.h"

namespace vantrel::pl::vec {

// The codes of `n` pixels as `n` unsigned lanes of 512 bits.
template <typename Dist>
VT_AVX512 inline __m512i Codes8(const Dist* d) {
  if constexpr (sizeof(Dist) == 4)
    return _mm512_cvtepu32_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)));
  else
    return _mm512_cvtepu16_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(d)));
}

template <typename Dist>
VT_AVX512 inline __m512i Codes16(const Dist* d) {
  if constexpr (sizeof(Dist) == 4)
    return _mm512_loadu_si512(d);
  else
    return _mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(d)));
}

// The window's first entry, or -1 when the group cannot take one.
template <typename Dist, unsigned N>
inline int64_t WindowStart(const Dist* d) {
  const int64_t first = d[0], last = d[N - 1];
  const int64_t start = (first > last ? first : last) - int64_t(N - 1);
  return start >= 0 ? start : -1;
}

// gain[d[0]] .. gain[d[7]] in double precision.
template <typename Dist>
VT_AVX512 inline __m512d GainsOf8(const double* gain, const Dist* d) {
  const int64_t start = WindowStart<Dist, 8>(d);
  if (start >= 0) {
    const __m512i at = _mm512_sub_epi64(Codes8(d), _mm512_set1_epi64(start));
    if (_mm512_cmple_epu64_mask(at, _mm512_set1_epi64(7)) == 0xFF)
      return _mm512_permutexvar_pd(at, _mm512_loadu_pd(gain + start));
  }
  return _mm512_setr_pd(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]], gain[d[4]], gain[d[5]], gain[d[6]], gain[d[7]]);
}

// gain[d[0]] .. gain[d[15]] in single precision.
template <typename Dist>
VT_AVX512 inline __m512 GainsOf16(const float* gain, const Dist* d) {
  const int64_t start = WindowStart<Dist, 16>(d);
  if (start >= 0) {
    const __m512i at = _mm512_sub_epi32(Codes16(d), _mm512_set1_epi32(int32_t(start)));
    if (_mm512_cmple_epu32_mask(at, _mm512_set1_epi32(15)) == 0xFFFF)
      return _mm512_permutexvar_ps(at, _mm512_loadu_ps(gain + start));
  }
  const __m256 lo =
      _mm256_setr_ps(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]], gain[d[4]], gain[d[5]], gain[d[6]], gain[d[7]]);
  const __m256 hi = _mm256_setr_ps(gain[d[8]], gain[d[9]], gain[d[10]], gain[d[11]], gain[d[12]], gain[d[13]],
                                   gain[d[14]], gain[d[15]]);
  return _mm512_insertf32x8(_mm512_castps256_ps512(lo), hi, 1);
}

}  // namespace vantrel::pl::vec
