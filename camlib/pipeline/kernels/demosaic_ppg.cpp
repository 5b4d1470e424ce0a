// Patterned-pixel-grouping demosaic in three passes over the interior:
// green at red and blue sites along the smoothest axis, then red and blue
// at green sites by hue transit, then the missing colour at red and blue
// sites along the smoother diagonal. Each pass writes only values that it
// does not read, so each may be split into row bands.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include <vector>

#include "pipeline/kernels/avx512.h"
#include "pipeline/kernels/demosaic.h"
#include "pipeline/kernels/interleave3.h"

namespace vantrel::pl {
namespace {

// Hue transit between three green values and two of another colour. The
// product is formed in 64 bits: with 16-bit samples it exceeds 32.
template <typename I>
I HueTransit(I l1, I l2, I l3, I v1, I v3) {
  if ((l1 < l2 && l2 < l3) || (l1 > l2 && l2 > l3)) return v1 + ((l2 - l1) * (v3 - v1)) / (l3 - l1);
  return ((v1 + v3) >> 1) + (2 * l2 - l1 - l3) / 4;
}

// a where `when`, else b, without a branch.
template <typename I>
I Pick(bool when, I a, I b) {
  const I m = -I(when);
  return (a & m) | (b & ~m);
}

// n / d truncated toward zero. 16-bit products go through a double: n and d
// are exact in it, and as |n| stays below 2^53 the rounded quotient never
// reaches the next integer; a 64-bit integer division costs more. 8-bit ones
// stay in 32-bit integers, whose division is the cheaper there.
template <typename I>
I Quotient(I n, I d) {
  if constexpr (sizeof(I) == 4)
    return n / d;
  else
    return I(double(n) / double(d));
}

// HueTransit without branches: on noisy pictures the direction tests are a
// coin toss, and a mispredicted branch costs more than both forms. The
// division is only used where l3 != l1.
template <typename I>
I HueTransitPicked(I l1, I l2, I l3, I v1, I v3) {
  const bool mono = (int(l1 < l2) & int(l2 < l3)) | (int(l1 > l2) & int(l2 > l3));
  const I along = v1 + Quotient<I>((l2 - l1) * (v3 - v1), Pick<I>(mono, l3 - l1, 1));
  return Pick<I>(mono, along, ((v1 + v3) >> 1) + (2 * l2 - l1 - l3) / 4);
}

template <typename T>
struct PpgView {
  const BayerFrame<T>& f;
  int32_t P(int x, int y) const { return f.Raw(y)[x]; }
  T* Px(int x, int y) const { return f.Row(y) + size_t(x) * f.channels; }
  int64_t C(int x, int y, int c) const { return Px(x, y)[c]; }
  T Clamp(int64_t v) const { return T(std::clamp<int64_t>(v, 0, f.Max())); }
};

template <typename T>
void GreenPixel(const PpgView<T>& v, int x, int y) {
  T* o = v.Px(x, y);
  const uint8_t k = v.f.Site(x, y);
  const int32_t c = v.P(x, y);
  if (k == 1) {
    o[1] = T(c);
    return;
  }
  const int32_t up = v.P(x, y - 1), dn = v.P(x, y + 1), lf = v.P(x - 1, y), rt = v.P(x + 1, y);
  const int32_t grad[4] = {
      std::abs(up - dn) + 2 * std::abs(v.P(x, y - 2) - c), std::abs(lf - rt) + 2 * std::abs(v.P(x + 2, y) - c),
      std::abs(lf - rt) + 2 * std::abs(v.P(x - 2, y) - c), std::abs(up - dn) + 2 * std::abs(v.P(x, y + 2) - c)};
  const int32_t est[4] = {(3 * up + c + dn - v.P(x, y - 2)) / 4, (3 * rt + lf + c - v.P(x + 2, y)) / 4,
                          (3 * lf + rt + c - v.P(x - 2, y)) / 4, (3 * dn + up + c - v.P(x, y + 2)) / 4};
  const int best = int(std::min_element(grad, grad + 4) - grad);  // the first of equal ones
  o[1] = v.Clamp(est[best]);
  o[k] = T(c);
}

template <typename T>
void RedBlueAtGreen(const PpgView<T>& v, int x, int y) {
  if (v.f.Site(x, y) != 1) return;
  const uint8_t h = v.f.Site(x + 1, y), vc = uint8_t(2 - h);
  T* o = v.Px(x, y);
  const int64_t g = o[1];
  o[h] = v.Clamp(HueTransit(v.C(x - 1, y, 1), g, v.C(x + 1, y, 1), v.C(x - 1, y, h), v.C(x + 1, y, h)));
  o[vc] = v.Clamp(HueTransit(v.C(x, y - 1, 1), g, v.C(x, y + 1, 1), v.C(x, y - 1, vc), v.C(x, y + 1, vc)));
}

template <typename T>
void MissingAtRedBlue(const PpgView<T>& v, int x, int y) {
  const uint8_t k = v.f.Site(x, y);
  if (k == 1) return;
  const uint8_t m = uint8_t(2 - k);
  const auto O = [&](int dx, int dy) { return v.C(x + dx, y + dy, k); };
  const auto M = [&](int dx, int dy) { return v.C(x + dx, y + dy, m); };
  const auto G = [&](int dx, int dy) { return v.C(x + dx, y + dy, 1); };
  const int64_t ne = std::abs(O(0, 0) - O(-2, 2)) + std::abs(O(2, -2) - O(0, 0)) + std::abs(M(1, -1) - M(-1, 1)) +
                     std::abs(G(1, -1) - G(0, 0)) + std::abs(G(0, 0) - G(-1, 1));
  const int64_t nw = std::abs(O(0, 0) - O(2, 2)) + std::abs(O(-2, -2) - O(0, 0)) + std::abs(M(-1, -1) - M(1, 1)) +
                     std::abs(G(0, 0) - G(1, 1)) + std::abs(G(-1, -1) - G(0, 0));
  T* o = v.Px(x, y);
  if (ne <= nw)
    o[m] = v.Clamp(HueTransit(G(1, -1), G(0, 0), G(-1, 1), M(1, -1), M(-1, 1)));
  else
    o[m] = v.Clamp(HueTransit(G(-1, -1), G(0, 0), G(1, 1), M(-1, -1), M(1, 1)));
}

template <typename T>
void DemosaicPpgPlain(const BayerFrame<T>& f, const RowBands& bands) {
  const PpgView<T> view{f};
  using Pass = void (*)(const PpgView<T>&, int, int);
  for (Pass pass : {Pass(GreenPixel<T>), Pass(RedBlueAtGreen<T>), Pass(MissingAtRedBlue<T>)}) {
    RunRows(bands, 2, f.height - 4, [&](int first, int count) {
      for (int y = first; y < first + count; ++y)
        for (int x = 2; x < f.width - 2; ++x) pass(view, x, y);
    });
  }
}

// The fast form: the same rules row by row, each site kind in a loop of its
// own over every second column, with the rows it reads found once per row
// and a compile-time pixel size. 8-bit products fit 32 bits.
template <typename T, size_t CH>
struct FastPpg {
  using I = std::conditional_t<sizeof(T) == 1, int32_t, int64_t>;
  const BayerFrame<T>& f;
  int32_t max;

