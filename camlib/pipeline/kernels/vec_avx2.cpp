// AVX2 bodies of the sample kernels (see vec.h).
#include <immintrin.h>

#include "pipeline/kernels/vec.h"
#include "pipeline/kernels/vec_loops.h"

// Enables AVX2 function by function, so the rest of the program needs no AVX2 compile flag. A
// caller must therefore have checked the processor before entering any body marked with it.
#define VT_AVX2 __attribute__((target("avx2")))

namespace vantrel::pl::vec {
namespace {

// Unaligned forms, so a run may start at any address.
VT_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
VT_AVX2 inline void Store(void* p, __m256i v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
VT_AVX2 inline __m128i Load128(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }

}  // namespace

// The macros call Load and Store by name, so the helpers above must be visible before the first
// expansion below.
#define VANTREL_AVX2_LOOP(...) VANTREL_VEC_LOOP(VT_AVX2, __m256i, 32, __VA_ARGS__)
#define VANTREL_AVX2_BUF_LOOP(...) VANTREL_VEC_BUF_LOOP(VT_AVX2, __m256i, 32, __VA_ARGS__)

// Each step covers 32 bytes: 32 samples of 8 bits or 16 of 16 bits. A run of 40 bytes returns 32
// and leaves 8 to the caller. The And and Xor constants repeat once per pixel of four samples, so
// `p` must start on a pixel. In RevSubPixel16 the blend mask 0x88 takes lanes 3 and 7 of each
// 128-bit half from the untouched `v`, which keeps every fourth sample.
VANTREL_AVX2_LOOP(SubWrap8Avx2, uint8_t, uint8_t, _mm256_set1_epi8(char(k)), _mm256_sub_epi8(v, kv))
VANTREL_AVX2_LOOP(SubWrap16Avx2, uint16_t, uint16_t, _mm256_set1_epi16(short(k)), _mm256_sub_epi16(v, kv))
VANTREL_AVX2_LOOP(Shl16Avx2, uint16_t, unsigned, _mm_cvtsi32_si128(int(k)), _mm256_sll_epi16(v, kv))
VANTREL_AVX2_LOOP(RevSub8Avx2, uint8_t, uint8_t, _mm256_set1_epi8(char(k)), _mm256_sub_epi8(kv, v))
VANTREL_AVX2_LOOP(RevSub16Avx2, uint16_t, uint16_t, _mm256_set1_epi16(short(k)), _mm256_sub_epi16(kv, v))
VANTREL_AVX2_LOOP(SubSat8Avx2, uint8_t, uint8_t, _mm256_set1_epi8(char(k)), _mm256_subs_epu8(v, kv))
VANTREL_AVX2_LOOP(SubSat16Avx2, uint16_t, uint16_t, _mm256_set1_epi16(short(k)), _mm256_subs_epu16(v, kv))
VANTREL_AVX2_LOOP(Clamp16Avx2, uint16_t, uint16_t, _mm256_set1_epi16(short(k)), _mm256_min_epu16(v, kv))
VANTREL_AVX2_LOOP(AndPixel8Avx2, uint8_t, uint32_t, _mm256_set1_epi32(int(k)), _mm256_and_si256(v, kv))
VANTREL_AVX2_LOOP(AndPixel16Avx2, uint16_t, uint64_t, _mm256_set1_epi64x((long long)(k)), _mm256_and_si256(v, kv))
VANTREL_AVX2_LOOP(XorPixel8Avx2, uint8_t, uint32_t, _mm256_set1_epi32(int(k)), _mm256_xor_si256(v, kv))
VANTREL_AVX2_LOOP(RevSubPixel16Avx2, uint16_t, uint16_t, _mm256_set1_epi16(short(k)),
                  _mm256_blend_epi16(_mm256_sub_epi16(kv, v), v, 0x88))
VANTREL_AVX2_BUF_LOOP(SubSatBuf8Avx2, uint8_t, _mm256_subs_epu8(v, dv))
VANTREL_AVX2_BUF_LOOP(SubSatBuf16Avx2, uint16_t, _mm256_subs_epu16(v, dv))

namespace {
// The low 32 bits of the product are kept and then shifted and limited as unsigned. A gain of 4096
// leaves a sample unchanged; 200 with gain 6144 gives 1228800 >> 12 = 300, limited to 255 when
// that is `max`.
VT_AVX2 inline __m256i Gain8(__m256i v32, const uint32_t* g, __m256i max) {
  return _mm256_min_epu32(_mm256_srli_epi32(_mm256_mullo_epi32(v32, Load(g)), 12), max);
}
// Packs two vectors of eight 32-bit lanes (each at most 65535) into sixteen
// 16-bit lanes in order.
VT_AVX2 inline __m256i Pack32(__m256i a, __m256i b) {
  // The pack works within each 128-bit half and yields a0-3, b0-3, a4-7, b4-7. Selector 0xD8 takes
  // the 64-bit quarters in the order 0, 2, 1, 3, which puts all of `a` before `b`.
  return _mm256_permute4x64_epi64(_mm256_packus_epi32(a, b), 0xD8);
}
}  // namespace

// `g` holds one gain per sample, so it must be readable for as many entries as `p`.
VT_AVX2 size_t FlatGain8Avx2(uint8_t* p, const uint32_t* g, size_t n) {
  const __m256i max = _mm256_set1_epi32(255);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i q[4];
    // Each load takes exactly eight bytes, so the four of them stay inside the 32 samples of this
    // step.
    for (int j = 0; j < 4; ++j)
      q[j] = Gain8(_mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i + 8 * j))),
                   g + i + 8 * j, max);
    // The values are at most 255 here, so the pack to bytes loses nothing. It again interleaves
    // the two halves, hence the second 0xD8 permute.
    const __m256i w = _mm256_permute4x64_epi64(_mm256_packus_epi16(Pack32(q[0], q[1]), Pack32(q[2], q[3])), 0xD8);
    Store(p + i, w);
  }
  return i;
}

