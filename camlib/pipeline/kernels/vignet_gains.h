// The vignetting gains of a group of consecutive pixels of a row, for the
// AVX-512 bodies, each group's codes fetched as one window of the table
// (see vignet_window.h).
#pragma once

#include <cstdint>

#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/vignet_window.h"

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
