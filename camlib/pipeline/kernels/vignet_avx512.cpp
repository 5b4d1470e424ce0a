// AVX-512 body of the vignetting stage: eight pixels a step, each a lane of
// double precision with every product and sum the scalar rule's in the same
// order, as in the AVX2 body; the samples are spread into lanes and packed
// back by permutes instead of one by one, and the gains fetched as a window
// of the table where the distances allow. Only where HasBytePermute().
#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/vignet_gains.h"
#include "pipeline/kernels/vignet_vec.h"

namespace vantrel::pl::vec {
namespace {

VT_AVX512 inline __m512d K(double v) { return _mm512_set1_pd(v); }

// One output channel: (((wr * r + wg * g) + wb * b) + k18) - c, as written,
// then max above max, 0 below 0 and for NaN, else truncated.
VT_AVX512 inline __m256i Mix(__m512d wr, __m512d r, __m512d wg, __m512d g, __m512d wb, __m512d b, __m512d k18, double c,
                             __m512d max) {
  const __m512d s = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(wr, r), _mm512_mul_pd(wg, g)), _mm512_mul_pd(wb, b));
  const __m512d v = _mm512_sub_pd(_mm512_add_pd(s, k18), K(c));
  // vmaxpd gives its second operand when either is NaN: 0 for NaN as well.
  const __m512d nonNegative = _mm512_max_pd(v, _mm512_setzero_pd());
  return _mm512_cvttpd_epi32(_mm512_min_pd(nonNegative, max));
}

// Eight pixels of `Spp` samples of type T: the bytes they span.
template <typename T, unsigned Spp>
constexpr unsigned kBytes = 8 * Spp * sizeof(T);

// Plain loads and stores of whole vectors where they fit (a masked store
// followed by a masked load of the next bytes stalls).
template <typename T, unsigned Spp>
VT_AVX512 inline __m512i Load(const T* p) {
  const auto* b = reinterpret_cast<const uint8_t*>(p);
  constexpr unsigned n = kBytes<T, Spp>;
  if constexpr (n == 64) return _mm512_loadu_si512(b);
  if constexpr (n == 48)
    return _mm512_inserti32x4(_mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b))),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 32)), 2);
  if constexpr (n == 32) return _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(b)));
  // 24 bytes
  return _mm512_inserti32x4(_mm512_castsi128_si512(_mm_loadu_si128(reinterpret_cast<const __m128i*>(b))),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b + 16)), 1);
}

template <typename T, unsigned Spp>
VT_AVX512 inline void Store(T* p, __m512i v) {
  auto* b = reinterpret_cast<uint8_t*>(p);
  constexpr unsigned n = kBytes<T, Spp>;
  if constexpr (n == 64) {
    _mm512_storeu_si512(b, v);
  } else if constexpr (n == 48) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(b), _mm512_castsi512_si256(v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b + 32), _mm512_extracti32x4_epi32(v, 2));
  } else if constexpr (n == 32) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(b), _mm512_castsi512_si256(v));
  } else {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(b), _mm512_castsi512_si128(v));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(b + 16), _mm512_extracti32x4_epi32(v, 1));
  }
}

// Byte permutes: `spread[c]` puts sample c of pixel i into lane i (32-bit,
// zero-extended under `lanes`), `pack` takes the low sample bytes of three
// lane vectors (r, g in the first table, b in the second) back into pixels.
struct Permutes {
  __m512i spread[3], pack;
  __mmask64 lanes, written;  // bytes of the lanes' samples; bytes of samples 0..2
};

template <typename T, unsigned Spp>
VT_AVX512 inline Permutes MakePermutes() {
  constexpr unsigned kSize = sizeof(T);
  alignas(64) uint8_t idx[4][64] = {};
  Permutes m{};
  for (unsigned j = 0; j < 64; ++j) {
    const unsigned lane = j / 4, inLane = j % 4;
    for (unsigned c = 0; c < 3; ++c) idx[c][j] = uint8_t(lane < 8 ? (Spp * lane + c) * kSize + inLane % kSize : 0);
    if (lane < 8 && inLane < kSize) m.lanes |= uint64_t{1} << j;
    // Output byte j: sample s of pixel q; r and g lanes are the first
    // table's two halves, b lanes the second table's first half.
    const unsigned sample = j / kSize, q = sample / Spp, s = sample % Spp, byte = j % kSize;
    if (j < kBytes<T, Spp> && s < 3) {
      idx[3][j] = uint8_t((s == 0 ? 4 * q : s == 1 ? 32 + 4 * q : 64 + 4 * q) + byte);
      m.written |= uint64_t{1} << j;
    }
  }
  for (unsigned c = 0; c < 3; ++c) m.spread[c] = _mm512_load_si512(idx[c]);
  m.pack = _mm512_load_si512(idx[3]);
  return m;
}

