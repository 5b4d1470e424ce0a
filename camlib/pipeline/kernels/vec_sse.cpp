// SSE2, SSSE3 and SSE4.1 bodies of the sample kernels (see vec.h).
#include <immintrin.h>

#include "pipeline/kernels/vec.h"
#include "pipeline/kernels/vec_loops.h"

#define VT_SSE2 __attribute__((target("sse2")))
// Needed for the 32-bit low multiply, the unsigned 32-to-16-bit pack, the unsigned 16- and 32-bit
// minimum and the blends, none of which SSE2 has. Callers must have checked for SSE4.1 first.
#define VT_SSE41 __attribute__((target("sse4.1")))

namespace vantrel::pl::vec {
namespace {

// Kept at the SSE2 target so that bodies with a higher target can inline them as well.
VT_SSE2 inline __m128i Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
VT_SSE2 inline void Store(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

}  // namespace

#define VANTREL_SSE_LOOP(...) VANTREL_VEC_LOOP(VT_SSE2, __m128i, 16, __VA_ARGS__)
#define VANTREL_SSE_BUF_LOOP(...) VANTREL_VEC_BUF_LOOP(VT_SSE2, __m128i, 16, __VA_ARGS__)

// The Wrap and Sat forms part below zero: 5 less 10 gives 251 in SubWrap8 and 0 in SubSat8. Shl16
// takes one count for all lanes from the low 64 bits of `kv`, and a count above 15 clears every
// sample. RevSubPixel16 is expanded with the SSE4.1 target because its blend needs it.
VANTREL_SSE_LOOP(SubWrap8Sse2, uint8_t, uint8_t, _mm_set1_epi8(char(k)), _mm_sub_epi8(v, kv))
VANTREL_SSE_LOOP(SubWrap16Sse2, uint16_t, uint16_t, _mm_set1_epi16(short(k)), _mm_sub_epi16(v, kv))
VANTREL_SSE_LOOP(Shl16Sse2, uint16_t, unsigned, _mm_cvtsi32_si128(int(k)), _mm_sll_epi16(v, kv))
VANTREL_SSE_LOOP(RevSub8Sse2, uint8_t, uint8_t, _mm_set1_epi8(char(k)), _mm_sub_epi8(kv, v))
VANTREL_SSE_LOOP(RevSub16Sse2, uint16_t, uint16_t, _mm_set1_epi16(short(k)), _mm_sub_epi16(kv, v))
VANTREL_SSE_LOOP(SubSat8Sse2, uint8_t, uint8_t, _mm_set1_epi8(char(k)), _mm_subs_epu8(v, kv))
VANTREL_SSE_LOOP(SubSat16Sse2, uint16_t, uint16_t, _mm_set1_epi16(short(k)), _mm_subs_epu16(v, kv))
VANTREL_SSE_LOOP(AndPixel8Sse2, uint8_t, uint32_t, _mm_set1_epi32(int(k)), _mm_and_si128(v, kv))
VANTREL_SSE_LOOP(AndPixel16Sse2, uint16_t, uint64_t, _mm_set1_epi64x((long long)(k)), _mm_and_si128(v, kv))
VANTREL_SSE_LOOP(XorPixel8Sse2, uint8_t, uint32_t, _mm_set1_epi32(int(k)), _mm_xor_si128(v, kv))
VANTREL_VEC_LOOP(VT_SSE41, __m128i, 16, RevSubPixel16Sse41, uint16_t, uint16_t, _mm_set1_epi16(short(k)),
                 _mm_blend_epi16(_mm_sub_epi16(kv, v), v, 0x88))
VANTREL_SSE_BUF_LOOP(SubSatBuf8Sse2, uint8_t, _mm_subs_epu8(v, dv))
VANTREL_SSE_BUF_LOOP(SubSatBuf16Sse2, uint16_t, _mm_subs_epu16(v, dv))

namespace {
// Four products (v * g) >> 12 in 32-bit lanes, each limited to `max`.
VT_SSE41 inline __m128i Gain4(__m128i v32, const uint32_t* g, __m128i max) {
  // The multiply drops everything above 32 bits before the shift, as the scalar rule does. For v =
  // 65535 and g = 65538 the product wraps to 65534, and the result is 15.
  const __m128i p = _mm_srli_epi32(_mm_mullo_epi32(v32, Load(g)), 12);
  return _mm_min_epu32(p, max);
}
}  // namespace

VT_SSE41 size_t FlatGain8Sse41(uint8_t* p, const uint32_t* g, size_t n) {
  const __m128i max = _mm_set1_epi32(255);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    // One load serves all four groups. The widening reads only the lowest four bytes, so shifts by
    // 4, 8 and 12 bytes bring the later groups down in turn.
    const __m128i v = Load(p + i);
    const __m128i a = Gain4(_mm_cvtepu8_epi32(v), g + i, max);
    const __m128i b = Gain4(_mm_cvtepu8_epi32(_mm_srli_si128(v, 4)), g + i + 4, max);
    const __m128i c = Gain4(_mm_cvtepu8_epi32(_mm_srli_si128(v, 8)), g + i + 8, max);
    const __m128i d = Gain4(_mm_cvtepu8_epi32(_mm_srli_si128(v, 12)), g + i + 12, max);
    // 128-bit packs keep a, b, c, d in order without a permute, and the limit of 255 means neither
    // pack saturates.
    Store(p + i, _mm_packus_epi16(_mm_packus_epi32(a, b), _mm_packus_epi32(c, d)));
  }
  return i;
}

VT_SSE41 size_t FlatGain16Sse41(uint16_t* p, const uint32_t* g, size_t n, uint16_t max) {
  const __m128i mv = _mm_set1_epi32(max);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i v = Load(p + i);
    const __m128i a = Gain4(_mm_cvtepu16_epi32(v), g + i, mv);
    // Eight bytes are four 16-bit samples, so this widens the upper half of `v`, with the gains
    // that belong to it.
    const __m128i b = Gain4(_mm_cvtepu16_epi32(_mm_srli_si128(v, 8)), g + i + 4, mv);
    Store(p + i, _mm_packus_epi32(a, b));
  }
  return i;
}

