// 256-entry byte tables looked up 32 bytes at a time with AVX2 byte
// shuffles, for processors without 64-byte permutes. A table is held as
// its sixteen 16-byte pieces, each twice over (one for each half of a
// vector): 512 bytes that stay in L1.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace vantrel::pl::vec {

// Bytes of b where m's top bit is set, else of a. Written out because the
// compiler turns a blend by a mask that several blends share into a
// comparison for the top bit and a blend by that, one instruction more.
__attribute__((target("avx2"))) inline __m256i BlendByTop(__m256i a, __m256i b, __m256i m) {
  __m256i r;
  asm("vpblendvb %3, %2, %1, %0" : "=x"(r) : "x"(a), "x"(b), "x"(m));
  return r;
}

// Entry x of the table for each of 32 bytes: each piece looked up by the
// low four bits, then the piece picked by the high four, one bit a level.
// No memory access but the pieces; where scalar look-ups would need an
// extraction, a load and a byte store per sample.
__attribute__((target("avx2"))) inline __m256i Lut256(const uint8_t* pieces, __m256i x) {
  const __m256i low = _mm256_and_si256(x, _mm256_set1_epi8(0x0F));
  // Bits 4, 5, 6 of each byte moved to its top bit, which the blends read.
  const __m256i b4 = _mm256_slli_epi16(x, 3), b5 = _mm256_slli_epi16(x, 2), b6 = _mm256_slli_epi16(x, 1);
  __m256i quarter[4];
  for (int q = 0; q < 4; ++q) {
    __m256i a[4];
    for (int j = 0; j < 4; ++j)
      a[j] = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pieces + 32 * (4 * q + j))), low);
    quarter[q] = BlendByTop(BlendByTop(a[0], a[1], b4), BlendByTop(a[2], a[3], b4), b5);
  }
  return BlendByTop(BlendByTop(quarter[0], quarter[1], b6), BlendByTop(quarter[2], quarter[3], b6), x);
}

}  // namespace vantrel::pl::vec
