// Three planar 128-bit vectors of samples into three vectors of packed
// 3-sample pixels by byte shuffles, for the demosaic bodies of SSSE3 and up.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace vantrel::pl {

// Byte-shuffle masks: m[v][c] picks from channel c the bytes of output
// vector v, for samples of `bytes` bytes.
struct Interleave3 {
  alignas(16) int8_t m[3][3][16];
};

constexpr Interleave3 MakeInterleave3(int bytes) {
  Interleave3 t{};
  for (int v = 0; v < 3; ++v)
    for (int c = 0; c < 3; ++c)
      for (int b = 0; b < 16; ++b) {
        const int g = (16 * v + b) / bytes, pixel = g / 3;
        t.m[v][c][b] = int8_t(g % 3 == c ? pixel * bytes + b % bytes : -128);
      }
  return t;
}

inline constexpr Interleave3 kInterleave8 = MakeInterleave3(1), kInterleave16 = MakeInterleave3(2);

// Stream: `o` is 16-byte aligned and the stores go past the caches.
template <bool Stream = false>
__attribute__((target("ssse3"), always_inline)) inline void Store3(const Interleave3& t, const __m128i ch[3],
                                                                   __m128i* o) {
  for (int v = 0; v < 3; ++v) {
    const __m128i* m = reinterpret_cast<const __m128i*>(t.m[v]);
    const __m128i a = _mm_shuffle_epi8(ch[0], _mm_load_si128(m + 0));
    const __m128i b = _mm_shuffle_epi8(ch[1], _mm_load_si128(m + 1));
    const __m128i c = _mm_shuffle_epi8(ch[2], _mm_load_si128(m + 2));
    const __m128i pixels = _mm_or_si128(_mm_or_si128(a, b), c);
    if constexpr (Stream)
      _mm_stream_si128(o + v, pixels);
    else
      _mm_storeu_si128(o + v, pixels);
  }
}

}  // namespace vantrel::pl