  T Clamp(I v) const { return T(std::clamp<I>(v, 0, max)); }
  int GreenParity(int y) const { return f.Site(0, y) == 1 ? 0 : 1; }
  uint8_t RowColour(int y) const { return f.Site(0, y) == 1 ? f.Site(1, y) : f.Site(0, y); }

  // The first column from x0 on of parity `parity`.
  static int From(int x0, int parity) { return x0 + ((x0 & 1) != parity); }

  void Green(int y, int x0, int x1) const {
    const T* r0 = f.Raw(y);
    const T* um = f.Raw(y - 1);
    const T* u2 = f.Raw(y - 2);
    const T* dn = f.Raw(y + 1);
    const T* d2 = f.Raw(y + 2);
    T* o = f.Row(y);
    const int gp = GreenParity(y);
    const uint8_t k = RowColour(y);
    for (int x = From(x0, gp); x < x1; x += 2) o[size_t(x) * CH + 1] = r0[x];
    for (int x = From(x0, 1 - gp); x < x1; x += 2) {
      T* p = o + size_t(x) * CH;
      p[1] = Clamp(Estimate(r0, um, dn, u2, d2, x));
      p[k] = r0[x];
    }
  }

  // The first pass's green estimate at red or blue site x of the raw rows
  // y, y - 1, y + 1, y - 2, y + 2, before its clamp.
  static int32_t Estimate(const T* r0, const T* um, const T* dn, const T* u2, const T* d2, int x) {
    const int32_t c = r0[x], up = um[x], down = dn[x], lf = r0[x - 1], rt = r0[x + 1];
    const int32_t grad[4] = {std::abs(up - down) + 2 * std::abs(int32_t(u2[x]) - c),
                             std::abs(lf - rt) + 2 * std::abs(int32_t(r0[x + 2]) - c),
                             std::abs(lf - rt) + 2 * std::abs(int32_t(r0[x - 2]) - c),
                             std::abs(up - down) + 2 * std::abs(int32_t(d2[x]) - c)};
    const int32_t est[4] = {(3 * up + c + down - u2[x]) / 4, (3 * rt + lf + c - r0[x + 2]) / 4,
                            (3 * lf + rt + c - r0[x - 2]) / 4, (3 * down + up + c - d2[x]) / 4};
    int32_t bestGrad = grad[0], bestEst = est[0];  // the first of equal ones
    for (int i = 1; i < 4; ++i) {
      const bool less = grad[i] < bestGrad;
      bestGrad = Pick(less, grad[i], bestGrad);
      bestEst = Pick(less, est[i], bestEst);
    }
    return bestEst;
  }

