// PlBase: the automatic-exposure, white-balance and black-balance
// rectangles. The pipeline meters inside them; a camera with its own image
// processor gets copies, in its own frame of reference (offsets from the
// device region's left and bottom edges).
#include "base/trace.h"
#include "device/pl_pipeline.h"

namespace vantrel {

namespace {

enum Which { kAe = 0, kAwb = 1, kAbb = 2 };

template <typename T>
pl::Rect& RectOf(pl::Pipeline<T>* p, Which w) {
  return w == kAe ? p->aeRect : w == kAwb ? p->awbRect : p->abbRect;
}

bool Same(const pl::Rect& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

template <typename T>
bool FitsFrame(const pl::Pipeline<T>* p, const RECT& r) {
  return r.left < r.right && r.top < r.bottom && r.left >= 0 && r.top >= 0 && r.right <= p->width &&
         r.bottom <= p->height;
}

// Stores one rectangle; S_FALSE when it was already there.
template <typename T>
HRESULT StoreRect(pl::Pipeline<T>* p, Which w, const RECT& r) {
  if (!FitsFrame(p, r)) return E_INVALIDARG;
  pl::Rect& target = RectOf(p, w);
  if (Same(target, r)) return S_FALSE;
  target = {r.left, r.top, r.right, r.bottom};
  p->rectChanged[w] = true;
  return S_OK;
}

constexpr uint64_t kPackedRaw = modelflag::kRaw12Pack | modelflag::kRaw10Pack;

}  // namespace

HRESULT PlBase::SetAuxRect(const RECT& rect) {
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) {
    if (!FitsFrame(p, rect)) {
      hr = E_INVALIDARG;
      return;
    }
    for (Which w : {kAe, kAwb, kAbb}) StoreRect(p, w, rect);
    hr = S_OK;
  });
  if (hr == S_OK) PushAuxRects();
  return hr;
}

HRESULT PlBase::SetAEAuxRect(const RECT& rect) {
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = StoreRect(p, kAe, rect); });
  if (hr >= 0 && (Flags() & (modelflag::kIsp | kPackedRaw))) PushAERect();
  return hr;
}

HRESULT PlBase::SetAWBAuxRect(const RECT& rect) {
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = StoreRect(p, kAwb, rect); });
  if (hr >= 0 && (Flags() & modelflag::kIsp)) PushAWBRect();
  return hr;
}

HRESULT PlBase::SetABBAuxRect(const RECT& rect) {
  HRESULT hr = E_UNEXPECTED;
  WithPipeline(*this, [&](auto* p) { hr = StoreRect(p, kAbb, rect); });
  if (hr >= 0 && (Flags() & modelflag::kIsp)) PushABBRect();
  return hr;
}

namespace {

// The device's region in the pipeline's frame (all zero: the whole binned
// frame), turned over when the frame arrives upside down.
RECT DeviceRegion(const Cam& d, bool upsideDown) {
  const uint32_t h = d.BinnedHeight();
  RECT g{int32_t(d.roi[0]), int32_t(d.roi[1]), int32_t(d.roi[2]), int32_t(d.roi[3])};
  if (!g.left && !g.top && !g.right && !g.bottom) g = {0, 0, int32_t(d.BinnedWidth()), int32_t(h)};
  if (upsideDown) g = {g.left, int32_t(h) - g.bottom, g.right, int32_t(h) - g.top};
  return g;
}

bool Inside(const pl::Rect& r, const RECT& g) {
  return r.left >= g.left && r.top >= g.top && r.right <= g.right && r.bottom <= g.bottom;
}

// The processor's form: x offset, width, offset from the region's bottom,
// height, each 16 bits.
RECT IspForm(const pl::Rect& r, const RECT& g) {
  return {int32_t(uint16_t(r.left - g.left)), int32_t(uint16_t(r.right - r.left)),
          int32_t(uint16_t(g.bottom - r.bottom)), int32_t(uint16_t(r.bottom - r.top))};
}

// Sends one rectangle when it lies inside the device region.
template <typename Send>
void PushRect(PlBase& pl, int which, Send&& send) {
  if (!pl.device) return;
  pl::Rect r{};
  if (!WithPipeline(pl, [&](auto* p) { r = RectOf(p, static_cast<Which>(which)); })) return;
  const RECT g = DeviceRegion(*pl.device, pl.upsideDown != 0);
  if (!Inside(r, g)) return;
  const RECT form = IspForm(r, g);
  send(&form);
}

}  // namespace

void PlBase::PushAERect() {
  if (!ispActive && !(opened && (Flags() & kPackedRaw))) return;
  PushRect(*this, kAe, [&](const RECT* r) { device->IspSetAERect(r); });
}

void PlBase::PushAWBRect() {
  if (!ispActive) return;
  PushRect(*this, kAwb, [&](const RECT* r) { device->IspSetAWBRect(r); });
}

void PlBase::PushABBRect() {
  if (!ispActive || !(Caps() & devcap::kIspBlack)) return;
  PushRect(*this, kAbb, [&](const RECT* r) { device->IspSetABBRect(r); });
}

void PlBase::PushAuxRects() {
  const uint64_t flags = Flags();
  if (flags & modelflag::kIsp) {
    PushAERect();
    if (flags & modelflag::kMono) return;
    PushAWBRect();
    PushABBRect();
  } else if (flags & kPackedRaw) {
    PushAERect();
  }
}

}  // namespace vantrel
