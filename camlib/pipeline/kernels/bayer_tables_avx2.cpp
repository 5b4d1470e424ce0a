// The per-colour tables of an 8-bit Bayer row with AVX2 byte shuffles: 64
// samples a step, split into their even and odd columns (one vector each),
// each looked up in its colour's table and woven back; rows whose tables
// are black level alone take a saturating subtraction. 16-bit rows whose
// tables are black level and white balance alone take that arithmetic
// instead of the look-ups.
#include <cstring>

#include "pipeline/core/stages.h"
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

__attribute__((target("avx2"))) size_t BayerOffsets8Avx2(uint8_t* row, size_t n, uint8_t even, uint8_t odd) {
  const __m256i offsets = _mm256_set1_epi16(int16_t(uint16_t(odd) << 8 | even));
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m256i* p = reinterpret_cast<__m256i*>(row + i);
    _mm256_storeu_si256(p, _mm256_subs_epu8(_mm256_loadu_si256(p), offsets));
  }
  return i;
}

namespace {

#define VT_AVX2 __attribute__((target("avx2")))

// Two forms in the lanes of a row from an even column: the even lanes the
// first's, the odd ones the second's; `factor` and `max32` are those of the
// one that scales, in the lanes of its samples taken as 32 bits.
struct FormLanes {
  __m256i offset, max, max32;
  __m256d factor;
};

VT_AVX2 __m256i Pairs(uint16_t even, uint16_t odd) { return _mm256_set1_epi32(int(uint32_t(odd) << 16 | even)); }

VT_AVX2 FormLanes LanesOf(const BayerForm& even, const BayerForm& odd) {
  const BayerForm& scaled = even.factor != 1.0 ? even : odd;
  return {Pairs(even.offset, odd.offset), Pairs(even.max, odd.max), _mm256_set1_epi32(scaled.max),
          _mm256_set1_pd(scaled.factor)};
}

VT_AVX2 inline __m128i Product(__m128i x, __m256d factor) {
  return _mm256_cvttpd_epi32(_mm256_mul_pd(_mm256_cvtepi32_pd(x), factor));
}

// Each lane's sample through its form: x = max(v - offset, 0), then for a
// factor of 1.0 min(x, max) and for another min(trunc(factor * x), max),
// the product in a double lane (x exactly: below 2^16) as the white-balance
// table takes it, truncated to 32 bits and limited as unsigned. For a
// product p in [0, 2^31) that is ClampTrunc(p, max); other products (factors
// of 2^15 and more, NaN) give max or 0 and fail CheckBayerForm. kScaled: the
// parity of the lanes that scale (0 even, 1 odd), or -1 for none; a lane's
// result depends on its sample and its form alone, whichever lanes scale.
template <int kScaled>
VT_AVX2 inline __m256i Form16(__m256i v, const FormLanes& l) {
  const __m256i x = _mm256_subs_epu16(v, l.offset);
  const __m256i unit = _mm256_min_epu16(x, l.max);
  if constexpr (kScaled < 0) {
    return unit;
  } else {
    // Those lanes' samples as 32 bits, each in place of its pair.
    const __m256i s = kScaled == 0 ? _mm256_and_si256(x, _mm256_set1_epi32(0xFFFF)) : _mm256_srli_epi32(x, 16);
    const __m256i p = _mm256_min_epu32(_mm256_set_m128i(Product(_mm256_extracti128_si256(s, 1), l.factor),
                                                        Product(_mm256_castsi256_si128(s), l.factor)),
                                       l.max32);
    return kScaled == 0 ? _mm256_blend_epi16(unit, p, 0x55) : _mm256_blend_epi16(unit, _mm256_slli_epi32(p, 16), 0xAA);
  }
}

// kChecked: some sample values lie beyond a form's `agrees`; a step holding
// one takes the tables. Where more than about a quarter of the steps do
// (samples shifted above the depth's maximum), the check and the look-ups
// together cost more than the look-ups alone, so the row's rest is left to
// those.
template <int kScaled, bool kChecked>
VT_AVX2 size_t Forms16(uint16_t* row, size_t n, const FormLanes& l, __m256i last, const uint16_t* evenTable,
                       const uint16_t* oddTable) {
  size_t i = 0, beyondSteps = 0;
  for (; i + 16 <= n; i += 16) {
    __m256i* p = reinterpret_cast<__m256i*>(row + i);
    const __m256i v = _mm256_loadu_si256(p);
    if constexpr (kChecked) {
      const __m256i beyond = _mm256_subs_epu16(v, last);
      if (!_mm256_testz_si256(beyond, beyond)) {
        if (++beyondSteps * 64 > i + 128) break;
        for (size_t k = i; k < i + 16; k += 2) {
          row[k] = evenTable[row[k]];
          row[k + 1] = oddTable[row[k + 1]];
        }
        continue;
      }
    }
    _mm256_storeu_si256(p, Form16<kScaled>(v, l));
  }
  return i;
}

template <int kScaled>
VT_AVX2 size_t Forms16(uint16_t* row, size_t n, const FormLanes& l, const BayerForm& even, const BayerForm& odd,
                       const uint16_t* evenTable, const uint16_t* oddTable) {
  if (even.agrees > 0xFFFF && odd.agrees > 0xFFFF)
    return Forms16<kScaled, false>(row, n, l, _mm256_setzero_si256(), evenTable, oddTable);
  // The largest sample each form covers (agrees >= 1 here).
  const __m256i last = Pairs(uint16_t(even.agrees - 1), uint16_t(odd.agrees - 1));
  return Forms16<kScaled, true>(row, n, l, last, evenTable, oddTable);
}

// The first entry of the table that the form's lanes map otherwise, all
// lanes of the one form (both parities scaling, when it scales).
template <bool kScales>
VT_AVX2 uint32_t Agrees16(const uint16_t* table, const FormLanes& l) {
  __m256i v = _mm256_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  for (uint32_t i = 0; i < 65536; i += 16, v = _mm256_add_epi16(v, _mm256_set1_epi16(16))) {
    const __m256i form = kScales ? _mm256_blend_epi16(Form16<0>(v, l), Form16<1>(v, l), 0xAA) : Form16<-1>(v, l);
    const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(table + i));
    const uint32_t same = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi16(form, t)));
    if (same != 0xFFFFFFFFu) return i + uint32_t(__builtin_ctz(~same)) / 2;
  }
  return 65536;
}

}  // namespace

VT_AVX2 size_t BayerForms16Avx2(uint16_t* row, size_t n, const BayerForm& even, const BayerForm& odd,
                                const uint16_t* evenTable, const uint16_t* oddTable) {
  const FormLanes l = LanesOf(even, odd);
  if (even.factor != 1.0 && odd.factor != 1.0) return 0;
  if (even.factor != 1.0) return Forms16<0>(row, n, l, even, odd, evenTable, oddTable);
  if (odd.factor != 1.0) return Forms16<1>(row, n, l, even, odd, evenTable, oddTable);
  return Forms16<-1>(row, n, l, even, odd, evenTable, oddTable);
}

VT_AVX2 uint32_t BayerFormAgrees16Avx2(const uint16_t* table, const BayerForm& form) {
  const FormLanes l = LanesOf(form, form);
  return form.factor != 1.0 ? Agrees16<true>(table, l) : Agrees16<false>(table, l);
}

}  // namespace vantrel::pl::vec
