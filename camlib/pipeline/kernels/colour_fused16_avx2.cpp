// AVX2 body of the 16-bit vignetting, matrix and tables pass: eight pixels
// per step, each colour widened to one 32-bit lane per pixel. Vignetting
// runs in single precision with a proven bound, and the scalar rule's
// double arithmetic in the same order takes every half group the bound
// leaves uncertain, so its samples are the separate stage's; without it a
// sample above the maximum goes into the matrix as 0 where its products are
// 0, else the body stops at the first group holding one.
// The matrix sums are the scalar rule's exactly (the planner checked they
// stay in 32 bits); the tables are read by plain loads, which beat gathers
// and keep the work set to the three tables actually used. Storing each
// looked-up sample on its own also beats weaving them first (into 64-bit
// words in registers, into one 4-byte store a pixel, or into vectors by
// inserts or by gathers and byte shuffles), and the compiler's lane
// extracts beat reading the indices back from memory: on the processors
// measured, the pass is held by its arithmetic, not its stores.
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/vignet_avx2.h"
#include "pipeline/kernels/vignet_single_avx2.h"

namespace vantrel::pl::vec {
namespace {

// Byte shuffles that pick sample `c` of eight pixels of `Spp` 16-bit samples
// out of the Spp 16-byte pieces they span: piece v gives the lanes whose
// sample lies in it, every other lane is zeroed.
template <unsigned Spp>
struct Picks {
  uint8_t mask[3][Spp][16];
};

template <unsigned Spp>
constexpr Picks<Spp> MakePicks() {
  Picks<Spp> p{};
  for (unsigned c = 0; c < 3; ++c)
    for (unsigned v = 0; v < Spp; ++v)
      for (unsigned i = 0; i < 8; ++i) {
        const unsigned at = i * Spp + c;
        const bool here = at / 8 == v;
        p.mask[c][v][2 * i] = here ? uint8_t(2 * (at % 8)) : 0x80;
        p.mask[c][v][2 * i + 1] = here ? uint8_t(2 * (at % 8) + 1) : 0x80;
      }
  return p;
}

template <unsigned Spp>
constexpr Picks<Spp> kPicks = MakePicks<Spp>();

// Three samples a pixel: in each 16-bit place j the three pieces hold
// different samples (piece v the one at 8 v + j), so two word blends take
// every place from the piece that holds sample c there, and one byte
// shuffle puts the eight in pixel order; a third of the shuffles and no
// zeroing ors.
constexpr int BlendFrom(unsigned c, unsigned v) {
  int bits = 0;
  for (unsigned j = 0; j < 8; ++j)
    if ((8 * v + j) % 3 == c) bits |= 1 << j;
  return bits;
}

struct Orders {
  uint8_t mask[3][16];
};

constexpr Orders MakeOrders() {
  Orders o{};
  for (unsigned c = 0; c < 3; ++c)
    for (unsigned i = 0; i < 8; ++i) {
      const unsigned j = (3 * i + c) % 8;
      o.mask[c][2 * i] = uint8_t(2 * j);
      o.mask[c][2 * i + 1] = uint8_t(2 * j + 1);
    }
  return o;
}

constexpr Orders kOrders = MakeOrders();

template <unsigned C>
VT_AVX2 inline __m256i Sample3(__m128i v0, __m128i v1, __m128i v2) {
  // Named constants: without optimisation GCC folds a constexpr call only
  // where the language requires a constant, and the blend's immediate is not
  // such a place.
  constexpr int kFrom1 = BlendFrom(C, 1), kFrom2 = BlendFrom(C, 2);
  const __m128i mixed = _mm_blend_epi16(_mm_blend_epi16(v0, v1, kFrom1), v2, kFrom2);
  return _mm256_cvtepu16_epi32(
      _mm_shuffle_epi8(mixed, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kOrders.mask[C]))));
}

template <unsigned Spp>
VT_AVX2 inline void Samples(const uint16_t* p, __m256i s[3]) {
  if constexpr (Spp == 3) {
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                  v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)),
                  v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
    s[0] = Sample3<0>(v0, v1, v2), s[1] = Sample3<1>(v0, v1, v2), s[2] = Sample3<2>(v0, v1, v2);
    return;
  }
  __m128i piece[Spp];
  for (unsigned v = 0; v < Spp; ++v) piece[v] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * v));
  for (unsigned c = 0; c < 3; ++c) {
    __m128i lanes = _mm_setzero_si128();
    for (unsigned v = 0; v < Spp; ++v)
      lanes = _mm_or_si128(
          lanes, _mm_shuffle_epi8(piece[v], _mm_loadu_si128(reinterpret_cast<const __m128i*>(kPicks<Spp>.mask[c][v]))));
    s[c] = _mm256_cvtepu16_epi32(lanes);
  }
}

