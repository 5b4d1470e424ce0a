// AVX2 body of the fused colour pass, each colour of a group of eight
// pixels in a vector of one 32-bit lane a pixel: pixels of three samples go
// 32 at a time (four groups, their tables looked up in vectors), the rest
// and pixels of four samples a group at a time.
#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/lut256_avx2.h"
#include "pipeline/kernels/vignet_avx2.h"
#include "pipeline/kernels/vignet_single_avx2.h"

#define VT_AVX2 __attribute__((target("avx2")))
// The bodies for both kinds of processor: the build contracts no multiply
// and add by itself, so FMA instructions appear only where MulAdd asks.
#define VT_AVX2F __attribute__((target("avx2,fma")))

namespace vantrel::pl::vec {
namespace {

VT_AVX2 inline __m256 F(float v) { return _mm256_set1_ps(v); }
VT_AVX2 inline __m256i I(int32_t v) { return _mm256_set1_epi32(v); }

// Eight pixels of four samples, one a lane.
VT_AVX2 inline __m256i Load4(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

VT_AVX2 inline __m256i Sample(__m256i v, int shift) { return _mm256_and_si256(_mm256_srli_epi32(v, shift), I(0xFF)); }

// The double rule on pixels 4 H .. 4 H + 3 of red, green and blue `in`, into
// those lanes of `out`: what the vignetting stage itself stores.
template <int H, typename Dist>
VT_AVX2 inline void ExactHalf(const __m256i in[3], __m256i out[3], const Dist* d, const double* gain) {
  const __m256d k = _mm256_setr_pd(gain[d[4 * H]], gain[d[4 * H + 1]], gain[d[4 * H + 2]], gain[d[4 * H + 3]]);
  vignet::RuleOnHalf<H>(k, in[0], in[1], in[2], _mm256_set1_pd(255.0), out[0], out[1], out[2]);
}

VT_AVX2 inline __m256i MatrixRow(const __m256i* c, __m256i r, __m256i g, __m256i b) {
  const __m256i s = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(c[0], r), _mm256_mullo_epi32(c[1], g)),
                                     _mm256_mullo_epi32(c[2], b));
  return _mm256_srai_epi32(s, 14);  // clamped as the indices are packed
}

// How sixteen pixels' red, green and blue (one vector half each, pixel
// order) become the three 16-byte pieces of those pixels. Byte p of piece i
// holds sample (i + p) % 3 (of pixel (16 i + p) / 3), so each byte
// position takes a colour in just one piece: one shuffle a colour puts each
// byte there, and two blends a piece pick its colours.
struct Weave {
  uint8_t shuffle[3][32];   // [colour]
  uint8_t blend[3][2][32];  // [piece]: green over red, then blue over that
};
constexpr Weave MakeWeave(bool bgr) {
  Weave w{};
  for (int i = 0; i < 32; ++i) {
    const int p = i % 16;
    for (int c = 0; c < 3; ++c) {
      const int sample = bgr ? 2 - c : c, piece = (sample - p % 3 + 3) % 3;
      w.shuffle[c][i] = uint8_t((16 * piece + p) / 3);
    }
    for (int piece = 0; piece < 3; ++piece) {
      const int sample = (piece + p) % 3, colour = bgr ? 2 - sample : sample;
      w.blend[piece][0][i] = colour == 1 ? 0x80 : 0;
      w.blend[piece][1][i] = colour == 2 ? 0x80 : 0;
    }
  }
  return w;
}
constexpr Weave kWeave[2] = {MakeWeave(false), MakeWeave(true)};

VT_AVX2 inline __m256i Mask(const uint8_t* m) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(m)); }

// What every group of a row reads, held where the stores of the samples
// (bytes, which may alias anything) do not make the compiler fetch it again.
struct Consts {
  __m256i coef[9];
  // Where every coefficient fits in 16 bits, each output's products of red
  // and green come from one multiply-add of 16-bit pairs (red low, green
  // high) and blue's from another: the same sums, exact in 32 bits.
  bool pairs;
  __m256i rg[3], bz[3];
  __m256i pick[3];      // bytes of red, green, blue of eight pixels into their lanes
  const float* gainM1;  // each gain less one, in single precision
  const double* gain;
  bool matrix, bgr;
  const Weave* weave;  // how the 32-pixel step weaves its samples back
  // 32 pixels of three samples as saturating gains leave them (see
  // Saturated).
  alignas(32) uint8_t saturated[96];
};

