// Patterned-pixel-grouping demosaic in three passes over the interior:
// green at red and blue sites along the smoothest axis, then red and blue
// at green sites by hue transit, then the missing colour at red and blue
// sites along the smoother diagonal. Each pass writes only values that it
// does not read, so each may be split into row bands.
#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "pipeline/kernels/demosaic.h"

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
  if constexpr (sizeof(I) == 4) return n / d;
  else return I(double(n) / double(d));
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
  const int32_t grad[4] = {std::abs(up - dn) + 2 * std::abs(v.P(x, y - 2) - c),
                           std::abs(lf - rt) + 2 * std::abs(v.P(x + 2, y) - c),
                           std::abs(lf - rt) + 2 * std::abs(v.P(x - 2, y) - c),
                           std::abs(up - dn) + 2 * std::abs(v.P(x, y + 2) - c)};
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

  void Green(int y) const {
    const T* r0 = f.Raw(y);
    const T* um = f.Raw(y - 1);
    const T* u2 = f.Raw(y - 2);
    const T* dn = f.Raw(y + 1);
    const T* d2 = f.Raw(y + 2);
    T* o = f.Row(y);
    const int gp = GreenParity(y), w = f.width;
    const uint8_t k = RowColour(y);
    for (int x = 2 + gp; x < w - 2; x += 2) o[size_t(x) * CH + 1] = r0[x];
    for (int x = 3 - gp; x < w - 2; x += 2) {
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
      T* p = o + size_t(x) * CH;
      p[1] = Clamp(bestEst);
      p[k] = T(c);
    }
  }

  void RedBlueAtGreen(int y) const {
    const T* um = f.Row(y - 1);
    const T* dn = f.Row(y + 1);
    T* o = f.Row(y);
    const uint8_t h = RowColour(y), vc = uint8_t(2 - h);
    for (int x = 2 + GreenParity(y); x < f.width - 2; x += 2) {
      const size_t i = size_t(x) * CH;
      const I g = o[i + 1];
      o[i + h] = Clamp(HueTransitPicked<I>(o[i - CH + 1], g, o[i + CH + 1], o[i - CH + h], o[i + CH + h]));
      o[i + vc] = Clamp(HueTransitPicked<I>(um[i + 1], g, dn[i + 1], um[i + vc], dn[i + vc]));
    }
  }

  void MissingAtRedBlue(int y) const {
    const T* u2 = f.Row(y - 2);
    const T* um = f.Row(y - 1);
    const T* dn = f.Row(y + 1);
    const T* d2 = f.Row(y + 2);
    T* o = f.Row(y);
    const uint8_t k = RowColour(y), m = uint8_t(2 - k);
    for (int x = 3 - GreenParity(y); x < f.width - 2; x += 2) {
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

  void Rows(int pass, int first, int count) const {
    for (int y = first; y < first + count; ++y) {
      if (pass == 0) Green(y);
      else if (pass == 1) RedBlueAtGreen(y);
      else MissingAtRedBlue(y);
    }
  }
};

template <typename T, size_t CH>
void DemosaicPpgFast(const BayerFrame<T>& f, const RowBands& bands) {
  const FastPpg<T, CH> fast{f, f.Max()};
  for (int pass = 0; pass < 3; ++pass)
    RunRows(bands, 2, f.height - 4, [&](int first, int count) { fast.Rows(pass, first, count); });
}

}  // namespace

template <typename T>
void DemosaicPpgAt(SimdLevel level, const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  if (level == SimdLevel::kScalar) return DemosaicPpgPlain(f, bands);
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
