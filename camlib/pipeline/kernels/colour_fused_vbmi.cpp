// AVX-512 body of the fused 8-bit colour pass, for processors with VBMI
// (and VNNI's dot products): sixteen pixels a group, each colour of a group
// one 32-bit lane a pixel, as in the AVX2 body and with its rule: vignetting
// in single precision around the sample, and gains that saturate every
// sample taken without arithmetic (64 pixels at once where they all do).
// Pixels of three samples go 64 at a time: four groups' colours packed to a
// byte a sample, so each table is two permutes for 64 samples, and six
// permutes weave them back into the pixels. A row of those steps is compiled
// for its plan (red or blue first, the matrix's form, vignetting or not), so
// a step is straight-line code that tests no setting, and a group takes the
// double rule only where the single-precision form leaves a lane of it
// uncertain. Pixels of four samples and the rest of a row go a group at a
// time, the tables as permutes on the 32-bit lanes.
#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/colour_fused.h"
#include "pipeline/kernels/permute_table.h"
#include "pipeline/kernels/vignet_gains.h"

namespace vantrel::pl::vec {
namespace {

VT_AVX512 inline __m512 F(float v) { return _mm512_set1_ps(v); }
VT_AVX512 inline __m512i I(int32_t v) { return _mm512_set1_epi32(v); }

// Byte j of a vector with j % 4 == c.
constexpr uint64_t kLaneByte[4] = {0x1111111111111111ull, 0x2222222222222222ull, 0x4444444444444444ull,
                                   0x8888888888888888ull};

template <unsigned Spp>
VT_AVX512 inline __m512i Load(const uint8_t* p) {
  if constexpr (Spp == 4) return _mm512_loadu_si512(p);
  // Plain loads and stores of 32 and 16 bytes: a masked store followed by
  // a masked load of the next bytes stalls.
  return _mm512_inserti32x4(_mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), 2);
}

VT_AVX512 inline void Store3(uint8_t* p, __m512i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm512_castsi512_si256(v));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 32), _mm512_extracti32x4_epi32(v, 2));
}

struct Shuffles {
  __m512i sample[3];  // byte 0 of lane i takes sample c of pixel i
  __m512i pack;       // lanes back to pixels of three samples
};

// The shuffles' bytes, made when the library is compiled: a row's call
// only loads them.
template <unsigned Spp>
struct ShuffleBytes {
  alignas(64) uint8_t idx[4][64] = {};
  constexpr ShuffleBytes() {
    for (unsigned j = 0; j < 64; ++j) {
      for (unsigned c = 0; c < 3; ++c) idx[c][j] = uint8_t(Spp * (j / 4) + c);
      idx[3][j] = uint8_t(4 * (j / 3) + j % 3);
    }
  }
};
template <unsigned Spp>
constexpr ShuffleBytes<Spp> kShuffleBytes{};

template <unsigned Spp>
VT_AVX512 inline Shuffles MakeShuffles() {
  Shuffles s;
  for (unsigned c = 0; c < 3; ++c) s.sample[c] = _mm512_load_si512(kShuffleBytes<Spp>.idx[c]);
  s.pack = _mm512_load_si512(kShuffleBytes<Spp>.idx[3]);
  return s;
}

VT_AVX512 inline __m512i Sample(const Shuffles& s, __m512i pixels, unsigned c) {
  return _mm512_maskz_permutexvar_epi8(kLaneByte[0], s.sample[c], pixels);
}

// Single-precision vignetting on sixteen lanes, the AVX2 bodies' rule with
// FMA (vignet_single_avx2.h: each colour the sample plus floor(h),
// h = (k - 1) Y + t + E, and the bound that certifies it), on red, green and
// blue in place at gains `km1` (each less one), unclamped. Y is a chain of
// three FMAs here, one step fewer than the halves there and within the same
// bound: its constants err by u Y together as there, and each of its three
// roundings by at most u Y (every partial sum is at most Y): within the
// 4.01 u Y the bound takes.
// Returns the lanes whose fractions certify them, with the tolerance and
// the base, from which ClampedLanes finds the clamped ones.
struct SingleRule {
  __mmask16 sure;
  __m512 tol, base;
};

