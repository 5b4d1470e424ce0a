// The per-colour tables of an 8-bit Bayer row with 64-byte permutes: even
// and odd columns each take their colour's table, 64 samples at a time.
#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/permute_table.h"
#include "pipeline/kernels/vec.h"

namespace vantrel::pl::vec {
VT_AVX512 size_t BayerTables8Vbmi(uint8_t* row, size_t n, const uint8_t* even, const uint8_t* odd) {
  const PermuteTable e = LoadPermuteTable(even), o = LoadPermuteTable(odd);
  constexpr __mmask64 kOdd = 0xAAAAAAAAAAAAAAAAull;
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    const __m512i v = _mm512_loadu_si512(row + i);
    const __m512i low = _mm512_mask_blend_epi8(kOdd, LowHalf(e, v), LowHalf(o, v));
    const __m512i high = _mm512_mask_blend_epi8(kOdd, HighHalf(e, v), HighHalf(o, v));
    _mm512_storeu_si512(row + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high));
  }
  return i;
}

}  // namespace vantrel::pl::vec
