// Patterned-pixel-grouping demosaic in three passes over the interior:
// green at red and blue sites along the smoothest axis, then red and blue
// at green sites by hue transit, then the missing colour at red and blue
// sites along the smoother diagonal. Each pass writes only values that it
// does not read, so each may be split into row bands.
#include <algorithm>
#include <cstdlib>

#include "pipeline/kernels/demosaic.h"

namespace vantrel::pl {
namespace {

// Hue transit between three green values and two of another colour. The
// product is formed in 64 bits: with 16-bit samples it exceeds 32.
int64_t HueTransit(int64_t l1, int64_t l2, int64_t l3, int64_t v1, int64_t v3) {
  if ((l1 < l2 && l2 < l3) || (l1 > l2 && l2 > l3)) return v1 + ((l2 - l1) * (v3 - v1)) / (l3 - l1);
  return ((v1 + v3) >> 1) + (2 * l2 - l1 - l3) / 4;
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

}  // namespace

template <typename T>
void DemosaicPpg(const BayerFrame<T>& f, const RowBands& bands) {
  DemosaicBorder(f);
  if (f.width < 5 || f.height < 5) return;
  const PpgView<T> view{f};
  using Pass = void (*)(const PpgView<T>&, int, int);
  for (Pass pass : {Pass(GreenPixel<T>), Pass(RedBlueAtGreen<T>), Pass(MissingAtRedBlue<T>)}) {
    RunRows(bands, 2, f.height - 4, [&](int first, int count) {
      for (int y = first; y < first + count; ++y)
        for (int x = 2; x < f.width - 2; ++x) pass(view, x, y);
    });
  }
}

template void DemosaicPpg<uint8_t>(const BayerFrame<uint8_t>&, const RowBands&);
template void DemosaicPpg<uint16_t>(const BayerFrame<uint16_t>&, const RowBands&);

}  // namespace vantrel::pl