VT_AVX512 inline __attribute__((always_inline)) SingleRule VignetSure(__m512i& sr, __m512i& sg, __m512i& sb,
                                                                      __m512 km1) {
  const __m512 r = CvtEpi32Ps(sr), g = CvtEpi32Ps(sg), b = CvtEpi32Ps(sb);
  const __m512 y = _mm512_fmadd_ps(F(0.11399476f), b,
                                   _mm512_fmadd_ps(F(0.58697404f), g, _mm512_fmadd_ps(F(0.29901792f), r, F(18.6304f))));
  const __m512 tol = _mm512_fmadd_ps(_mm512_mul_ps(_mm512_abs_ps(km1), F(1.0f / 2097152)), y, F(1.0f / 4194304));
  const __m512 base = _mm512_fmadd_ps(km1, y, tol);
  const __m512 e[3] = {
      _mm512_fmadd_ps(F(0.00004476f), b,
                      _mm512_fmadd_ps(F(-0.00003596f), g, _mm512_fmadd_ps(F(-0.00002208f), r, F(-0.0036f)))),
      _mm512_fmadd_ps(F(-0.00003524f), b,
                      _mm512_fmadd_ps(F(0.00001404f), g, _mm512_fmadd_ps(F(0.00001792f), r, F(-0.0086f)))),
      _mm512_fmadd_ps(F(-0.00005524f), b,
                      _mm512_fmadd_ps(F(-0.00003596f), g, _mm512_fmadd_ps(F(0.00006792f), r, F(-0.0046f))))};
  __m512i* const s[3] = {&sr, &sg, &sb};
  __m512 frac = _mm512_setzero_ps();
  for (int c = 0; c < 3; ++c) {
    // floor(h) as an integer in one step: INT32_MIN out of range, as the
    // truncation of the floor. The fraction h - floor(h) in one step as
    // well, exact wherever h is finite; an infinite h (its fraction 0
    // instead of NaN) comes only with an infinite or huge tolerance, which
    // leaves the lane unsure either way. Both in their zero-masked forms
    // with every lane kept: GCC's unmasked ones start from an undefined
    // vector, which its analysis at -Os reports as used uninitialised.
    const __m512 h = _mm512_add_ps(base, e[c]);
    const __m512 part = _mm512_maskz_reduce_ps(0xFFFF, h, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
    frac = c == 0 ? part : MinPs(frac, part);
    *s[c] =
        _mm512_add_epi32(*s[c], _mm512_maskz_cvt_roundps_epi32(0xFFFF, h, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
  }
  const __m512 twice = _mm512_add_ps(tol, tol);
  return {_mm512_cmp_ps_mask(frac, twice, _CMP_GE_OQ), tol, base};
}

// The lanes of `v` whose gains clamp every colour at 255 whatever their
// fractions: certain as well, since the caller clamps.
VT_AVX512 inline __mmask16 ClampedLanes(const SingleRule& v) {
  const __m512 twice = _mm512_add_ps(v.tol, v.tol);
  return _mm512_cmp_ps_mask(v.tol, F(0.5f), _CMP_LT_OQ) &
         _mm512_cmp_ps_mask(_mm512_sub_ps(v.base, twice), F(255.0f + 12), _CMP_GE_OQ);
}

// The same, returning the certain lanes: those whose fractions certify
// them, the `saturated` ones (where the caller stores 255) and, only in a
// group with lanes left, the clamped ones.
VT_AVX512 inline __attribute__((always_inline)) __mmask16 VignetSingle(__m512i& sr, __m512i& sg, __m512i& sb,
                                                                       __m512 km1, __mmask16 saturated) {
  const SingleRule v = VignetSure(sr, sg, sb, km1);
  const __mmask16 sure = v.sure | saturated;
  // Lanes short of the saturating gains have tolerances far under a
  // hundredth: clamped or not, they are nearly always sure.
  if (__builtin_expect(sure == 0xFFFF, 1)) return sure;
  return sure | ClampedLanes(v);
}

// A pair of 16-bit coefficients, for one multiply-add of a pixel's two
// samples held as a pair.
VT_AVX512 inline __m512i Pair(int16_t low, int16_t high) {
  return I(int32_t(uint32_t(uint16_t(low)) | uint32_t(uint16_t(high)) << 16));
}

// Vignetting at a gain of exactly 1 (the whole middle of a frame whose
// vignetting starts part way out) in integers, as the AVX2 body takes it:
// there the rule gives each colour the sample plus E, whose 10^8 E is an
// integer (red -2208 r - 3596 g + 4476 b - 360000, green always below 0,
// blue 6792 r - 3596 g - 5524 b - 460000), so it stores the sample less one
// where E < 0, clamped at 0, and the sample where E > 0. The mask holds the
// lanes it certifies: those where red's or blue's E is 0 take the double
// rule.
VT_AVX512 inline __mmask16 UnitVignet(__m512i& r, __m512i& g, __m512i& b) {
  const __m512i rg = _mm512_or_si512(r, SlliEpi32<16>(g));
  const __m512i red = _mm512_add_epi32(_mm512_madd_epi16(rg, Pair(-2208, -3596)), _mm512_madd_epi16(b, Pair(4476, 0)));
  const __m512i blue = _mm512_add_epi32(_mm512_madd_epi16(rg, Pair(6792, -3596)), _mm512_madd_epi16(b, Pair(-5524, 0)));
  const __m512i one = I(1), zero = _mm512_setzero_si512();
  r = MaxEpi32(_mm512_mask_sub_epi32(r, _mm512_cmpgt_epi32_mask(I(360000), red), r, one), zero);
  g = MaxEpi32(_mm512_sub_epi32(g, one), zero);
  b = MaxEpi32(_mm512_mask_sub_epi32(b, _mm512_cmpgt_epi32_mask(I(460000), blue), b, one), zero);
  return __mmask16(~(_mm512_cmpeq_epi32_mask(red, I(360000)) | _mm512_cmpeq_epi32_mask(blue, I(460000))));
}

// Whether every gain of a group is exactly 1: a gain less one is +0 in
// single precision only there.
VT_AVX512 inline bool UnitGains(__m512 km1) {
  const __m512i bits = _mm512_castps_si512(km1);
  return _mm512_test_epi32_mask(bits, bits) == 0;
}

// The lanes whose gains store 255 in every sample whatever the pixel: each
// gain less one from 14 to 1e30 in single precision (see Saturated in the
// AVX2 body). NaN is in neither range.
VT_AVX512 inline __mmask16 SaturatedLanes(__m512 km1) {
  return _mm512_cmp_ps_mask(km1, F(14.0f), _CMP_GE_OQ) & _mm512_cmp_ps_mask(km1, F(1e30f), _CMP_LE_OQ);
}

VT_AVX512 inline __m512d D(double v) { return _mm512_set1_pd(v); }

// One output channel of the double rule: (((wr * r + wg * g) + wb * b) + k18) - c,
// as written, then ClampTrunc(v, 255).
VT_AVX512 inline __m256i Mix(__m512d wr, __m512d r, __m512d wg, __m512d g, __m512d wb, __m512d b, __m512d k18,
                             double c) {
  const __m512d s = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(wr, r), _mm512_mul_pd(wg, g)), _mm512_mul_pd(wb, b));
  const __m512d v = _mm512_sub_pd(_mm512_add_pd(s, k18), D(c));
  // 0 below 0 and for NaN (vmaxpd gives its second operand when either is
  // NaN), 255 above it.
  const __m512d nonNegative = MaxPd(v, _mm512_setzero_pd());
  return CvttPdEpi32(MinPd(nonNegative, D(255.0)));
}

// The low half by the zero-masked extract: GCC 12's cast extracts from an
// undefined vector, which its analysis at -O3 reports as used uninitialised
// where this is not inlined into its caller.
VT_AVX512 inline __m512d Half(__m512i v, int h) {
  return CvtEpi32Pd(h ? UpperHalf(v) : _mm512_maskz_extracti64x4_epi64(0x0F, v, 0));
}

// The double rule on sixteen lanes, eight at a time, every product and sum
// in the scalar rule's order: the samples it stores.
template <typename Dist>
VT_AVX512 inline void VignetDouble(__m512i& sr, __m512i& sg, __m512i& sb, const Dist* d, const double* gain) {
  __m256i out[3][2];
  for (int h = 0; h < 2; ++h) {
    const Dist* e = d + 8 * h;
    const __m512d k = GainsOf8(gain, e);
    const __m512d r = Half(sr, h), g = Half(sg, h), b = Half(sb, h);
    const __m512d kr = _mm512_mul_pd(D(0.29901792), k), kg = _mm512_mul_pd(D(0.58697404), k),
                  kb = _mm512_mul_pd(D(0.11399476), k), k18 = _mm512_mul_pd(D(18.6304), k);
    out[0][h] = Mix(_mm512_add_pd(kr, D(0.70096)), r, _mm512_sub_pd(kg, D(0.58701)), g, _mm512_sub_pd(kb, D(0.11395)),
                    b, k18, 18.634);
    out[1][h] = Mix(_mm512_sub_pd(kr, D(0.299)), r, _mm512_add_pd(kg, D(0.41304)), g, _mm512_sub_pd(kb, D(0.11403)), b,
                    k18, 18.639);
    out[2][h] = Mix(_mm512_sub_pd(kr, D(0.29895)), r, _mm512_sub_pd(kg, D(0.58701)), g, _mm512_add_pd(kb, D(0.88595)),
                    b, k18, 18.635);
  }
  sr = Join(out[0][0], out[0][1]);
  sg = Join(out[1][0], out[1][1]);
  sb = Join(out[2][0], out[2][1]);
}

// The same on samples 0, 1, 2 of the pixels: red first, or blue with Bgr.
template <bool Bgr, typename Dist>
VT_AVX512 inline void VignetDoubleInOrder(__m512i& s0, __m512i& s1, __m512i& s2, const Dist* d, const double* gain) {
  if (Bgr)
    VignetDouble(s2, s1, s0, d, gain);
  else
    VignetDouble(s0, s1, s2, d, gain);
}

// One colour of the matrix; clamped to 0..255 with `Clamp`, else left for
// the saturating packs to clamp.
template <bool Clamp>
VT_AVX512 inline __m512i MatrixRow(const int32_t* c, __m512i r, __m512i g, __m512i b) {
  const __m512i s = _mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(I(c[0]), r), _mm512_mullo_epi32(I(c[1]), g)),
                                     _mm512_mullo_epi32(I(c[2]), b));
  if constexpr (!Clamp) return SraiEpi32<14>(s);
  return MinEpi32(MaxEpi32(SraiEpi32<14>(s), _mm512_setzero_si512()), I(255));
}