  // What the first pass leaves in the green sample of (x, y).
  int32_t GreenAt(int y, int x) const {
    if ((x & 1) == GreenParity(y)) return f.Raw(y)[x];
    return Clamp(Estimate(f.Raw(y), f.Raw(y - 1), f.Raw(y + 1), f.Raw(y - 2), f.Raw(y + 2), x));
  }

  void RedBlueAtGreen(int y, int x0, int x1) const {
    const T* um = f.Row(y - 1);
    const T* dn = f.Row(y + 1);
    T* o = f.Row(y);
    const uint8_t h = RowColour(y), vc = uint8_t(2 - h);
    for (int x = From(x0, GreenParity(y)); x < x1; x += 2) {
      const size_t i = size_t(x) * CH;
      const I g = o[i + 1];
      o[i + h] = Clamp(HueTransitPicked<I>(o[i - CH + 1], g, o[i + CH + 1], o[i - CH + h], o[i + CH + h]));
      o[i + vc] = Clamp(HueTransitPicked<I>(um[i + 1], g, dn[i + 1], um[i + vc], dn[i + vc]));
    }
  }

  void MissingAtRedBlue(int y, int x0, int x1) const {
    const T* u2 = f.Row(y - 2);
    const T* um = f.Row(y - 1);
    const T* dn = f.Row(y + 1);
    const T* d2 = f.Row(y + 2);
    T* o = f.Row(y);
    const uint8_t k = RowColour(y), m = uint8_t(2 - k);
    for (int x = From(x0, 1 - GreenParity(y)); x < x1; x += 2) {
      const size_t i = size_t(x) * CH, l = i - CH, r = i + CH, l2 = i - 2 * CH, r2 = i + 2 * CH;
      const I ok = o[i + k], og = o[i + 1];
      const I ne = std::abs(ok - I(d2[l2 + k])) + std::abs(I(u2[r2 + k]) - ok) + std::abs(I(um[r + m]) - I(dn[l + m])) +
                   std::abs(I(um[r + 1]) - og) + std::abs(og - I(dn[l + 1]));
      const I nw = std::abs(ok - I(d2[r2 + k])) + std::abs(I(u2[l2 + k]) - ok) + std::abs(I(um[l + m]) - I(dn[r + m])) +
                   std::abs(og - I(dn[r + 1])) + std::abs(I(um[l + 1]) - og);
      // The smoother diagonal: north-east (up right, down left) or north-west.
      const bool east = ne <= nw;
      const size_t a = east ? r : l, b = east ? l : r;
      o[i + m] = Clamp(HueTransitPicked<I>(um[a + 1], og, dn[b + 1], um[a + m], dn[b + m]));
    }
  }

