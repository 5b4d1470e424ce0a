// The AVX-512 intrinsics, for files whose functions carry VT_AVX512: the
// forms that run where HasBytePermute().
#pragma once

// GCC 12's AVX-512 intrinsics start most results from an undefined vector,
// which its flow analysis then reports as maybe used uninitialised; the
// including file goes without that warning. Where it is sure of it
// (-Wuninitialized, an error at some levels), the forms below avoid it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

#define VT_AVX512 __attribute__((target("avx512f,avx512bw,avx512dq,avx512vbmi,avx512vnni")))

namespace vantrel::pl::vec {

// GCC 12 writes the plain forms of these intrinsics from an undefined vector
// (`__Y = __Y`), which its flow analysis then reports as used uninitialised
// at some optimisation levels. The zero-masked form with every lane selected
// is the same instruction from a defined start.
VT_AVX512 inline __m512 CvtEpi32Ps(__m512i v) { return _mm512_maskz_cvtepi32_ps(0xFFFF, v); }
VT_AVX512 inline __m512d CvtEpi32Pd(__m256i v) { return _mm512_maskz_cvtepi32_pd(0xFF, v); }
VT_AVX512 inline __m512i CvttPsEpi32(__m512 v) { return _mm512_maskz_cvttps_epi32(0xFFFF, v); }
VT_AVX512 inline __m256i CvttPdEpi32(__m512d v) { return _mm512_maskz_cvttpd_epi32(0xFF, v); }
VT_AVX512 inline __m512 MaxPs(__m512 a, __m512 b) { return _mm512_maskz_max_ps(0xFFFF, a, b); }
VT_AVX512 inline __m512 MinPs(__m512 a, __m512 b) { return _mm512_maskz_min_ps(0xFFFF, a, b); }
VT_AVX512 inline __m512d MaxPd(__m512d a, __m512d b) { return _mm512_maskz_max_pd(0xFF, a, b); }
VT_AVX512 inline __m512d MinPd(__m512d a, __m512d b) { return _mm512_maskz_min_pd(0xFF, a, b); }
VT_AVX512 inline __m512i MaxEpi32(__m512i a, __m512i b) { return _mm512_maskz_max_epi32(0xFFFF, a, b); }
VT_AVX512 inline __m512i MinEpi32(__m512i a, __m512i b) { return _mm512_maskz_min_epi32(0xFFFF, a, b); }
template <unsigned N>
VT_AVX512 inline __m512i SlliEpi32(__m512i v) {
  return _mm512_maskz_slli_epi32(0xFFFF, v, N);
}
template <unsigned N>
VT_AVX512 inline __m512i SraiEpi32(__m512i v) {
  return _mm512_maskz_srai_epi32(0xFFFF, v, N);
}
VT_AVX512 inline __m256i UpperHalf(__m512i v) { return _mm512_maskz_extracti64x4_epi64(0x0F, v, 1); }
// `lo` in the low half and `hi` in the high half.
VT_AVX512 inline __m512i Join(__m256i lo, __m256i hi) {
  return _mm512_maskz_inserti64x4(0xFF, _mm512_castsi256_si512(lo), hi, 1);
}

// A 64-byte store; with Stream past the caches, to an aligned address.
template <bool Stream>
VT_AVX512 inline void Put(void* p, __m512i v) {
  if constexpr (Stream)
    _mm512_stream_si512(static_cast<__m512i*>(p), v);
  else
    _mm512_storeu_si512(p, v);
}

}  // namespace vantrel::pl::vec