// A colour clamped at 0 and 255, and 255 in the saturated lanes.
VT_AVX512 inline __m512i ClampSaturated(__m512i v, __mmask16 saturated) {
  return MinEpi32(MaxEpi32(v, _mm512_maskz_mov_epi32(saturated, I(255))), I(255));
}

// The pairs of red (low) and green (high) for the matrix's multiply-adds,
// each clamped as ClampSaturated clamps: the unsigned saturating pack to 16
// bits and one minimum clamp both colours at once, and a shuffle within
// each 128-bit lane puts a pixel's two samples side by side again.
struct PairBytes {
  alignas(64) uint8_t idx[64] = {};
  constexpr PairBytes() {
    for (unsigned j = 0; j < 64; ++j) {
      const unsigned i = (j % 16) / 4, half = (j % 4) / 2;  // pixel of the lane, green's half
      idx[j] = uint8_t(2 * i + 8 * half + j % 2);
    }
  }
};
constexpr PairBytes kPairBytes{};

VT_AVX512 inline __m512i ClampedPairs(__m512i r, __m512i g, __mmask16 saturated) {
  const __m512i both = _mm512_min_epu16(_mm512_packus_epi32(r, g), _mm512_set1_epi16(255));
  const __m512i rg = _mm512_shuffle_epi8(both, _mm512_load_si512(kPairBytes.idx));
  return _mm512_mask_mov_epi32(rg, saturated, I(0x00FF00FF));
}

