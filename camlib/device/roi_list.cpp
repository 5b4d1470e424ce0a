#include "device/roi_list.h"

namespace vantrel {
namespace {

Span XSpan(const RECT& r) { return {r.left, r.right}; }
Span YSpan(const RECT& r) { return {r.top, r.bottom}; }

bool Overlap(int32_t a0, int32_t a1, int32_t b0, int32_t b1) { return a0 < b1 && b0 < a1; }
bool Aligned(int32_t v, uint32_t a) { return a == 0 || v % static_cast<int32_t>(a) == 0; }

// One axis of ValidateRoiN: `lo`/`hi` pick the axis' edges of a rectangle.
template <typename Lo, typename Hi>
bool Axis(const RECT* r, uint32_t count, uint32_t align, uint32_t sizeAlign, Lo lo, Hi hi, int32_t* outLo,
          int32_t* outHi) {
  bool same = true;
  for (uint32_t i = 1; i < count; ++i) same = same && lo(r[i]) == lo(r[0]) && hi(r[i]) == hi(r[0]);
  if (same) {
    *outLo = lo(r[0]);
    *outHi = hi(r[0]);
    return true;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t a = lo(r[i]), b = hi(r[i]);
    if (!Aligned(a, align) || !Aligned(b, align) || !Aligned(b - a, sizeAlign)) return false;
    for (uint32_t j = 0; j < i; ++j)
      if (Overlap(a, b, lo(r[j]), hi(r[j]))) return false;
    *outHi += b - a;
  }
  return true;
}

}  // namespace

HRESULT ValidateRoiN(RECT* out, const RECT* r, uint32_t count, uint32_t xAlign, uint32_t yAlign, uint32_t widthAlign,
                     uint32_t heightAlign) {
  if (count == 0) return 0;
  if (!out || !r) return E_INVALIDARG;
  const auto left = [](const RECT& x) { return x.left; };
  const auto right = [](const RECT& x) { return x.right; };
  const auto top = [](const RECT& x) { return x.top; };
  const auto bottom = [](const RECT& x) { return x.bottom; };
  if (!Axis(r, count, xAlign, widthAlign, left, right, &out->left, &out->right)) return E_INVALIDARG;
  if (!Axis(r, count, yAlign, heightAlign, top, bottom, &out->top, &out->bottom)) return E_INVALIDARG;
  return 0;
}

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

}  // namespace vantrel