// Gains at which vignetting stores 255 in every sample, whatever the pixel:
// from a gain k of 15 on, every coefficient of the double rule is positive
// (the last to turn, 0.11399476 k - 0.11403, does so at k = 1.0004), so each
// rounded sum of the sample terms is at least 0 and adding the rounded
// 18.6304 k (at least 279.4) gives at least that; less at most 18.639
// leaves more than 260, which clamps to 255. Up to 1e30 nothing overflows
// (no infinite coefficient times a zero sample). `km1` holds each gain less
// one rounded to single precision, so 14 and 1e30 there hold the double
// gain between 14.9999 and 1.0000001e30. NaN fails both tests.
VT_AVX2 inline bool Saturated(__m256 km1) {
  const __m256 in = _mm256_and_ps(_mm256_cmp_ps(km1, F(14.0f), _CMP_GE_OQ), _mm256_cmp_ps(km1, F(1e30f), _CMP_LE_OQ));
  return _mm256_movemask_ps(in) == 0xFF;
}

VT_AVX2 inline Consts MakeConsts(const FusedColour& f) {
  Consts k;
  k.pairs = true;
  for (int i = 0; i < 9; ++i) {
    k.coef[i] = I(f.coef[i]);
    k.pairs = k.pairs && f.coef[i] >= INT16_MIN && f.coef[i] <= INT16_MAX;
  }
  for (int c = 0; c < 3; ++c) {
    k.rg[c] = I(int32_t(uint32_t(uint16_t(f.coef[3 * c])) | uint32_t(uint16_t(f.coef[3 * c + 1])) << 16));
    k.bz[c] = I(int32_t(uint16_t(f.coef[3 * c + 2])));
  }
  // The low half holds bytes 0..15 of the group, the high half bytes 8..23
  // (no byte past the group's 24 is read): pixels 0..3 start the low half,
  // pixels 4..7 its fifth byte.
  for (int c = 0; c < 3; ++c) {
    const int s = f.bgr ? 2 - c : c;
    alignas(32) int8_t m[32];
    for (int j = 0; j < 32; ++j) m[j] = j % 4 == 0 ? int8_t((j < 16 ? 0 : 4) + 3 * ((j % 16) / 4) + s) : int8_t(-1);
    k.pick[c] = _mm256_load_si256(reinterpret_cast<const __m256i*>(m));
  }
  k.gainM1 = f.gainM1.data();
  k.gain = f.gain;
  k.matrix = f.matrix;
  k.bgr = f.bgr;
  k.weave = &kWeave[f.bgr];
  // 255 in red, green and blue through the matrix (the same 32-bit sums and
  // shift as the vector form, then its clamp) and the tables.
  uint8_t rgb[3];
  for (int c = 0; c < 3; ++c) {
    int32_t v = 255;
    if (f.matrix) {
      const int32_t sum = f.coef[3 * c] * 255 + f.coef[3 * c + 1] * 255 + f.coef[3 * c + 2] * 255;
      v = std::clamp(sum >> 14, 0, 255);
    }
    rgb[c] = f.post[size_t(c) * 256 + size_t(v)];
  }
  for (int i = 0; i < 96; ++i) k.saturated[i] = rgb[f.bgr ? 2 - i % 3 : i % 3];
  return k;
}

// The rare half groups whose single-precision result is uncertain, out of
// the loop so that it keeps its registers.
template <typename Dist>
VT_AVX2 __attribute__((noinline)) void Exact(const __m256i in[3], __m256i out[3], const Dist* d, const double* gain,
                                             int sure) {
  if ((sure & 0x0F) != 0x0F) ExactHalf<0>(in, out, d, gain);
  if ((sure & 0xF0) != 0xF0) ExactHalf<1>(in, out, d, gain);
}

