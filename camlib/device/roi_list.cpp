#include "device/roi_list.h"

namespace vantrel {
namespace {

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

}  // namespace vantrel