  // One pass over rows [first, first + count), columns [x0, x1).
  void Rows(int pass, int first, int count, int x0, int x1) const {
    for (int y = first; y < first + count; ++y) {
      if (pass == 0)
        Green(y, x0, x1);
      else if (pass == 1)
        RedBlueAtGreen(y, x0, x1);
      else
        MissingAtRedBlue(y, x0, x1);
    }
  }
};

template <typename T, size_t CH>
void DemosaicPpgFast(const BayerFrame<T>& f, const RowBands& bands) {
  const FastPpg<T, CH> fast{f, f.Max()};
  for (int pass = 0; pass < 3; ++pass)
    RunRows(bands, 2, f.height - 4, [&](int first, int count) { fast.Rows(pass, first, count, 2, f.width - 2); });
}

// The vector form of 8-bit, 3-sample PPG (AVX-512 with byte permutes;
// AVX2 below).
// Every value the second and third passes read is one the first pass wrote
// (the green plane, and each red or blue site's own sample), so a pixel two
// or more rows and columns inside the passes' region follows from the raw
// frame alone: each row takes its green plane rows from the first pass's
// rule, then all three samples of its pixels at once, sixteen green and
// sixteen red-or-blue sites a step in 32-bit lanes. The quotients of the
// hue transit go through single precision: numerator and divisor are exact
// in it, and a quotient that is not whole lies at least 1 / |d| from an
// integer, farther than its rounding moves it (|n| < 2^16, so less than
// 2^-8 / |d|). The outer ring of the region takes the passes as above; it
// reads the inner pixels' finished samples, which are the first pass's
// where it reads them.
namespace ppgvec {

// Lane i takes p[2i]: sixteen sites of one parity from 32 samples.
struct Spread {
  __m512i idx;
};

VT_AVX512 inline __m512i Sites(const Spread& s, const uint8_t* p) {
  return _mm512_maskz_permutexvar_epi8(0x1111111111111111ull, s.idx,
                                       _mm512_castsi256_si512(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))));
}

VT_AVX512 inline __m512i I(int32_t v) { return _mm512_set1_epi32(v); }
VT_AVX512 inline __m512i Abs(__m512i a, __m512i b) { return _mm512_abs_epi32(_mm512_sub_epi32(a, b)); }
// n / 4 truncated toward zero.
VT_AVX512 inline __m512i Quarter(__m512i n) {
  return vec::SraiEpi32<2>(_mm512_add_epi32(n, _mm512_and_si512(vec::SraiEpi32<31>(n), I(3))));
}
VT_AVX512 inline __m512i Clamp(__m512i v, __m512i max) {
  return vec::MinEpi32(vec::MaxEpi32(v, _mm512_setzero_si512()), max);
}

// HueTransitPicked in sixteen lanes.
VT_AVX512 inline __m512i HueTransit(__m512i l1, __m512i l2, __m512i l3, __m512i v1, __m512i v3) {
  const __mmask16 mono = (_mm512_cmplt_epi32_mask(l1, l2) & _mm512_cmplt_epi32_mask(l2, l3)) |
                         (_mm512_cmpgt_epi32_mask(l1, l2) & _mm512_cmpgt_epi32_mask(l2, l3));
  const __m512i n = _mm512_mullo_epi32(_mm512_sub_epi32(l2, l1), _mm512_sub_epi32(v3, v1));
  const __m512i d = _mm512_mask_blend_epi32(mono, I(1), _mm512_sub_epi32(l3, l1));
  const __m512i q = vec::CvttPsEpi32(_mm512_div_ps(vec::CvtEpi32Ps(n), vec::CvtEpi32Ps(d)));
  const __m512i along = _mm512_add_epi32(v1, q);
  const __m512i other = _mm512_add_epi32(vec::SraiEpi32<1>(_mm512_add_epi32(v1, v3)),
                                         Quarter(_mm512_sub_epi32(_mm512_sub_epi32(vec::SlliEpi32<1>(l2), l1), l3)));
  return _mm512_mask_blend_epi32(mono, other, along);
}

// Byte p of 32 consecutive columns from lane p / 2 of the sites of parity
// p & 1: `first` holds the sites of parity `parity`, `second` the others.
struct Merge {
  __m512i idx[2];  // by the parity of `first`
};

VT_AVX512 inline __m512i Columns(const Merge& m, int parity, __m512i first, __m512i second) {
  return _mm512_permutex2var_epi8(first, m.idx[parity], second);
}

struct Tables {
  Spread spread;
  Merge merge;
  __m512i pixels[2];  // three 32-byte channels (0, 1 in the first table, 2 in the second) into pixels
};

VT_AVX512 inline Tables MakeTables() {
  alignas(64) uint8_t idx[5][64] = {};
  for (int j = 0; j < 64; ++j) {
    idx[0][j] = uint8_t(j % 4 == 0 ? j / 2 : 0);
    for (int parity = 0; parity < 2; ++parity)
      idx[1 + parity][j] = uint8_t(4 * ((j % 32) / 2) + ((j & 1) == parity ? 0 : 64));
    for (int v = 0; v < 2; ++v) {
      const int g = 64 * v + j, pixel = g / 3, c = g % 3;
      idx[3 + v][j] = uint8_t(g < 96 ? (c == 0 ? pixel : c == 1 ? 32 + pixel : 64 + pixel) : 0);
    }
  }
  Tables t;
  t.spread.idx = _mm512_load_si512(idx[0]);
  for (int parity = 0; parity < 2; ++parity) t.merge.idx[parity] = _mm512_load_si512(idx[1 + parity]);
  for (int v = 0; v < 2; ++v) t.pixels[v] = _mm512_load_si512(idx[3 + v]);
  return t;
}

// The first pass's green of columns [2, width - 2) of raw row y into g.
template <typename Fast>
VT_AVX512 void GreenRow(const Fast& fast, const Tables& t, int y, uint8_t* g) {
  const BayerFrame<uint8_t>& f = fast.f;
  const uint8_t *r0 = f.Raw(y), *um = f.Raw(y - 1), *dn = f.Raw(y + 1), *u2 = f.Raw(y - 2), *d2 = f.Raw(y + 2);
  const int gp = fast.GreenParity(y), w = f.width;
  const __m512i max = I(fast.max), three = I(3);
  int x = 2;
  for (; x + 34 <= w; x += 32) {  // every byte loaded inside the row
    const int xs = x + 1 - gp;    // the first red-or-blue column (x is even)
    const __m512i c = Sites(t.spread, r0 + xs), up = Sites(t.spread, um + xs), down = Sites(t.spread, dn + xs);
    const __m512i lf = Sites(t.spread, r0 + xs - 1), rt = Sites(t.spread, r0 + xs + 1);
    const __m512i uu = Sites(t.spread, u2 + xs), dd = Sites(t.spread, d2 + xs);
    const __m512i rr = Sites(t.spread, r0 + xs + 2), ll = Sites(t.spread, r0 + xs - 2);
    const __m512i vert = Abs(up, down), horz = Abs(lf, rt);
    const __m512i grad[4] = {
        _mm512_add_epi32(vert, vec::SlliEpi32<1>(Abs(uu, c))), _mm512_add_epi32(horz, vec::SlliEpi32<1>(Abs(rr, c))),
        _mm512_add_epi32(horz, vec::SlliEpi32<1>(Abs(ll, c))), _mm512_add_epi32(vert, vec::SlliEpi32<1>(Abs(dd, c)))};
    const __m512i est[4] = {
        Quarter(_mm512_sub_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(three, up), c), down), uu)),
        Quarter(_mm512_sub_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(three, rt), lf), c), rr)),
        Quarter(_mm512_sub_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(three, lf), rt), c), ll)),
        Quarter(_mm512_sub_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_mullo_epi32(three, down), up), c), dd))};
    __m512i bestGrad = grad[0], bestEst = est[0];  // the first of equal ones
    for (int i = 1; i < 4; ++i) {
      const __mmask16 less = _mm512_cmplt_epi32_mask(grad[i], bestGrad);
      bestGrad = _mm512_mask_mov_epi32(bestGrad, less, grad[i]);
      bestEst = _mm512_mask_mov_epi32(bestEst, less, est[i]);
    }
    const __m512i green = Sites(t.spread, r0 + x + gp);
    const __m512i row = Columns(t.merge, gp, green, Clamp(bestEst, max));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(g + x), _mm512_castsi512_si256(row));
  }
  for (; x < w - 2; ++x) g[x] = uint8_t(fast.GreenAt(y, x));
}