// Byte c of every lane of `v` through table t, into `acc`.
VT_AVX512 inline __m512i Through(__m512i acc, __m512i v, __mmask64 top, unsigned c, const PermuteTable& t) {
  acc = _mm512_mask_mov_epi8(acc, kLaneByte[c] & ~top, LowHalf(t, v));
  return _mm512_mask_mov_epi8(acc, kLaneByte[c] & top, HighHalf(t, v));
}

// Where every coefficient fits in 16 bits, each colour's products of red
// and green come from one multiply-add of 16-bit pairs (red low, green
// high) and blue's from another, in place of three 32-bit multiplies: the
// same sums, exact in 32 bits, as the colours are 0..255 before the matrix.
struct Pairs {
  bool usable = true;
  __m512i rg[3], bz[3];
};

// Whether every coefficient of the matrix `coef` (colour-major) fits in 16
// bits, and its pairs where they do.
inline bool FitsPairs(const int32_t* coef) {
  for (int i = 0; i < 9; ++i)
    if (coef[i] < INT16_MIN || coef[i] > INT16_MAX) return false;
  return true;
}

VT_AVX512 inline void SetPairs(const int32_t* coef, __m512i rg[3], __m512i bz[3]) {
  for (int c = 0; c < 3; ++c) {
    rg[c] = Pair(int16_t(coef[3 * c]), int16_t(coef[3 * c + 1]));
    bz[c] = Pair(int16_t(coef[3 * c + 2]), 0);
  }
}

VT_AVX512 inline Pairs MakePairs(const FusedColour& f) {
  Pairs m;
  m.usable = FitsPairs(f.coef);
  SetPairs(f.coef, m.rg, m.bz);
  return m;
}

// One colour of the matrix from the pairs, blue's product added by a dot
// product into red's and green's sum; clamped as MatrixRow clamps.
template <bool Clamp>
VT_AVX512 inline __m512i PairRow(__m512i rg, __m512i b, __m512i crg, __m512i cb) {
  const __m512i v = SraiEpi32<14>(_mm512_dpwssd_epi32(_mm512_madd_epi16(rg, crg), b, cb));
  if constexpr (!Clamp) return v;
  return MinEpi32(MaxEpi32(v, _mm512_setzero_si512()), I(255));
}

// Vignetting of the sixteen pixels' samples 0, 1, 2 (red first, or blue
// with `Bgr`) at gains `km1`, their distances at `d`, each sample as the
// double rule stores it (0..255): the single rule where it is certain, the
// double rule for the whole group where a lane is not.
template <bool Bgr, typename Dist>
VT_AVX512 inline __attribute__((always_inline)) void VignetGroup(__m512i& s0, __m512i& s1, __m512i& s2, const Dist* d,
                                                                 __m512 km1, const double* gain) {
  const __mmask16 saturated = SaturatedLanes(km1);
  if (saturated == 0xFFFF) {
    s0 = s1 = s2 = I(255);
    return;
  }
  __m512i v0 = s0, v1 = s1, v2 = s2;
  __mmask16 ok;
  if (UnitGains(km1)) {
    ok = Bgr ? UnitVignet(v2, v1, v0) : UnitVignet(v0, v1, v2);
  } else {
    ok = Bgr ? VignetSingle(v2, v1, v0, km1, saturated) : VignetSingle(v0, v1, v2, km1, saturated);
    v0 = ClampSaturated(v0, saturated), v1 = ClampSaturated(v1, saturated), v2 = ClampSaturated(v2, saturated);
  }
  if (__builtin_expect(ok == 0xFFFF, 1))
    s0 = v0, s1 = v1, s2 = v2;
  else
    VignetDoubleInOrder<Bgr>(s0, s1, s2, d, gain);
}