// Red, green and blue of the eight pixels at `p`, one 32-bit lane a pixel.
template <unsigned Spp>
VT_AVX2 inline __attribute__((always_inline)) void Load(const uint8_t* p, const Consts& k, __m256i rgb[3]) {
  if constexpr (Spp == 3) {
    const __m256i v = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(p + 8), reinterpret_cast<const __m128i*>(p));
    for (int c = 0; c < 3; ++c) rgb[c] = _mm256_shuffle_epi8(v, k.pick[c]);
  } else {
    const __m256i old = Load4(p);
    const __m256i s0 = Sample(old, 0), s1 = Sample(old, 8), s2 = Sample(old, 16);
    rgb[0] = k.bgr ? s2 : s0, rgb[1] = s1, rgb[2] = k.bgr ? s0 : s2;
  }
}

VT_AVX2 inline __m256i Clamp255(__m256i v) {
  return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), I(255));
}

// How the matrix runs: not at all, as 16-bit multiply-adds, as 32-bit
// products.
enum class Mix { kNone, kPairs, kWide };

// The matrix on red, green and blue (vignetting leaves them unclamped) in
// place; the sums unclamped (the packs clamp).
template <Mix M>
VT_AVX2 inline __attribute__((always_inline)) void MatrixOf(const Consts& k, __m256i rgb[3]) {
  if constexpr (M == Mix::kPairs) {
    // Red and green clamped as one: the unsigned pack holds them at
    // 0 .. 65535 in 16 bits (red's four pixels, then green's, in each
    // half), the minimum at 255, and a shuffle pairs each pixel's two.
    const __m256i pair = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9, 2, 3, 10,
                                          11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i rg =
        _mm256_shuffle_epi8(_mm256_min_epu16(_mm256_packus_epi32(rgb[0], rgb[1]), _mm256_set1_epi16(255)), pair);
    const __m256i b = Clamp255(rgb[2]);
    for (int c = 0; c < 3; ++c) {
      const __m256i s = _mm256_add_epi32(_mm256_madd_epi16(rg, k.rg[c]), _mm256_madd_epi16(b, k.bz[c]));
      rgb[c] = _mm256_srai_epi32(s, 14);
    }
  } else if constexpr (M == Mix::kWide) {
    const __m256i r = Clamp255(rgb[0]), g = Clamp255(rgb[1]), b = Clamp255(rgb[2]);
    rgb[0] = MatrixRow(k.coef, r, g, b), rgb[1] = MatrixRow(k.coef + 3, r, g, b),
    rgb[2] = MatrixRow(k.coef + 6, r, g, b);
  }
}

VT_AVX2 inline __attribute__((always_inline)) void Matrix(const Consts& k, __m256i rgb[3]) {
  if (k.matrix && k.pairs)
    MatrixOf<Mix::kPairs>(k, rgb);
  else if (k.matrix)
    MatrixOf<Mix::kWide>(k, rgb);
}

// Vignetting on red, green and blue in place at gains `km1` (each less
// one) in single precision, unclamped. Returns the certain lanes, a bit
// each; the caller takes the double rule on the half groups where it is
// not. A lane whose gain clamps every colour at 255 whatever its fraction
// is certain as well (the packs and the matrix clamp at 255), and is also
// reported in `clamped` when that is given.
template <bool Fma>
VT_AVX2F inline __attribute__((always_inline)) int Vignet(__m256i rgb[3], __m256 km1, int* clamped = nullptr) {
  return single::Vignet<Fma, true>(rgb[0], rgb[1], rgb[2], km1, 1.0f / 4194304, 255.0f + 12, clamped);
}

// Whether every gain of a group is exactly 1: a gain less one is +0 in
// single precision only there, as any other double lies at least 2^-53
// from 1, far inside single precision's range.
VT_AVX2 inline bool UnitGains(__m256 km1) {
  const __m256i bits = _mm256_castps_si256(km1);
  return _mm256_testz_si256(bits, bits);
}

// A pair of 16-bit coefficients, for one multiply-add of a pixel's two
// samples held as a pair.
VT_AVX2 inline __m256i Pair(int16_t low, int16_t high) {
  return I(int32_t(uint32_t(uint16_t(low)) | uint32_t(uint16_t(high)) << 16));
}

