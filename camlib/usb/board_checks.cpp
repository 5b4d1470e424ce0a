#include "usb/board_checks.h"

#include <cmath>

namespace vantrel {
namespace {

Span XSpan(const RECT& r) { return {r.left, r.right}; }
Span YSpan(const RECT& r) { return {r.top, r.bottom}; }

struct Widths {
  uint8_t s1, s2;
};
Widths WidthsOf(uint8_t strength) {
  constexpr struct {
    uint8_t upTo, s1, s2;
  } kSteps[] = {{10, 1, 1}, {20, 2, 1}, {30, 4, 1}, {40, 4, 2}, {50, 6, 2},
                {60, 8, 2}, {70, 10, 3}, {80, 20, 4}, {90, 35, 8}};
  for (const auto& s : kSteps)
    if (strength <= s.upTo) return {s.s1, s.s2};
  return {40, 14};
}

int16_t Gauss(double squared, double width) {
  return static_cast<int16_t>(std::trunc(15.0 * std::exp(-squared / (2.0 * width * width))));
}

}  // namespace

HRESULT SplitRoiN(const RECT* r, uint32_t count, std::vector<Span>* columns, std::vector<Span>* rows) {
  if (count == 0) return 0;
  if (!r || !columns || !rows) return E_INVALIDARG;
  columns->assign(1, XSpan(r[0]));
  rows->assign(1, YSpan(r[0]));
  for (uint32_t i = 1; i < count; ++i) {
    if (r[i].top != r[0].top && r[i].bottom != r[0].bottom) break;
    columns->push_back(XSpan(r[i]));
  }
  const uint32_t c = static_cast<uint32_t>(columns->size());
  if (count % c != 0) return E_INVALIDARG;
  for (uint32_t d = 1; d < count / c; ++d) rows->push_back(YSpan(r[d * c]));
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t d = i / c, k = i % c;
    if (d >= 1 && !(XSpan(r[i]) == XSpan(r[k]))) return E_INVALIDARG;
    if (k >= 1 && !(YSpan(r[i]) == YSpan(r[d * c]))) return E_INVALIDARG;
  }
  return 0;
}

int CalcDenoiseTable(uint8_t strength, int16_t out1d[64], int16_t out2d[25]) {
  if (strength == 0) {
    out1d[0] = 15;
    out2d[0] = 15;
    return 8;
  }
  const Widths w = WidthsOf(strength);
  for (int i = 0; i < 64; ++i) out1d[i] = Gauss(double(i) * i, w.s1);
  for (int j = 0; j < 5; ++j)
    for (int k = 0; k < 5; ++k) out2d[5 * j + k] = Gauss(double(k) * k + double(j) * j, w.s2);
  return 0;
}

}  // namespace vantrel