// Samples 0, 1, 2 of the sixteen pixels `in` (from `p`, their distances at
// `d` when vignetting runs) through vignetting and the matrix, one 32-bit
// lane a pixel: the table indices, clamped to 0..255 with `Clamp`.
template <bool Clamp, typename Dist>
VT_AVX512 inline __attribute__((always_inline)) void ColoursOf(__m512i s0, __m512i s1, __m512i s2, const Dist* d,
                                                               __m512 km1, const FusedColour& f, const Pairs& m,
                                                               __m512i out[3]) {
  if (d) {
    if (f.bgr)
      VignetGroup<true>(s0, s1, s2, d, km1, f.gain);
    else
      VignetGroup<false>(s0, s1, s2, d, km1, f.gain);
  }
  __m512i r = f.bgr ? s2 : s0, g = s1, b = f.bgr ? s0 : s2;
  if (f.matrix && m.usable) {
    const __m512i rg = _mm512_or_si512(r, SlliEpi32<16>(g));
    const __m512i r2 = PairRow<Clamp>(rg, b, m.rg[0], m.bz[0]), g2 = PairRow<Clamp>(rg, b, m.rg[1], m.bz[1]),
                  b2 = PairRow<Clamp>(rg, b, m.rg[2], m.bz[2]);
    r = r2, g = g2, b = b2;
  } else if (f.matrix) {
    const __m512i r2 = MatrixRow<Clamp>(f.coef, r, g, b), g2 = MatrixRow<Clamp>(f.coef + 3, r, g, b),
                  b2 = MatrixRow<Clamp>(f.coef + 6, r, g, b);
    r = r2, g = g2, b = b2;
  }
  out[0] = f.bgr ? b : r, out[1] = g, out[2] = f.bgr ? r : b;
}

// The same from the sixteen pixels `in` as they lie in a row.
template <bool Clamp, typename Dist>
VT_AVX512 inline __attribute__((always_inline)) void Colours(__m512i in, const Dist* d, __m512 km1,
                                                             const FusedColour& f, const Shuffles& s, const Pairs& m,
                                                             __m512i out[3]) {
  ColoursOf<Clamp>(Sample(s, in, 0), Sample(s, in, 1), Sample(s, in, 2), d, km1, f, m, out);
}

// Every byte of `v` through table t.
VT_AVX512 inline __m512i Look(__m512i v, const PermuteTable& t) {
  return _mm512_mask_mov_epi8(LowHalf(t, v), _mm512_movepi8_mask(v), HighHalf(t, v));
}

// How 64 pixels' samples, one vector of bytes a sample index in the order
// the packs leave them, become the pixels' 192 bytes: byte k of output
// vector j takes its sample from the first two through `pair` (its byte of
// the second where bit 6 is set), then from the third where `third` says.
struct Weave64 {
  __m512i pair[3], last[3];
  __mmask64 third[3];
};

// The packs put pixel 16 q + 4 l + i (group q, 128-bit lane l) at byte
// 16 l + 4 q + i.
constexpr unsigned PackedAt(unsigned pixel) { return 16 * ((pixel % 16) / 4) + 4 * (pixel / 16) + pixel % 4; }

struct WeaveBytes {
  alignas(64) uint8_t pair[3][64] = {};
  alignas(64) uint8_t last[3][64] = {};
  uint64_t third[3] = {};
  constexpr WeaveBytes() {
    for (unsigned j = 0; j < 3; ++j)
      for (unsigned k = 0; k < 64; ++k) {
        const unsigned n = 64 * j + k, at = PackedAt(n / 3), c = n % 3;
        pair[j][k] = uint8_t(c == 1 ? 64 + at : c == 0 ? at : 0);
        last[j][k] = uint8_t(at);
        if (c == 2) third[j] |= uint64_t{1} << k;
      }
  }
};
constexpr WeaveBytes kWeaveBytes{};

VT_AVX512 inline Weave64 MakeWeave64() {
  Weave64 w;
  for (unsigned j = 0; j < 3; ++j) {
    w.pair[j] = _mm512_load_si512(kWeaveBytes.pair[j]);
    w.last[j] = _mm512_load_si512(kWeaveBytes.last[j]);
    w.third[j] = kWeaveBytes.third[j];
  }
  return w;
}

// How a row's steps take the matrix, chosen once a row: not at all, by
// 16-bit pairs, or by 32-bit products.
enum class MatrixForm { kNone, kPairs, kProducts };

VT_AVX512 inline MatrixForm FormOf(const FusedColour& f) {
  if (!f.matrix) return MatrixForm::kNone;
  return FitsPairs(f.coef) ? MatrixForm::kPairs : MatrixForm::kProducts;
}

// What every step of 64 three-sample pixels reads: the tables, the matrix
// with its rows and columns in sample order (blue first with `Bgr`: integer
// sums, so the order of their terms changes nothing), as pairs and as
// products, and the weave.
struct Step64Consts {
  PermuteTable t[3];
  __m512i rg[3], bz[3];
  int32_t coef[9];
  Weave64 w;
};

template <bool Bgr>
VT_AVX512 inline Step64Consts MakeStep64Consts(const FusedColour& f) {
  const uint8_t* post = f.post.data();
  Step64Consts k{{LoadPermuteTable(Bgr ? post + 512 : post), LoadPermuteTable(post + 256),
                  LoadPermuteTable(Bgr ? post : post + 512)},
                 {},
                 {},
                 {},
                 MakeWeave64()};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) k.coef[3 * i + j] = f.coef[3 * (Bgr ? 2 - i : i) + (Bgr ? 2 - j : j)];
  SetPairs(k.coef, k.rg, k.bz);
  return k;
}