// Vignetting at a gain of exactly 1 (the whole middle of a frame whose
// vignetting starts part way out) in integers, for red, green and blue
// (0 .. 255) in place, unclamped as Vignet leaves them. There the rule
// gives each colour the sample plus E, whose 10^8 E is an integer:
//   red    -2208 r - 3596 g + 4476 b - 360000
//   green   1792 r + 1404 g - 3524 b - 860000
//   blue    6792 r - 3596 g - 5524 b - 460000
// Over 8-bit samples |E| < 0.03 and the double rule lies within 1e-12 of
// the real value, so it stores the sample less one where E < 0 (0 for a
// sample of 0, as the clamp leaves the sum) and the sample where E > 0
// (255 at most). Green's E is below zero for every pixel. Returns the
// certain lanes: those where red's or blue's E is 0 take the double rule.
VT_AVX2 inline int UnitVignet(__m256i rgb[3]) {
  const __m256i rg = _mm256_or_si256(rgb[0], _mm256_slli_epi32(rgb[1], 16));
  const __m256i red =
      _mm256_add_epi32(_mm256_madd_epi16(rg, Pair(-2208, -3596)), _mm256_madd_epi16(rgb[2], Pair(4476, 0)));
  const __m256i blue =
      _mm256_add_epi32(_mm256_madd_epi16(rg, Pair(6792, -3596)), _mm256_madd_epi16(rgb[2], Pair(-5524, 0)));
  // The sums of the samples' terms against their constants: a lane is all
  // ones where E < 0.
  rgb[0] = _mm256_add_epi32(rgb[0], _mm256_cmpgt_epi32(I(360000), red));
  rgb[1] = _mm256_sub_epi32(rgb[1], I(1));
  rgb[2] = _mm256_add_epi32(rgb[2], _mm256_cmpgt_epi32(I(460000), blue));
  const __m256i zero = _mm256_or_si256(_mm256_cmpeq_epi32(red, I(360000)), _mm256_cmpeq_epi32(blue, I(460000)));
  return ~_mm256_movemask_ps(_mm256_castsi256_ps(zero)) & 0xFF;
}

// The eight pixels at `p` through vignetting (at the gains of `codes`,
// given in `gains`; `saturated` when every one saturates, see Saturated)
// and the matrix: red, green and blue table indices of each pixel in its
// lane.
template <unsigned Spp, bool Fma, typename Dist>
VT_AVX2F inline __attribute__((always_inline)) void Group(const uint8_t* p, const Dist* codes, __m256 gains,
                                                          bool saturated, const Consts& k, __m256i rgb[3]) {
  Load<Spp>(p, k, rgb);
  if (codes && saturated) {
    rgb[0] = rgb[1] = rgb[2] = I(255);
  } else if (codes) {
    const __m256i in[3] = {rgb[0], rgb[1], rgb[2]};
    const int sure = UnitGains(gains) ? UnitVignet(rgb) : Vignet<Fma>(rgb, gains);
    if (__builtin_expect(sure != 0xFF, 0)) Exact(in, rgb, codes, k.gain, sure);
  }
  Matrix(k, rgb);
}

// Samples 0, 1, 2 of eight pixels (one 32-bit lane a pixel, any value)
// clamped to 0..255 by the saturating packs, then through their channel's
// table into the pixels at `p`; a fourth sample is not touched. The packs
// leave each half's four pixels as twelve bytes in pixel order. Byte loads
// from a 768-byte table stay in L1 and run several per cycle, where three
// gathers would serialise.
template <unsigned Spp>
VT_AVX2 inline __attribute__((always_inline)) void TablesOut(uint8_t* p, __m256i s0, __m256i s1, __m256i s2,
                                                             const uint8_t* const tables[3]) {
  const __m256i order = _mm256_setr_epi8(0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7, 11, -1, -1, -1, -1, 0, 4, 8, 1, 5, 9, 2, 6,
                                         10, 3, 7, 11, -1, -1, -1, -1);
  const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(s0, s1), _mm256_packs_epi32(s2, _mm256_setzero_si256()));
  alignas(32) uint8_t at[32];
  _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_shuffle_epi8(bytes, order));
  for (unsigned i = 0; i < 8; ++i, p += Spp) {
    const uint8_t* q = at + (i / 4) * 16 + (i % 4) * 3;
    p[0] = tables[0][q[0]];
    p[1] = tables[1][q[1]];
    p[2] = tables[2][q[2]];
  }
}