VT_AVX2 size_t FlatGain16Avx2(uint16_t* p, const uint32_t* g, size_t n, uint16_t max) {
  // Widened from 16 bits without sign, so the limit is at most 65535, as Pack32 requires.
  const __m256i mv = _mm256_set1_epi32(max);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i a = Gain8(_mm256_cvtepu16_epi32(Load128(p + i)), g + i, mv);
    const __m256i b = Gain8(_mm256_cvtepu16_epi32(Load128(p + i + 8)), g + i + 8, mv);
    Store(p + i, Pack32(a, b));
  }
  return i;
}

VT_AVX2 size_t Narrow16Avx2(const uint16_t* s, uint8_t* d, size_t n, unsigned shift) {
  const __m128i count = _mm_cvtsi32_si128(static_cast<int>(shift));
  // The mask gives the low byte rather than a saturated one: 0x1234 with shift 0 becomes 0x34,
  // where the pack alone would give 255.
  const __m256i low = _mm256_set1_epi16(0xFF);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i a = _mm256_and_si256(_mm256_srl_epi16(Load(s + i), count), low);
    const __m256i b = _mm256_and_si256(_mm256_srl_epi16(Load(s + i + 16), count), low);
    Store(d + i, _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
  }
  return i;
}

VT_AVX2 size_t HdrMerge16Avx2(uint16_t* f, const uint16_t* r, size_t n, int32_t k, int32_t b, uint16_t t) {
  const __m256i kv = _mm256_set1_epi32(k), bv = _mm256_set1_epi32(b);
  const __m256i tv = _mm256_set1_epi16(static_cast<short>(t));
  // 0x7FFF80 is 65535 * 128, the largest value that still fits 16 bits after the shift by 7.
  const __m256i zero = _mm256_setzero_si256(), top = _mm256_set1_epi32(0x7FFF80);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i rv = Load(r + i);
    // `f` is widened without sign, but the product less `b` is then treated as signed, so a large
    // `b` can take it below zero.
    __m256i lo = _mm256_sub_epi32(_mm256_mullo_epi32(_mm256_cvtepu16_epi32(Load128(f + i)), kv), bv);
    __m256i hi = _mm256_sub_epi32(_mm256_mullo_epi32(_mm256_cvtepu16_epi32(Load128(f + i + 8)), kv), bv);
    // Limiting before the shift turns negative values into 0. With k = 256 and b = 0, a sample of
    // 1000 gives 256000 >> 7 = 2000.
    lo = _mm256_srai_epi32(_mm256_min_epi32(_mm256_max_epi32(lo, zero), top), 7);
    hi = _mm256_srai_epi32(_mm256_min_epi32(_mm256_max_epi32(hi, zero), top), 7);
    // AVX2 compares 16-bit lanes only as signed, which would misorder samples from 0x8000 up. The
    // unsigned maximum equals `rv` exactly where r >= t, so a tie selects the merged value.
    const __m256i useMerged = _mm256_cmpeq_epi16(_mm256_max_epu16(rv, tv), rv);
    Store(f + i, _mm256_blendv_epi8(rv, Pack32(lo, hi), useMerged));
  }
  return i;
}