// Row y's pixels of columns [x0, x1) (x0 even, x1 - x0 a multiple of 32)
// from the green rows above, at and below it.
template <typename Fast>
VT_AVX512 void PixelRow(const Fast& fast, const Tables& t, int y, int x0, int x1, const uint8_t* gu, const uint8_t* g0,
                        const uint8_t* gd) {
  const BayerFrame<uint8_t>& f = fast.f;
  const uint8_t *r0 = f.Raw(y), *um = f.Raw(y - 1), *dn = f.Raw(y + 1), *u2 = f.Raw(y - 2), *d2 = f.Raw(y + 2);
  uint8_t* o = f.Row(y);
  const int gp = fast.GreenParity(y);
  const uint8_t k = fast.RowColour(y), m = uint8_t(2 - k);
  const __m512i max = I(fast.max);
  const Spread& s = t.spread;
  for (int x = x0; x < x1; x += 32) {
    const int xg = x + gp, xr = x + 1 - gp;
    // Green sites: red and blue by hue transit along the row and the column.
    __m512i green[3];
    const __m512i c = Sites(s, r0 + xg);
    green[1] = c;
    green[k] = Clamp(
        HueTransit(Sites(s, g0 + xg - 1), c, Sites(s, g0 + xg + 1), Sites(s, r0 + xg - 1), Sites(s, r0 + xg + 1)), max);
    green[m] = Clamp(HueTransit(Sites(s, gu + xg), c, Sites(s, gd + xg), Sites(s, um + xg), Sites(s, dn + xg)), max);
    // Red and blue sites: their own sample, the first pass's green and the
    // other colour along the smoother diagonal.
    __m512i rb[3];
    const __m512i own = Sites(s, r0 + xr), og = Sites(s, g0 + xr);
    const __m512i gUpRight = Sites(s, gu + xr + 1), gDownLeft = Sites(s, gd + xr - 1);
    const __m512i gDownRight = Sites(s, gd + xr + 1), gUpLeft = Sites(s, gu + xr - 1);
    const __m512i upRight = Sites(s, um + xr + 1), downLeft = Sites(s, dn + xr - 1);
    const __m512i upLeft = Sites(s, um + xr - 1), downRight = Sites(s, dn + xr + 1);
    const __m512i ne = _mm512_add_epi32(
        _mm512_add_epi32(_mm512_add_epi32(Abs(own, Sites(s, d2 + xr - 2)), Abs(Sites(s, u2 + xr + 2), own)),
                         _mm512_add_epi32(Abs(upRight, downLeft), Abs(gUpRight, og))),
        Abs(og, gDownLeft));
    const __m512i nw = _mm512_add_epi32(
        _mm512_add_epi32(_mm512_add_epi32(Abs(own, Sites(s, d2 + xr + 2)), Abs(Sites(s, u2 + xr - 2), own)),
                         _mm512_add_epi32(Abs(upLeft, downRight), Abs(og, gDownRight))),
        Abs(gUpLeft, og));
    const __mmask16 east = _mm512_cmple_epi32_mask(ne, nw);
    rb[k] = own;
    rb[1] = og;
    rb[m] = Clamp(
        HueTransit(_mm512_mask_blend_epi32(east, gUpLeft, gUpRight), og,
                   _mm512_mask_blend_epi32(east, gDownRight, gDownLeft), _mm512_mask_blend_epi32(east, upLeft, upRight),
                   _mm512_mask_blend_epi32(east, downRight, downLeft)),
        max);
    // 32 pixels: each channel's columns, then the pixels.
    __m512i ch[3];
    for (int i = 0; i < 3; ++i) ch[i] = Columns(t.merge, gp, green[i], rb[i]);
    const __m512i first = _mm512_inserti64x4(ch[0], _mm512_castsi512_si256(ch[1]), 1);
    uint8_t* p = o + size_t(x) * 3;
    _mm512_storeu_si512(p, _mm512_permutex2var_epi8(first, t.pixels[0], ch[2]));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + 64),
                        _mm512_castsi512_si256(_mm512_permutex2var_epi8(first, t.pixels[1], ch[2])));
  }
}