// The tables of 32 three-sample pixels at `p` from their red, green and
// blue table indices (pixel order), woven back into the pixels.
VT_AVX2 inline __attribute__((always_inline)) void Tables32(uint8_t* p, const __m256i index[3], const Consts& k,
                                                            const uint8_t* pieces) {
  __m256i out[3];
  for (int c = 0; c < 3; ++c) out[c] = Lut256(pieces + 512 * c, index[c]);
  __m256i placed[3], v[3];
  for (int c = 0; c < 3; ++c) placed[c] = _mm256_shuffle_epi8(out[c], Mask(k.weave->shuffle[c]));
  for (int i = 0; i < 3; ++i)
    v[i] =
        BlendByTop(BlendByTop(placed[0], placed[1], Mask(k.weave->blend[i][0])), placed[2], Mask(k.weave->blend[i][1]));
  __m256i* to = reinterpret_cast<__m256i*>(p);
  _mm256_storeu_si256(to, _mm256_permute2x128_si256(v[0], v[1], 0x20));
  _mm256_storeu_si256(to + 1, _mm256_permute2x128_si256(v[2], v[0], 0x30));
  _mm256_storeu_si256(to + 2, _mm256_permute2x128_si256(v[1], v[2], 0x31));
}

// Three-sample pixels from x on, 32 at a time, their tables looked up in
// vectors; returns where it stopped. Each step's tables are looked up in
// the next step, after its arithmetic: the look-ups depend on nothing
// there, so the processor runs them in the gaps the arithmetic's long
// chains leave.
template <Mix M, bool Fma, typename Dist>
VT_AVX2F inline __attribute__((always_inline)) size_t Steps32(uint8_t* row, size_t pixels, const Dist* codes,
                                                              const Consts& k, const uint8_t* pieces, size_t x) {
  // The packs leave dword q of each half holding four pixels of group q.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  uint8_t* last = nullptr;  // the pixels whose table indices `index` holds
  __m256i index[3] = {};
  for (; x + 32 <= pixels; x += 32) {
    uint8_t* p = row + x * 3;
    // Every group is read before any is stored.
    const Dist* d[4];
    __m256 gains[4];
    bool saturated = codes != nullptr;
    for (int q = 0; q < 4; ++q) {
      d[q] = codes ? codes + x + 8 * q : nullptr;
      gains[q] = codes ? single::Gains(k.gainM1, d[q]) : _mm256_setzero_ps();
      saturated = saturated && Saturated(gains[q]);
    }
    __m256i next[3] = {};
    if (saturated) {  // the same 32 pixels whatever they held
      for (int i = 0; i < 3; ++i)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p) + i,
                            _mm256_load_si256(reinterpret_cast<const __m256i*>(k.saturated) + i));
    } else {
      __m256i rgb[4][3];
      for (int q = 0; q < 4; ++q) Load<3>(p + 24 * q, k, rgb[q]);
      if (codes) {
        int sure[4], clamped[4] = {};
        // The whole step at unit gains, or all of it in single precision
        // (which gives unit gains the same samples).
        const __m256 any = _mm256_or_ps(_mm256_or_ps(gains[0], gains[1]), _mm256_or_ps(gains[2], gains[3]));
        if (UnitGains(any))
          for (int q = 0; q < 4; ++q) sure[q] = UnitVignet(rgb[q]);
        else
          for (int q = 0; q < 4; ++q) sure[q] = Vignet<Fma>(rgb[q], gains[q], &clamped[q]);
        // Every colour of the 32 pixels clamped at 255 (gains short of the
        // saturating ones on all but the darkest pixels): the saturated
        // pixels, without the matrix and the tables.
        if ((clamped[0] & clamped[1] & clamped[2] & clamped[3]) == 0xFF) {
          for (int i = 0; i < 3; ++i)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p) + i,
                                _mm256_load_si256(reinterpret_cast<const __m256i*>(k.saturated) + i));
          if (last) Tables32(last, index, k, pieces);
          last = nullptr;
          continue;
        }
        // The rare uncertain groups read their pixels again (none is stored
        // yet) rather than hold twelve more vectors through the loop.
        if (__builtin_expect((sure[0] & sure[1] & sure[2] & sure[3]) != 0xFF, 0))
          for (int q = 0; q < 4; ++q)
            if (sure[q] != 0xFF) {
              // Copies, so that the arrays whose address the call takes are
              // not the loop's own, which stay in registers.
              __m256i in[3], out[3] = {rgb[q][0], rgb[q][1], rgb[q][2]};
              Load<3>(p + 24 * q, k, in);
              Exact(in, out, d[q], k.gain, sure[q]);
              for (int c = 0; c < 3; ++c) rgb[q][c] = out[c];
            }
      }
      __m256i half[2][3];
      for (int q = 0; q < 4; ++q) MatrixOf<M>(k, rgb[q]);
      for (int h = 0; h < 2; ++h)
        for (int c = 0; c < 3; ++c) half[h][c] = _mm256_packs_epi32(rgb[2 * h][c], rgb[2 * h + 1][c]);
      for (int c = 0; c < 3; ++c)
        next[c] = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(half[0][c], half[1][c]), order);
    }
    if (last) Tables32(last, index, k, pieces);
    last = saturated ? nullptr : p;
    for (int c = 0; c < 3; ++c) index[c] = next[c];
  }
  if (last) Tables32(last, index, k, pieces);
  return x;
}

