// The per-colour tables of an 8-bit Bayer row with AVX2 byte shuffles: 64
// samples a step, split into their even and odd columns (one vector each),
// each looked up in its colour's table and woven back.
#include <cstring>

#include "pipeline/kernels/lut256_avx2.h"
#include "pipeline/kernels/vec.h"

namespace vantrel::pl::vec {

// Each piece twice over, copied whole: the stage order lays the tables out
// for every block of rows it maps.
void Lut256Pieces(const uint8_t* table, uint8_t* pieces) {
  for (size_t j = 0; j < 16; ++j) {
    std::memcpy(pieces + 32 * j, table + 16 * j, 16);
    std::memcpy(pieces + 32 * j + 16, table + 16 * j, 16);
  }
}

__attribute__((target("avx2"))) size_t BayerTables8Avx2(uint8_t* row, size_t n, const uint8_t* even,
                                                        const uint8_t* odd) {
  const __m256i lowByte = _mm256_set1_epi16(0x00FF);
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    __m256i* p = reinterpret_cast<__m256i*>(row + i);
    const __m256i a = _mm256_loadu_si256(p), b = _mm256_loadu_si256(p + 1);
    // Even columns of a and b, in the order of the packs: a's low half, b's
    // low half, a's high half, b's high half; odd columns alike.
    const __m256i e = _mm256_packus_epi16(_mm256_and_si256(a, lowByte), _mm256_and_si256(b, lowByte));
    const __m256i o = _mm256_packus_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8));
    const __m256i te = Lut256(even, e), to = Lut256(odd, o);
    // Each half's first eight of each are a's samples of that half, the
    // last eight b's.
    _mm256_storeu_si256(p, _mm256_unpacklo_epi8(te, to));
    _mm256_storeu_si256(p + 1, _mm256_unpackhi_epi8(te, to));
  }
  return i;
}

}  // namespace vantrel::pl::vec