namespace {
// t = in + ((amount * d) >> 7) when threshold is 0 or |d| > threshold, else
// in; clamped to 0..max. Eight samples in 32-bit lanes.
VT_AVX2 inline __m256i Usm8Lanes(__m256i in, __m256i blur, const UsmArgs& a) {
  // Signed 32-bit lanes hold the negative differences. With amount 64, in 100 and blur 90 give 100
  // + (640 >> 7) = 105, while in 90 and blur 100 give 85. The arithmetic shift rounds down, so a
  // small negative product still subtracts 1.
  const __m256i d = _mm256_sub_epi32(in, blur);
  const __m256i t = _mm256_add_epi32(in, _mm256_srai_epi32(_mm256_mullo_epi32(d, _mm256_set1_epi32(a.amount)), 7));
  __m256i sel = t;
  // Skipping the test at 0 changes no result: only d = 0 would fail it, and there `t` equals `in`.
  // Otherwise the comparison is strict, so a difference equal to the threshold leaves the sample
  // alone.
  if (a.threshold != 0) {
    const __m256i big = _mm256_cmpgt_epi32(_mm256_abs_epi32(d), _mm256_set1_epi32(a.threshold));
    sel = _mm256_blendv_epi8(in, t, big);
  }
  // Samples kept from `in` pass through the limits too.
  return _mm256_min_epi32(_mm256_max_epi32(sel, _mm256_setzero_si256()), _mm256_set1_epi32(a.max));
}
}  // namespace

VT_AVX2 size_t UsmCombine8Avx2(const uint8_t* in, const uint8_t* blur, uint8_t* out, size_t n, const UsmArgs& a) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i v = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i)));
    const __m256i b = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blur + i)));
    const __m256i r = Usm8Lanes(v, b, a);
    // Packing the low half with the high half as 128-bit vectors keeps the eight samples in order,
    // so no permute follows.
    const __m128i w16 = _mm_packus_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
    __m128i w8 = _mm_packus_epi16(w16, w16);
    if (a.skipFourth) {
      const __m128i old = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + i));
      // The arguments run from byte 15 down to byte 0, so the set ones are bytes 7 and 3, the
      // fourth samples of two pixels. Their old values are read from `out` and written back, so
      // `out` must start on a pixel.
      w8 = _mm_blendv_epi8(w8, old, _mm_set_epi8(0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0));
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), w8);
  }
  return i;
}

VT_AVX2 size_t UsmCombine16Avx2(const uint16_t* in, const uint16_t* blur, uint16_t* out, size_t n, const UsmArgs& a) {
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i r = Usm8Lanes(_mm256_cvtepu16_epi32(Load128(in + i)), _mm256_cvtepu16_epi32(Load128(blur + i)), a);
    __m128i w = _mm_packus_epi32(_mm256_castsi256_si128(r), _mm256_extracti128_si256(r, 1));
    // Bits 3 and 7 of 0x88 take the fourth sample of both pixels from the current contents of
    // `out`.
    if (a.skipFourth) w = _mm_blend_epi16(w, Load128(out + i), 0x88);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), w);
  }
  return i;
}

}  // namespace vantrel::pl::vec