// Pixels from x on, eight at a time; three-sample pixels 32 at a time first.
template <unsigned Spp, bool Fma, typename Dist>
VT_AVX2F size_t Body(uint8_t* row, size_t pixels, const Dist* codes, const FusedColour& f, size_t x) {
  const Consts k = MakeConsts(f);
  const uint8_t* post = f.post.data();
  const uint8_t* const tables[3] = {f.bgr ? post + 512 : post, post + 256, f.bgr ? post : post + 512};
  if constexpr (Spp == 3) {
    if (f.pieces.size() == 1536) {
      const uint8_t* pieces = f.pieces.data();
      x = !k.matrix ? Steps32<Mix::kNone, Fma>(row, pixels, codes, k, pieces, x)
          : k.pairs ? Steps32<Mix::kPairs, Fma>(row, pixels, codes, k, pieces, x)
                    : Steps32<Mix::kWide, Fma>(row, pixels, codes, k, pieces, x);
    }
  }
  for (; x + 8 <= pixels; x += 8) {
    uint8_t* p = row + x * Spp;
    const Dist* d = codes ? codes + x : nullptr;
    const __m256 gains = d ? single::Gains(k.gainM1, d) : _mm256_setzero_ps();
    const bool saturated = d && Saturated(gains);
    if constexpr (Spp == 3) {
      if (saturated) {  // the same eight pixels whatever they held
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_load_si128(reinterpret_cast<const __m128i*>(k.saturated)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 16),
                         _mm_load_si128(reinterpret_cast<const __m128i*>(k.saturated + 16)));
        continue;
      }
    }
    __m256i rgb[3];
    Group<Spp, Fma>(p, d, gains, saturated, k, rgb);
    TablesOut<Spp>(p, k.bgr ? rgb[2] : rgb[0], rgb[1], k.bgr ? rgb[0] : rgb[2], tables);
  }
  return x;
}

template <unsigned Spp, bool Fma>
VT_AVX2F size_t Pixels(uint8_t* row, size_t pixels, const int32_t* distance, const uint16_t* distance16,
                       const FusedColour& f, size_t x) {
  return distance16 ? Body<Spp, Fma>(row, pixels, distance16, f, x) : Body<Spp, Fma>(row, pixels, distance, f, x);
}

template <bool Fma>
VT_AVX2F size_t AllPixels(uint8_t* row, size_t pixels, const int32_t* distance, const uint16_t* distance16,
                          const FusedColour& f, size_t x) {
  return f.spp == 4 ? Pixels<4, Fma>(row, pixels, distance, distance16, f, x)
                    : Pixels<3, Fma>(row, pixels, distance, distance16, f, x);
}

}  // namespace

VT_AVX2F size_t FusedColourAvx2(uint8_t* row, size_t pixels, const int32_t* distance, const uint16_t* distance16,
                                const FusedColour& f) {
  // Sixteen pixels a step where the processor permutes bytes, the last few
  // eight at a time.
  size_t x = 0;
  if (f.bytePermute)
    x = distance16 ? FusedColourVbmi(row, pixels, distance16, f) : FusedColourVbmi(row, pixels, distance, f);
  if (!distance) distance16 = nullptr;
  return f.fma ? AllPixels<true>(row, pixels, distance, distance16, f, x)
               : AllPixels<false>(row, pixels, distance, distance16, f, x);
}

}  // namespace vantrel::pl::vec