// `Bgr` is a constant so that the three outputs stay in registers rather
// than in an array indexed at run time.
template <typename T, unsigned Spp, bool Bgr, typename Dist>
VT_AVX512 size_t Body(T* row, size_t pixels, const Dist* distance, const double* gain, uint32_t max) {
  constexpr unsigned ri = Bgr ? 2 : 0, bi = 2 - ri;  // samples holding red and blue
  const __m512d top = _mm512_set1_pd(double(max));
  const Permutes m = MakePermutes<T, Spp>();
  size_t x = 0;
  for (; x + 8 <= pixels; x += 8) {
    const Dist* d = distance + x;
    const __m512d k = GainsOf8(gain, d);
    T* p = row + x * Spp;
    const __m512i v = Load<T, Spp>(p);
    __m512d s[3];
    for (unsigned c = 0; c < 3; ++c)
      s[c] = _mm512_cvtepi32_pd(_mm512_castsi512_si256(_mm512_maskz_permutexvar_epi8(m.lanes, m.spread[c], v)));
    const __m512d r = s[ri], g = s[1], b = s[bi];
    const __m512d kr = _mm512_mul_pd(K(0.29901792), k), kg = _mm512_mul_pd(K(0.58697404), k),
                  kb = _mm512_mul_pd(K(0.11399476), k), k18 = _mm512_mul_pd(K(18.6304), k);
    __m256i out[3];
    out[ri] = Mix(_mm512_add_pd(kr, K(0.70096)), r, _mm512_sub_pd(kg, K(0.58701)), g, _mm512_sub_pd(kb, K(0.11395)), b,
                  k18, 18.634, top);
    out[1] = Mix(_mm512_sub_pd(kr, K(0.299)), r, _mm512_add_pd(kg, K(0.41304)), g, _mm512_sub_pd(kb, K(0.11403)), b,
                 k18, 18.639, top);
    out[bi] = Mix(_mm512_sub_pd(kr, K(0.29895)), r, _mm512_sub_pd(kg, K(0.58701)), g, _mm512_add_pd(kb, K(0.88595)), b,
                  k18, 18.635, top);
    const __m512i first = _mm512_inserti64x4(_mm512_castsi256_si512(out[0]), out[1], 1);
    const __m512i packed = _mm512_permutex2var_epi8(first, m.pack, _mm512_castsi256_si512(out[2]));
    Store<T, Spp>(p, _mm512_mask_mov_epi8(v, m.written, packed));
  }
  return x;
}

template <typename T, typename Dist>
VT_AVX512 size_t Run(T* row, size_t pixels, const Dist* distance, const double* gain, uint32_t max, unsigned spp,
                     bool bgr) {
  if (spp == 4)
    return bgr ? Body<T, 4, true>(row, pixels, distance, gain, max)
               : Body<T, 4, false>(row, pixels, distance, gain, max);
  return bgr ? Body<T, 3, true>(row, pixels, distance, gain, max) : Body<T, 3, false>(row, pixels, distance, gain, max);
}

}  // namespace

#define VANTREL_VIGNET_VBMI(T, Dist)                                                                         \
  VT_AVX512 size_t VignetVbmi(T* row, size_t pixels, const Dist* distance, const double* gain, uint32_t max, \
                              unsigned spp, bool bgr) {                                                      \
    return Run(row, pixels, distance, gain, max, spp, bgr);                                                  \
  }
VANTREL_VIGNET_VBMI(uint8_t, int32_t)
VANTREL_VIGNET_VBMI(uint16_t, int32_t)
VANTREL_VIGNET_VBMI(uint8_t, uint16_t)
VANTREL_VIGNET_VBMI(uint16_t, uint16_t)
#undef VANTREL_VIGNET_VBMI

}  // namespace vantrel::pl::vec
