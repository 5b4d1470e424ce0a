// The per-colour tables of an 8-bit Bayer row with 64-byte permutes: even
// and odd columns each take their colour's 256-entry table, looked up as two
// two-register permutes (indices 0..127 and 128..255) and a select by the
// index's top bit, 64 samples at a time.
#include <immintrin.h>

#include "pipeline/kernels/vec.h"

#define VT_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace vantrel::pl::vec {
namespace {

struct Table {
  __m512i quarter[4];
};

VT_VBMI inline Table LoadTable(const uint8_t* t) {
  Table r;
  for (int q = 0; q < 4; ++q) r.quarter[q] = _mm512_loadu_si512(t + 64 * q);
  return r;
}

}  // namespace

VT_VBMI size_t BayerTables8Vbmi(uint8_t* row, size_t n, const uint8_t* even, const uint8_t* odd) {
  const Table e = LoadTable(even), o = LoadTable(odd);
  constexpr __mmask64 kOdd = 0xAAAAAAAAAAAAAAAAull;
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    const __m512i v = _mm512_loadu_si512(row + i);
    const __m512i low = _mm512_mask_blend_epi8(kOdd, _mm512_permutex2var_epi8(e.quarter[0], v, e.quarter[1]),
                                               _mm512_permutex2var_epi8(o.quarter[0], v, o.quarter[1]));
    const __m512i high = _mm512_mask_blend_epi8(kOdd, _mm512_permutex2var_epi8(e.quarter[2], v, e.quarter[3]),
                                                _mm512_permutex2var_epi8(o.quarter[2], v, o.quarter[3]));
    _mm512_storeu_si512(row + i, _mm512_mask_blend_epi8(_mm512_movepi8_mask(v), low, high));
  }
  return i;
}

}  // namespace vantrel::pl::vec