// The double rule on the half groups of the eight pixels at `p` (gain
// codes `d`) that `sure` does not hold certain, into `out` (red, green,
// blue): from the samples read again, out of the loop, so that the loop
// keeps no copy of them and its registers stay its own. In place, a
// group's samples are still there: its stores come a step later.
template <unsigned Spp, typename Dist>
VT_AVX2 __attribute__((noinline)) void Exact(const uint16_t* p, const Dist* d, const double* gain, uint32_t max,
                                             unsigned red, int sure, __m256i out[3]) {
  __m256i s[3];
  Samples<Spp>(p, s);
  const __m256d top = _mm256_set1_pd(double(max));
  if ((sure & 0x0F) != 0x0F) {
    const __m256d k = _mm256_setr_pd(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]]);
    vignet::RuleOnHalf<0>(k, s[red], s[1], s[2 - red], top, out[0], out[1], out[2]);
  }
  if ((sure & 0xF0) != 0xF0) {
    const __m256d k = _mm256_setr_pd(gain[d[4]], gain[d[5]], gain[d[6]], gain[d[7]]);
    vignet::RuleOnHalf<1>(k, s[red], s[1], s[2 - red], top, out[0], out[1], out[2]);
  }
}

VT_AVX2 inline __m256i MatrixRow(const int32_t* k, __m256i r, __m256i g, __m256i b, __m256i max) {
  const __m256i sum = _mm256_add_epi32(
      _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(k[0]), r), _mm256_mullo_epi32(_mm256_set1_epi32(k[1]), g)),
      _mm256_mullo_epi32(_mm256_set1_epi32(k[2]), b));
  return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sum, 14), _mm256_setzero_si256()), max);
}

// MatrixRow from the pairs (see Body).
VT_AVX2 inline __m256i MatrixPairs(__m256i rg, __m256i b, __m256i pair, __m256i blue, __m256i max) {
  const __m256i sum = _mm256_add_epi32(_mm256_madd_epi16(rg, pair), _mm256_madd_epi16(b, blue));
  return _mm256_min_epi32(_mm256_max_epi32(_mm256_srai_epi32(sum, 14), _mm256_setzero_si256()), max);
}

// The gains from `low` (see SaturatingGain) to 1e300: there vignetting
// stores the maximum in every sample, whatever the pixel. `km1` holds each
// gain less one rounded once to single precision (within 2^-24 of it, the
// double k - 1 itself within 2^-53), and `lowM1` lies 2^-20 above low - 1,
// so km1 >= lowM1 holds k >= low; km1 <= 1e30 holds k below 1e300. NaN
// passes neither bound.
VT_AVX2 inline bool Saturated(__m256 km1, __m256 lowM1) {
  const __m256 in =
      _mm256_and_ps(_mm256_cmp_ps(km1, lowM1, _CMP_GE_OQ), _mm256_cmp_ps(km1, single::F(1e30f), _CMP_LE_OQ));
  return _mm256_movemask_ps(in) == 0xFF;
}

// The least gain from which the double rule stores `max` in every sample:
// at (max + 19) / 18.6304 (at least 1.07) every coefficient of the rule is
// positive (the last to turn, 0.11399476 k - 0.11403, does so at 1.0004),
// so each rounded sum of the sample terms is at least 0, and adding the
// rounded 18.6304 k (at least max + 19 less a rounding) and taking at most
// 18.639 leaves more than max + 0.3, which clamps to max. Up to 1e300
// nothing overflows: the coefficients stay finite, so no infinity meets a
// zero sample. NaN passes neither bound.
inline double SaturatingGain(uint32_t max) { return (double(max) + 19.0) / 18.6304; }

// The least float at or above (low - 1)(1 + 2^-20) (see Saturated).
inline float SaturatingGainM1(uint32_t max) {
  const float m = float((SaturatingGain(max) - 1.0) * (1.0 + 0x1p-20));
  return std::nextafter(m, INFINITY);
}

// Vignetting in single precision by single::Vignet (see that header for
// the rule written around the sample and its bound; the tolerance's floor
// of 2^-17 covers 16-bit samples, stray ones above the maximum included),
// the lanes whose every colour clamps to the maximum settled as well, and
// each sample plus its floor clamped to 0 .. max as the rule stores it (a
// value between -1 and 0 truncates to the 0 its floor clamps to).
template <bool Fma>
VT_AVX2F inline int Single(__m256i& sr, __m256i& sg, __m256i& sb, __m256 km1, __m256i top, float high) {
  const int sure = single::Vignet<Fma, true>(sr, sg, sb, km1, 1.0f / 131072, high);
  __m256i* const s[3] = {&sr, &sg, &sb};
  for (int c = 0; c < 3; ++c) *s[c] = _mm256_min_epi32(_mm256_max_epi32(*s[c], _mm256_setzero_si256()), top);
  return sure;
}