// The groups of a step whose bits `groups` holds through the double rule,
// from their samples as `read` gives them: for the groups where the single
// rule leaves a lane uncertain, rare enough to stay out of the steps' code.
// The other groups keep what the step made of them.
template <bool Bgr, typename Dist, typename Read>
VT_AVX512 __attribute__((noinline, cold)) void VignetGroupsExactly(const Read& read, size_t x, const Dist* d,
                                                                   const double* gain, unsigned groups,
                                                                   __m512i out[4][3]) {
  for (int q = 0; q < 4; ++q)
    if (groups >> q & 1) {
      read(x, q, out[q]);
      VignetDoubleInOrder<Bgr>(out[q][0], out[q][1], out[q][2], d + 16 * q, gain);
    }
}

// How far ahead of a step its distance codes are fetched, in pixels.
constexpr size_t kCodesAhead = 1024;

// Pixels [x, x + 64) into `row`, their samples from `read` (the four groups'
// colours, one 32-bit lane a pixel: read(x, q, c)), in the form the row
// chose: nothing here tests the plan. All four groups are read before any
// byte is stored.
template <bool Bgr, MatrixForm M, bool Vig, bool Stream, typename Dist, typename Read>
VT_AVX512 inline __attribute__((always_inline)) void Step64(const Step64Consts& k, uint8_t* row, size_t x,
                                                            const Dist* distance, const FusedColour& f,
                                                            const Read& read) {
  uint8_t* p = row + x * 3;
  __m512i s[4][3];
  __mmask16 saturated[4] = {};  // lanes whose gains store 255 in every sample
  if constexpr (Vig) {
    const Dist* d = distance + x;
    // From channel rows, which are fresh from the demosaic, the codes are
    // the one stream of the step that comes from memory, and the step's
    // gains wait on them: fetched sixteen steps ahead, they are in the
    // first-level cache when the step reaches them. A fetch past the
    // table's end is only a hint, and never faults. Rows in place come from
    // memory as well, and there fetching ahead (codes, pixels or both) made
    // the pass slower.
    if constexpr (Read::kFetchCodesAhead) {
      const char* ahead = reinterpret_cast<const char*>(d + kCodesAhead);
#pragma GCC unroll 4
      for (size_t b = 0; b < 64 * sizeof(Dist); b += 64) _mm_prefetch(ahead + b, _MM_HINT_T0);
    }
    __m512 km1[4];
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
      km1[q] = GainsOf16(f.gainM1.data(), d + 16 * q);
      saturated[q] = SaturatedLanes(km1[q]);
    }
    // The same 64 pixels whatever they held: nothing to compute.
    if ((saturated[0] & saturated[1] & saturated[2] & saturated[3]) == 0xFFFF) {
#pragma GCC unroll 3
      for (int j = 0; j < 3; ++j) Put<Stream>(p + 64 * j, _mm512_loadu_si512(f.saturated.data() + 64 * j));
      return;
    }
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) read(x, q, s[q]);
    // Every gain exactly 1 (the middle of a frame whose vignetting starts
    // part way out): the rule in integers, which leaves 0..255.
    const __m512i bits = _mm512_or_si512(_mm512_or_si512(_mm512_castps_si512(km1[0]), _mm512_castps_si512(km1[1])),
                                         _mm512_or_si512(_mm512_castps_si512(km1[2]), _mm512_castps_si512(km1[3])));
    unsigned uncertain = 0;  // bit q: group q takes the double rule
    if (_mm512_test_epi32_mask(bits, bits) == 0) {
#pragma GCC unroll 4
      for (int q = 0; q < 4; ++q) {
        const __mmask16 sure = Bgr ? UnitVignet(s[q][2], s[q][1], s[q][0]) : UnitVignet(s[q][0], s[q][1], s[q][2]);
        if (sure != 0xFFFF) uncertain |= 1u << q;
      }
    } else {
#pragma GCC unroll 4
      for (int q = 0; q < 4; ++q) {
        const __mmask16 sure = Bgr ? VignetSingle(s[q][2], s[q][1], s[q][0], km1[q], saturated[q])
                                   : VignetSingle(s[q][0], s[q][1], s[q][2], km1[q], saturated[q]);
        if (sure != 0xFFFF) uncertain |= 1u << q;
        // Saturated lanes take 255 whatever the rule left. The others are
        // clamped at 0 and 255 for the matrix (its pairs clamp as they are
        // made); without it the packs below clamp them.
        if constexpr (M == MatrixForm::kNone) {
#pragma GCC unroll 3
          for (int c = 0; c < 3; ++c) s[q][c] = _mm512_mask_mov_epi32(s[q][c], saturated[q], I(255));
        } else if constexpr (M == MatrixForm::kProducts) {
#pragma GCC unroll 3
          for (int c = 0; c < 3; ++c) s[q][c] = ClampSaturated(s[q][c], saturated[q]);
        }
      }
    }
    // Only a group with an uncertain lane takes the double rule, whose
    // samples equal the single rule's in every lane that one certified.
    if (__builtin_expect(uncertain != 0, 0)) {
      __m512i exact[4][3];
      VignetGroupsExactly<Bgr>(read, x, d, f.gain, uncertain, exact);
#pragma GCC unroll 4
      for (int q = 0; q < 4; ++q)
        if (uncertain >> q & 1)
#pragma GCC unroll 3
          for (int c = 0; c < 3; ++c) s[q][c] = exact[q][c];
    }
  } else {
    (void)distance;
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) read(x, q, s[q]);
  }
  if constexpr (M == MatrixForm::kPairs) {
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
      __m512i rg, b;
      if constexpr (Vig) {
        rg = ClampedPairs(s[q][0], s[q][1], saturated[q]);
        b = ClampSaturated(s[q][2], saturated[q]);
      } else {
        rg = _mm512_or_si512(s[q][0], SlliEpi32<16>(s[q][1])), b = s[q][2];
      }
#pragma GCC unroll 3
      for (int c = 0; c < 3; ++c) s[q][c] = PairRow<false>(rg, b, k.rg[c], k.bz[c]);
    }
  } else if constexpr (M == MatrixForm::kProducts) {
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
      const __m512i r = s[q][0], g = s[q][1], b = s[q][2];
#pragma GCC unroll 3
      for (int c = 0; c < 3; ++c) s[q][c] = MatrixRow<false>(k.coef + 3 * c, r, g, b);
    }
  }
  // Signed packs to 16 bits, then unsigned to 8, clamp every sum to
  // 0..255 as the group body's minimum and maximum do.
  __m512i v[3];