// Rows [first, first + count) of the inner region, columns [4, x1).
template <typename Fast>
VT_AVX512 void InnerRows(const Fast& fast, int first, int count, int x1) {
  const Tables t = MakeTables();
  const int w = fast.f.width;
  // Three green rows, kept between frames: no allocation once grown.
  thread_local std::vector<uint8_t> buffer;
  if (buffer.size() < size_t(w) * 3) buffer.resize(size_t(w) * 3);
  uint8_t* rows[3] = {buffer.data(), buffer.data() + w, buffer.data() + 2 * size_t(w)};
  GreenRow(fast, t, first - 1, rows[0]);
  GreenRow(fast, t, first, rows[1]);
  for (int y = first; y < first + count; ++y) {
    GreenRow(fast, t, y + 1, rows[2]);
    PixelRow(fast, t, y, 4, x1, rows[0], rows[1], rows[2]);
    uint8_t* oldest = rows[0];
    rows[0] = rows[1], rows[1] = rows[2], rows[2] = oldest;
  }
}

}  // namespace ppgvec

// The same vector form in AVX2: eight green and eight red-or-blue sites a
// step in 32-bit lanes, sixteen pixels stored by byte shuffles. A site
// vector is eight samples of one parity: 16 bytes widened as 16-bit words,
// whose low bytes are the even ones.
namespace ppgavx2 {

#define VT_AVX2 __attribute__((target("avx2"), always_inline)) inline

VT_AVX2 __m256i Sites(const uint8_t* p) {
  return _mm256_and_si256(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))),
                          _mm256_set1_epi32(0xFF));
}

VT_AVX2 __m256i I(int32_t v) { return _mm256_set1_epi32(v); }
VT_AVX2 __m256i Abs(__m256i a, __m256i b) { return _mm256_abs_epi32(_mm256_sub_epi32(a, b)); }
VT_AVX2 __m256i Add(__m256i a, __m256i b) { return _mm256_add_epi32(a, b); }
VT_AVX2 __m256i Sub(__m256i a, __m256i b) { return _mm256_sub_epi32(a, b); }
// where ? b : a, lane by lane.
VT_AVX2 __m256i Blend(__m256i where, __m256i a, __m256i b) { return _mm256_blendv_epi8(a, b, where); }
// n / 4 truncated toward zero.
VT_AVX2 __m256i Quarter(__m256i n) {
  return _mm256_srai_epi32(Add(n, _mm256_and_si256(_mm256_srai_epi32(n, 31), I(3))), 2);
}
VT_AVX2 __m256i Clamp(__m256i v, __m256i max) {
  return _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), max);
}

// HueTransitPicked in eight lanes; the quotient in single precision as in
// the AVX-512 form.
VT_AVX2 __m256i HueTransit(__m256i l1, __m256i l2, __m256i l3, __m256i v1, __m256i v3) {
  const __m256i mono = _mm256_or_si256(_mm256_and_si256(_mm256_cmpgt_epi32(l2, l1), _mm256_cmpgt_epi32(l3, l2)),
                                       _mm256_and_si256(_mm256_cmpgt_epi32(l1, l2), _mm256_cmpgt_epi32(l2, l3)));
  const __m256i n = _mm256_mullo_epi32(Sub(l2, l1), Sub(v3, v1));
  const __m256i d = Blend(mono, I(1), Sub(l3, l1));
  const __m256i q = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n), _mm256_cvtepi32_ps(d)));
  const __m256i other = Add(_mm256_srai_epi32(Add(v1, v3), 1), Quarter(Sub(Sub(_mm256_slli_epi32(l2, 1), l1), l3)));
  return Blend(mono, other, Add(v1, q));
}