// Vignetting of the eight pixels at `p` in single precision where Single
// certifies it, else the double rule on that half group (see Exact); true
// when the gains store the maximum in every sample (see Saturated). Each
// gain less one is rounded once from the double one, as that bound takes
// it: from the plan's table of them by one window load where the group's
// codes allow (see single::Gains), else by eight look-ups.
template <unsigned Spp, bool Fma, typename Dist>
VT_AVX2F inline __attribute__((always_inline)) bool Vignet8(__m256i& r, __m256i& g, __m256i& b, const uint16_t* p,
                                                            unsigned red, const Dist* d, const double* gain,
                                                            const float* gainM1, uint32_t max, __m256 lowM1,
                                                            __m256i topI) {
  __m256 km1;
  if (gainM1) {
    km1 = single::Gains(gainM1, d);
  } else {
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d k0 = _mm256_setr_pd(gain[d[0]], gain[d[1]], gain[d[2]], gain[d[3]]);
    const __m256d k1 = _mm256_setr_pd(gain[d[4]], gain[d[5]], gain[d[6]], gain[d[7]]);
    km1 = _mm256_set_m128(_mm256_cvtpd_ps(_mm256_sub_pd(k1, one)), _mm256_cvtpd_ps(_mm256_sub_pd(k0, one)));
  }
  if (Saturated(km1, lowM1)) {
    r = g = b = topI;
    return true;
  }
  const int sure = Single<Fma>(r, g, b, km1, topI, float(max) + 12.0f);
  if (__builtin_expect(sure != 0xFF, 0)) {
    __m256i out[3] = {r, g, b};
    Exact<Spp>(p, d, gain, max, red, sure, out);
    r = out[0], g = out[1], b = out[2];
  }
  return false;
}

// `distance` gives the gains' codes, in 16 bits where they fit: half the
// bytes of a frame-sized table to read.
// The samples go through `post` into `dst` (the row itself, or 8-bit rows
// whose tables hold each entry as the 16-to-8 conversion leaves it).
template <unsigned Spp, bool Fma, typename Dist, typename Out>
VT_AVX2F size_t Body(uint16_t* row, Out* dst, size_t pixels, const FusedColour& f, const Out* const post[3],
                     uint32_t max, const Dist* distance, const double* gain) {
  const __m256i top = _mm256_set1_epi32(int32_t(max));
  const __m256 lowM1 = _mm256_set1_ps(SaturatingGainM1(max));
  // The plan's gains less one, where they are this frame's.
  const float* const gainM1 = gain && f.gain == gain && !f.gainM1.empty() ? f.gainM1.data() : nullptr;
  const unsigned red = f.bgr ? 2 : 0, blue = 2 - red;
  // Samples up to 15 bits and coefficients of 16 bits: each output's sums
  // from two multiply-adds of 16-bit pairs (red low, green high; blue
  // alone), exact in 32 bits, instead of three 32-bit multiplies.
  bool pairs = max <= 0x7FFF;
  for (int k = 0; k < 9; ++k) pairs = pairs && f.coef[k] >= INT16_MIN && f.coef[k] <= INT16_MAX;
  __m256i pair[3], blue16[3];
  for (int k = 0; k < 3; ++k) {
    pair[k] =
        _mm256_set1_epi32(int32_t(uint32_t(uint16_t(f.coef[3 * k])) | uint32_t(uint16_t(f.coef[3 * k + 1])) << 16));
    blue16[k] = _mm256_set1_epi32(int32_t(uint16_t(f.coef[3 * k + 2])));
  }
  // The tables held in registers: byte stores may alias anything, and
  // would have the compiler fetch them again after each one.
  const Out* const t0 = post[0];
  const Out* const t1 = post[1];
  const Out* const t2 = post[2];
  // Each group's table look-ups and stores wait one step, behind the next
  // group's arithmetic: a group's chain from its loads through vignetting
  // and the matrix to its table indices is long, and the processor
  // overlaps it with the previous group's look-ups only where those come
  // later in the program. In place, a group's stores still never meet a
  // later group's samples.
  // Where vignetting saturates a group of three-sample pixels (the strong
  // gains towards a frame's corners), every pixel comes out as the matrix
  // and tables leave the maximum: those 24 samples, stored whole, without
  // the matrix and the look-ups. Four-sample pixels keep their fourth.
  Out full[24];
  for (int k = 0; k < 3; ++k) {
    const int64_t sum = (int64_t{f.coef[3 * k]} + f.coef[3 * k + 1] + f.coef[3 * k + 2]) * int64_t{max};
    const int64_t at = std::clamp<int64_t>(sum >> 14, 0, max);
    for (unsigned i = 0; i < 8; ++i) full[3 * i + (k == 0 ? red : k == 1 ? 1 : blue)] = post[k][at];
  }
  const auto lookUp = [&](size_t at, const __m256i m[3], bool saturated) VT_AVX2 {
    Out* q = dst + at * Spp;
    if (saturated) {
      std::memcpy(q, full, sizeof full);
      return;
    }
    alignas(32) uint32_t out[3][8];
    for (int k = 0; k < 3; ++k) _mm256_store_si256(reinterpret_cast<__m256i*>(out[k]), m[k]);
    for (unsigned i = 0; i < 8; ++i, q += Spp) {
      q[red] = t0[out[0][i]];
      q[1] = t1[out[1][i]];
      q[blue] = t2[out[2][i]];
    }
  };
  __m256i waiting[3] = {};
  bool waitingFull = false;
  size_t x = 0;
  for (; x + 8 <= pixels; x += 8) {
    uint16_t* p = row + x * Spp;
    __m256i s[3];
    Samples<Spp>(p, s);
    __m256i r = s[red], g = s[1], b = s[blue];
    bool saturated = false;
    if (distance) {
      // Vignetting clamps every sample to the maximum.
      saturated = Vignet8<Spp, Fma>(r, g, b, p, red, distance + x, gain, gainM1, max, lowM1, top) && Spp == 3;
    } else if (f.straysZero) {
      // A sample above the maximum adds 0 to every sum, as a sample of 0 does.
      r = _mm256_andnot_si256(_mm256_cmpgt_epi32(r, top), r);
      g = _mm256_andnot_si256(_mm256_cmpgt_epi32(g, top), g);
      b = _mm256_andnot_si256(_mm256_cmpgt_epi32(b, top), b);
    } else {
      // A sample above the maximum has no linear product: the caller's plain rule takes the group.
      const __m256i above = _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(r, top), _mm256_cmpgt_epi32(g, top)),
                                            _mm256_cmpgt_epi32(b, top));
      if (!_mm256_testz_si256(above, above)) break;
    }
    __m256i m[3] = {};  // a saturated group's samples come from `full`
    if (!saturated && pairs) {
      const __m256i rg = _mm256_or_si256(r, _mm256_slli_epi32(g, 16));
      for (int k = 0; k < 3; ++k) m[k] = MatrixPairs(rg, b, pair[k], blue16[k], top);
    } else if (!saturated) {
      m[0] = MatrixRow(f.coef, r, g, b, top), m[1] = MatrixRow(f.coef + 3, r, g, b, top);
      m[2] = MatrixRow(f.coef + 6, r, g, b, top);
    }
    if (x > 0) lookUp(x - 8, waiting, waitingFull);
    for (int k = 0; k < 3; ++k) waiting[k] = m[k];
    waitingFull = saturated;
  }
  if (x > 0) lookUp(x - 8, waiting, waitingFull);
  return x;
}