#pragma GCC unroll 3
  for (int j = 0; j < 3; ++j)
    v[j] =
        Look(_mm512_packus_epi16(_mm512_packs_epi32(s[0][j], s[1][j]), _mm512_packs_epi32(s[2][j], s[3][j])), k.t[j]);
#pragma GCC unroll 3
  for (int j = 0; j < 3; ++j) {
    const __m512i two = _mm512_permutex2var_epi8(v[0], k.w.pair[j], v[1]);
    Put<Stream>(p + 64 * j, _mm512_mask_permutexvar_epi8(two, k.w.third[j], k.w.last[j], v[2]));
  }
}

// The samples of a row's pixels of three samples, in place.
struct RowSamples {
  static constexpr bool kFetchCodesAhead = false;  // see Step64
  const uint8_t* row;
  Shuffles s;
  VT_AVX512 inline __attribute__((always_inline)) void operator()(size_t x, int q, __m512i out[3]) const {
    const __m512i in = Load<3>(row + x * 3 + 48 * q);
    for (unsigned c = 0; c < 3; ++c) out[c] = Sample(s, in, c);
  }
};

// The samples of pixels held as separate channel rows.
struct PlaneSamples {
  static constexpr bool kFetchCodesAhead = true;  // see Step64
  const uint8_t* const* planes;
  // The zero-masked widening with every lane kept: GCC's unmasked one
  // starts from an undefined vector, which it reports as used
  // uninitialised once the steps' arrays live in registers.
  VT_AVX512 inline __attribute__((always_inline)) void operator()(size_t x, int q, __m512i out[3]) const {
    for (unsigned c = 0; c < 3; ++c)
      out[c] =
          _mm512_maskz_cvtepu8_epi32(0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes[c] + x + 16 * q)));
  }
};

// Three-sample pixels from the row's start, in place, 64 at a time;
// returns where it stopped.
template <bool Bgr, MatrixForm M, bool Vig>
struct RowSteps {
  template <typename Dist>
  VT_AVX512 static size_t Run(uint8_t* row, size_t pixels, const Dist* distance, const FusedColour& f) {
    const Step64Consts k = MakeStep64Consts<Bgr>(f);
    const RowSamples read{row, MakeShuffles<3>()};
    size_t x = 0;
    for (; x + 64 <= pixels; x += 64) Step64<Bgr, M, Vig, false>(k, row, x, distance, f, read);
    return x;
  }
};

// A whole row of pixels whose samples come as separate channel rows, into
// `row`: the samples do not move under the stores, so the last step may
// overlap the one before. With `stream` the steps between the first and
// the last start at pixels whose output is 64-byte aligned and go past the
// caches. Rows under 64 pixels are left to the caller (returns 0).
template <bool Bgr, MatrixForm M, bool Vig>
struct PlaneSteps {
  template <typename Dist>
  VT_AVX512 static size_t Run(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const Dist* distance,
                              const FusedColour& f, bool stream) {
    const Step64Consts k = MakeStep64Consts<Bgr>(f);
    const PlaneSamples read{planes};
    Step64<Bgr, M, Vig, false>(k, row, 0, distance, f, read);
    size_t x = 64;
    if (stream) {
      // 3 x + row = 0 modulo 64 for one x in 0..63.
      x = 0;
      while ((reinterpret_cast<uintptr_t>(row + x * 3) & 63) != 0) ++x;
      if (x == 0) x = 64;
      for (; x + 64 <= pixels; x += 64) Step64<Bgr, M, Vig, true>(k, row, x, distance, f, read);
    } else {
      for (; x + 64 <= pixels; x += 64) Step64<Bgr, M, Vig, false>(k, row, x, distance, f, read);
    }
    if (x < pixels) Step64<Bgr, M, Vig, false>(k, row, pixels - 64, distance, f, read);
    return pixels;
  }
};

