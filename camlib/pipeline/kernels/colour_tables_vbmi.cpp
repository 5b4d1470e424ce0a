// The last per-channel tables of the 8-bit colour pass with 64-byte
// permutes: a 256-entry table is two two-register permutes (indices 0..127
// and 128..255) and a select by the top bit of the index, 64 samples at a
// time. Byte by byte the same look-ups as the scalar loop.
#include <immintrin.h>

#include "pipeline/kernels/colour_fused.h"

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

// Bytes j of a vector with j % spp == r.
constexpr uint64_t Every(unsigned spp, unsigned r) {
  uint64_t m = 0;
  for (unsigned j = 0; j < 64; ++j)
    if (j % spp == r) m |= uint64_t{1} << j;
  return m;
}
constexpr uint64_t kThree[3] = {Every(3, 0), Every(3, 1), Every(3, 2)};
constexpr uint64_t kFour[3] = {Every(4, 0), Every(4, 1), Every(4, 2)};

// Bytes of channel c where byte j of a vector holds channel (phase + j) % spp.
inline __mmask64 ChannelMask(unsigned phase, unsigned c, unsigned spp) {
  return spp == 3 ? kThree[(c + 3 - phase) % 3] : kFour[c];
}

VT_VBMI inline __m512i Through(__m512i acc, __m512i v, __mmask64 top, __mmask64 channel, const Table& t) {
  const __m512i low = _mm512_permutex2var_epi8(t.quarter[0], v, t.quarter[1]);
  const __m512i high = _mm512_permutex2var_epi8(t.quarter[2], v, t.quarter[3]);
  acc = _mm512_mask_mov_epi8(acc, channel & ~top, low);
  return _mm512_mask_mov_epi8(acc, channel & top, high);
}

}  // namespace

bool HasBytePermute() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vbmi");
}

VT_VBMI void TablesByPermute(uint8_t* dst, const uint8_t* src, size_t bytes, unsigned spp,
                             const uint8_t* const tables[3]) {
  const Table t[3] = {LoadTable(tables[0]), LoadTable(tables[1]), LoadTable(tables[2])};
  // 64 is 1 mod 3: with three samples a pixel, vector i starts at phase i % 3.
  const unsigned phases = spp == 3 ? 3 : 1;
  __mmask64 masks[3][3];
  for (unsigned ph = 0; ph < phases; ++ph)
    for (unsigned c = 0; c < 3; ++c) masks[ph][c] = ChannelMask(ph, c, spp);
  unsigned phase = 0;
  for (size_t i = 0; i < bytes; i += 64) {
    const size_t left = bytes - i;
    const __mmask64 live = left >= 64 ? ~__mmask64{0} : (__mmask64{1} << left) - 1;
    const __m512i v = _mm512_maskz_loadu_epi8(live, src + i);
    const __mmask64 top = _mm512_movepi8_mask(v);
    __m512i out = v;  // a fourth sample passes unchanged
    for (unsigned c = 0; c < 3; ++c) out = Through(out, v, top, masks[phase][c], t[c]);
    _mm512_mask_storeu_epi8(dst + i, live, out);
    phase = phase + 1 == phases ? 0 : phase + 1;
  }
}

}  // namespace vantrel::pl::vec