// Sixteen consecutive columns from an even one: the sites of parity
// `parity` from `first`, the others from `second`.
VT_AVX2 __m128i Columns(int parity, __m256i first, __m256i second) {
  const __m256i words = parity == 0 ? _mm256_or_si256(first, _mm256_slli_epi32(second, 8))
                                    : _mm256_or_si256(second, _mm256_slli_epi32(first, 8));
  return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi32(words, words), 0x08));
}

VT_AVX2 __m256i Three(__m256i v) { return Add(Add(v, v), v); }

// The first pass's green of columns [2, width - 2) of raw row y into g.
template <typename Fast>
__attribute__((target("avx2"))) void GreenRow(const Fast& fast, int y, uint8_t* g) {
  const BayerFrame<uint8_t>& f = fast.f;
  const uint8_t *r0 = f.Raw(y), *um = f.Raw(y - 1), *dn = f.Raw(y + 1), *u2 = f.Raw(y - 2), *d2 = f.Raw(y + 2);
  const int gp = fast.GreenParity(y), w = f.width;
  const __m256i max = I(fast.max);
  int x = 2;
  for (; x + 19 <= w; x += 16) {  // every byte loaded and stored inside the row
    const int xs = x + 1 - gp;    // the first red-or-blue column (x is even)
    const __m256i c = Sites(r0 + xs), up = Sites(um + xs), down = Sites(dn + xs);
    const __m256i lf = Sites(r0 + xs - 1), rt = Sites(r0 + xs + 1);
    const __m256i uu = Sites(u2 + xs), dd = Sites(d2 + xs), rr = Sites(r0 + xs + 2), ll = Sites(r0 + xs - 2);
    const __m256i vert = Abs(up, down), horz = Abs(lf, rt);
    const __m256i grad[4] = {Add(vert, _mm256_slli_epi32(Abs(uu, c), 1)), Add(horz, _mm256_slli_epi32(Abs(rr, c), 1)),
                             Add(horz, _mm256_slli_epi32(Abs(ll, c), 1)), Add(vert, _mm256_slli_epi32(Abs(dd, c), 1))};
    const __m256i est[4] = {Quarter(Sub(Add(Add(Three(up), c), down), uu)),
                            Quarter(Sub(Add(Add(Three(rt), lf), c), rr)), Quarter(Sub(Add(Add(Three(lf), rt), c), ll)),
                            Quarter(Sub(Add(Add(Three(down), up), c), dd))};
    __m256i bestGrad = grad[0], bestEst = est[0];  // the first of equal ones
    for (int i = 1; i < 4; ++i) {
      const __m256i less = _mm256_cmpgt_epi32(bestGrad, grad[i]);
      bestGrad = Blend(less, bestGrad, grad[i]);
      bestEst = Blend(less, bestEst, est[i]);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(g + x), Columns(gp, Sites(r0 + x + gp), Clamp(bestEst, max)));
  }
  for (; x < w - 2; ++x) g[x] = uint8_t(fast.GreenAt(y, x));
}