// Form<Bgr, M, Vig>::Run(a...) for the row's plan.
template <template <bool, MatrixForm, bool> class Form, bool Bgr, MatrixForm M, typename... A>
VT_AVX512 inline size_t ByVignet(bool vignet, const A&... a) {
  return vignet ? Form<Bgr, M, true>::Run(a...) : Form<Bgr, M, false>::Run(a...);
}
template <template <bool, MatrixForm, bool> class Form, bool Bgr, typename... A>
VT_AVX512 inline size_t ByMatrix(MatrixForm m, bool vignet, const A&... a) {
  if (m == MatrixForm::kPairs) return ByVignet<Form, Bgr, MatrixForm::kPairs>(vignet, a...);
  if (m == MatrixForm::kProducts) return ByVignet<Form, Bgr, MatrixForm::kProducts>(vignet, a...);
  return ByVignet<Form, Bgr, MatrixForm::kNone>(vignet, a...);
}
template <template <bool, MatrixForm, bool> class Form, typename... A>
VT_AVX512 inline size_t ByPlan(const FusedColour& f, bool vignet, const A&... a) {
  return f.bgr ? ByMatrix<Form, true>(FormOf(f), vignet, a...) : ByMatrix<Form, false>(FormOf(f), vignet, a...);
}

template <typename Dist>
VT_AVX512 size_t Steps64(uint8_t* row, size_t pixels, const Dist* distance, const FusedColour& f) {
  return ByPlan<RowSteps>(f, distance != nullptr, row, pixels, distance, f);
}

template <typename Dist>
VT_AVX512 size_t Planes64(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const Dist* distance,
                          const FusedColour& f, bool stream) {
  if (pixels < 64) return 0;
  return ByPlan<PlaneSteps>(f, distance != nullptr, planes, row, pixels, distance, f, stream);
}

template <unsigned Spp, typename Dist>
VT_AVX512 size_t Body(uint8_t* row, size_t pixels, const Dist* distance, const FusedColour& f, size_t x) {
  const uint8_t* post = f.post.data();
  const PermuteTable t[3] = {LoadPermuteTable(f.bgr ? post + 512 : post), LoadPermuteTable(post + 256),
                             LoadPermuteTable(f.bgr ? post : post + 512)};
  const Shuffles s = MakeShuffles<Spp>();
  const Pairs m = MakePairs(f);
  for (; x + 16 <= pixels; x += 16) {
    uint8_t* p = row + x * Spp;
    const __m512i pixels16 = Load<Spp>(p);
    __m512i c[3];
    const __m512 km1 = distance ? GainsOf16(f.gainM1.data(), distance + x) : _mm512_setzero_ps();
    Colours<true>(pixels16, distance ? distance + x : nullptr, km1, f, s, m, c);
    const __m512i v = _mm512_or_si512(_mm512_or_si512(c[0], SlliEpi32<8>(c[1])), SlliEpi32<16>(c[2]));
    const __mmask64 top = _mm512_movepi8_mask(v);
    // A fourth sample keeps what the pixel held.
    __m512i out = Spp == 4 ? pixels16 : v;
    for (unsigned k = 0; k < 3; ++k) out = Through(out, v, top, k, t[k]);
    if constexpr (Spp == 4)
      _mm512_storeu_si512(p, out);
    else
      Store3(p, _mm512_permutexvar_epi8(s.pack, out));
  }
  return x;
}

template <typename Dist>
VT_AVX512 size_t AnyBody(uint8_t* row, size_t pixels, const Dist* distance, const FusedColour& f) {
  if (f.spp == 4) return Body<4>(row, pixels, distance, f, 0);
  return Body<3>(row, pixels, distance, f, Steps64(row, pixels, distance, f));
}

}  // namespace

VT_AVX512 size_t FusedColourVbmi(uint8_t* row, size_t pixels, const int32_t* distance, const FusedColour& f) {
  return AnyBody(row, pixels, distance, f);
}
VT_AVX512 size_t FusedColourVbmi(uint8_t* row, size_t pixels, const uint16_t* distance, const FusedColour& f) {
  return AnyBody(row, pixels, distance, f);
}
VT_AVX512 size_t FusedPlanesVbmi(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const int32_t* distance,
                                 const FusedColour& f, bool stream) {
  return Planes64(planes, row, pixels, distance, f, stream);
}
VT_AVX512 size_t FusedPlanesVbmi(const uint8_t* const planes[3], uint8_t* row, size_t pixels, const uint16_t* distance,
                                 const FusedColour& f, bool stream) {
  return Planes64(planes, row, pixels, distance, f, stream);
}

}  // namespace vantrel::pl::vec