// Both bodies built for processors with FMA: the build contracts no
// multiply and add by itself, so FMA instructions appear only where
// MulAdd asks for them.
template <unsigned Spp, bool Fma, typename Out>
VT_AVX2F size_t Pass(uint16_t* row, Out* dst, size_t pixels, const FusedColour& f, const Out* const post[3],
                     uint32_t max, const int32_t* distance, const double* gain, const uint16_t* distance16) {
  if (distance && distance16) return Body<Spp, Fma>(row, dst, pixels, f, post, max, distance16, gain);
  return Body<Spp, Fma>(row, dst, pixels, f, post, max, distance, gain);
}

template <bool Fma>
VT_AVX2F size_t Pass16(uint16_t* row, size_t pixels, const FusedColour& f, const uint16_t* const post[3], uint32_t max,
                       const int32_t* distance, const double* gain, const uint16_t* distance16) {
  return f.spp == 4 ? Pass<4, Fma>(row, row, pixels, f, post, max, distance, gain, distance16)
                    : Pass<3, Fma>(row, row, pixels, f, post, max, distance, gain, distance16);
}

}  // namespace

size_t FusedColour16Avx2(uint16_t* row, size_t pixels, const FusedColour& f, const uint16_t* const post[3],
                         uint32_t max, const int32_t* distance, const double* gain, const uint16_t* distance16) {
  return f.fma ? Pass16<true>(row, pixels, f, post, max, distance, gain, distance16)
               : Pass16<false>(row, pixels, f, post, max, distance, gain, distance16);
}

size_t FusedColour16To8Avx2(uint16_t* row, uint8_t* out, size_t pixels, const FusedColour& f,
                            const uint8_t* const post8[3], uint32_t max, const int32_t* distance, const double* gain,
                            const uint16_t* distance16) {
  if (f.spp != 3) return 0;
  return f.fma ? Pass<3, true>(row, out, pixels, f, post8, max, distance, gain, distance16)
               : Pass<3, false>(row, out, pixels, f, post8, max, distance, gain, distance16);
}

}  // namespace vantrel::pl::vec