__attribute__((target("ssse3"))) size_t Narrow16Ssse3(const uint16_t* s, uint8_t* d, size_t n, unsigned shift) {
  const __m128i count = _mm_cvtsi32_si128(static_cast<int>(shift));
  // Clears the bits above the low byte, which the pack would otherwise turn into 255: 0x0ABC >> 2
  // is 0x2AF, stored as 0xAF.
  const __m128i low = _mm_set1_epi16(0xFF);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_and_si128(_mm_srl_epi16(Load(s + i), count), low);
    // Sixteen output bytes take two source vectors, so `s` advances 32 bytes for each 16 of `d`.
    const __m128i b = _mm_and_si128(_mm_srl_epi16(Load(s + i + 8), count), low);
    Store(d + i, _mm_packus_epi16(a, b));
  }
  return i;
}

VT_SSE41 size_t Clamp16Sse41(uint16_t* p, size_t n, uint16_t max) {
  const __m128i mv = _mm_set1_epi16(static_cast<short>(max));
  size_t i = 0;
  // The comparison is unsigned, so limits and samples from 0x8000 up are ordered correctly.
  for (; i + 8 <= n; i += 8) Store(p + i, _mm_min_epu16(Load(p + i), mv));
  return i;
}

// Overwrites `f` with (f * k - b) >> 7, limited to 0..65535, where r >= t, and with `r` itself
// elsewhere. With k = 256, b = 1280 and t = 400, f = 100 becomes 24320 >> 7 = 190 if r is 500, but
// 300 if r is 300.
VT_SSE41 size_t HdrMerge16Sse41(uint16_t* f, const uint16_t* r, size_t n, int32_t k, int32_t b, uint16_t t) {
  const __m128i kv = _mm_set1_epi32(k), bv = _mm_set1_epi32(b);
  const __m128i tv = _mm_set1_epi16(static_cast<short>(t));
  const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(0x7FFF80);
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i fv = Load(f + i), rv = Load(r + i);
    __m128i lo = _mm_sub_epi32(_mm_mullo_epi32(_mm_cvtepu16_epi32(fv), kv), bv);
    // Widens samples 4 to 7, moved down by eight bytes.
    __m128i hi = _mm_sub_epi32(_mm_mullo_epi32(_mm_cvtepu16_epi32(_mm_srli_si128(fv, 8)), kv), bv);
    // x <= 0 gives 0, x >= 0x7FFF80 gives 65535 (0xFFFF after the shift), else x >> 7.
    lo = _mm_srai_epi32(_mm_min_epi32(_mm_max_epi32(lo, zero), top), 7);
    hi = _mm_srai_epi32(_mm_min_epi32(_mm_max_epi32(hi, zero), top), 7);
    // Both inputs already lie in 0..65535, so the pack only narrows them.
    const __m128i merged = _mm_packus_epi32(lo, hi);
    const __m128i useMerged = _mm_cmpeq_epi16(_mm_max_epu16(rv, tv), rv);  // r >= t
    // The blend looks at the top bit of each byte. The comparison fills whole 16-bit lanes with
    // ones or zeros, so both bytes of a sample come from the same side.
    Store(f + i, _mm_blendv_epi8(rv, merged, useMerged));
  }
  return i;
}

}  // namespace vantrel::pl::vec