// Row y's pixels of columns [x0, x1) (x0 even, x1 - x0 a multiple of 16)
// from the green rows above, at and below it.
template <typename Fast>
__attribute__((target("avx2"))) void PixelRow(const Fast& fast, int y, int x0, int x1, const uint8_t* gu,
                                              const uint8_t* g0, const uint8_t* gd) {
  const BayerFrame<uint8_t>& f = fast.f;
  const uint8_t *r0 = f.Raw(y), *um = f.Raw(y - 1), *dn = f.Raw(y + 1), *u2 = f.Raw(y - 2), *d2 = f.Raw(y + 2);
  uint8_t* o = f.Row(y);
  const int gp = fast.GreenParity(y);
  const uint8_t k = fast.RowColour(y), m = uint8_t(2 - k);
  const __m256i max = I(fast.max);
  for (int x = x0; x < x1; x += 16) {
    const int xg = x + gp, xr = x + 1 - gp;
    // Green sites: red and blue by hue transit along the row and the column.
    __m256i green[3];
    const __m256i c = Sites(r0 + xg);
    green[1] = c;
    green[k] =
        Clamp(HueTransit(Sites(g0 + xg - 1), c, Sites(g0 + xg + 1), Sites(r0 + xg - 1), Sites(r0 + xg + 1)), max);
    green[m] = Clamp(HueTransit(Sites(gu + xg), c, Sites(gd + xg), Sites(um + xg), Sites(dn + xg)), max);
    // Red and blue sites: their own sample, the first pass's green and the
    // other colour along the smoother diagonal.
    __m256i rb[3];
    const __m256i own = Sites(r0 + xr), og = Sites(g0 + xr);
    const __m256i gUpRight = Sites(gu + xr + 1), gDownLeft = Sites(gd + xr - 1);
    const __m256i gDownRight = Sites(gd + xr + 1), gUpLeft = Sites(gu + xr - 1);
    const __m256i upRight = Sites(um + xr + 1), downLeft = Sites(dn + xr - 1);
    const __m256i upLeft = Sites(um + xr - 1), downRight = Sites(dn + xr + 1);
    const __m256i ne = Add(Add(Add(Abs(own, Sites(d2 + xr - 2)), Abs(Sites(u2 + xr + 2), own)),
                               Add(Abs(upRight, downLeft), Abs(gUpRight, og))),
                           Abs(og, gDownLeft));
    const __m256i nw = Add(Add(Add(Abs(own, Sites(d2 + xr + 2)), Abs(Sites(u2 + xr - 2), own)),
                               Add(Abs(upLeft, downRight), Abs(og, gDownRight))),
                           Abs(gUpLeft, og));
    const __m256i east = _mm256_xor_si256(_mm256_cmpgt_epi32(ne, nw), I(-1));  // ne <= nw
    rb[k] = own;
    rb[1] = og;
    rb[m] = Clamp(HueTransit(Blend(east, gUpLeft, gUpRight), og, Blend(east, gDownRight, gDownLeft),
                             Blend(east, upLeft, upRight), Blend(east, downRight, downLeft)),
                  max);
    __m128i ch[3];
    for (int i = 0; i < 3; ++i) ch[i] = Columns(gp, green[i], rb[i]);
    Store3(kInterleave8, ch, reinterpret_cast<__m128i*>(o + size_t(x) * 3));
  }
}

#undef VT_AVX2

// Rows [first, first + count) of the inner region, columns [4, x1).
template <typename Fast>
void InnerRows(const Fast& fast, int first, int count, int x1) {
  const int w = fast.f.width;
  // Three green rows, kept between frames: no allocation once grown.
  thread_local std::vector<uint8_t> buffer;
  if (buffer.size() < size_t(w) * 3) buffer.resize(size_t(w) * 3);
  uint8_t* rows[3] = {buffer.data(), buffer.data() + w, buffer.data() + 2 * size_t(w)};
  GreenRow(fast, first - 1, rows[0]);
  GreenRow(fast, first, rows[1]);
  for (int y = first; y < first + count; ++y) {
    GreenRow(fast, y + 1, rows[2]);
    PixelRow(fast, y, 4, x1, rows[0], rows[1], rows[2]);
    uint8_t* oldest = rows[0];
    rows[0] = rows[1], rows[1] = rows[2], rows[2] = oldest;
  }
}

}  // namespace ppgavx2

// PPG of 8-bit frames into 3-sample pixels by the vector form where the
// processor has it and the frame leaves an inner region; false otherwise.
bool DemosaicPpgVector(const BayerFrame<uint8_t>& f, const RowBands& bands) {
  if (f.channels != 3 || f.width < 40 || f.height < 9) return false;
  const FastPpg<uint8_t, 3> fast{f, f.Max()};
  const bool wide = vec::HasBytePermute();
  const int h = f.height, w = f.width, step = wide ? 32 : 16, x1 = 4 + step * ((w - 8) / step);
  RunRows(bands, 4, h - 8, [&](int first, int count) {
    if (wide)
      ppgvec::InnerRows(fast, first, count, x1);
    else
      ppgavx2::InnerRows(fast, first, count, x1);
  });
  // The ring: rows 2, 3, h - 4, h - 3 whole, the inner rows' first two
  // columns and those from x1 on.
  for (int pass = 0; pass < 3; ++pass) {
    fast.Rows(pass, 2, 2, 2, w - 2);
    fast.Rows(pass, h - 4, 2, 2, w - 2);
    fast.Rows(pass, 4, h - 8, 2, 4);
    fast.Rows(pass, 4, h - 8, x1, w - 2);
  }
  return true;
}

}  // namespace

template <typename T>
void DemosaicPpgAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  if (level == SimdLevel::kScalar) return DemosaicPpgPlain(f, bands);
  if constexpr (sizeof(T) == 1)
    if (level >= SimdLevel::kAvx2 && DemosaicPpgVector(f, bands)) return;
  if (f.channels == 4) return DemosaicPpgFast<T, 4>(f, bands);
  DemosaicPpgFast<T, 3>(f, bands);
}

template <typename T>
void DemosaicPpg(const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicPpgAt(LibrarySimd(), f, bands);
}

template void DemosaicPpgAt<uint8_t>(SimdLevel, const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicPpgAt<uint16_t>(SimdLevel, const BayerFrame<uint16_t>&, const RowBands&);
template void DemosaicPpg<uint8_t>(const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicPpg<uint16_t>(const BayerFrame<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
