// CUsb: a region of interest on its way to the model's window registers.
// The camera object hands the region here at the start and after every
// change; the model's writers (slots 155 and 156) program the device.
#include "base/trace.h"
#include "device/catalogue.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

constexpr uint32_t kEventRegionChanged = 0x0B;  // the host's event 11
constexpr uint16_t kLevelRangeRewrite = 0xFFFF;

}  // namespace

// Models with the hardware level range (flag bit 41) switch it off while the
// window changes and write it again for the new window afterwards.
template <typename WriteWindow>
HRESULT CUsb::WriteRegion(WriteWindow&& write) {
  const bool levelRange = model && (model->flag & modelflag::kMono16Range);
  if (levelRange) bEnableLevelRange(false);
  write();
  if (levelRange) {
    bWriteLevelRange(kLevelRangeRewrite, nullptr, nullptr, nullptr);
    bEnableLevelRange(true);
  }
  EvtCallback(kEventRegionChanged);
  return 0;
}

HRESULT CUsb::bWriteRoi(const RECT* rect) {  // 2
  const RECT r = rect ? *rect : RECT{};
  LOG_DEBUG("%s: %d, %d, %d, %d", "bWriteRoi", r.left, r.top, r.right, r.bottom);
  return WriteRegion([&] { WriteRoi(&r); });
}

HRESULT CUsb::bWriteRoi(const RECT* rects, uint32_t count, const RECT* bounding) {  // 1
  const RECT b = bounding ? *bounding : RECT{};
  LOG_DEBUG("%s: real = [%d, %d, %d, %d]", "bWriteRoi", b.left, b.top, b.right, b.bottom);
  for (uint32_t i = 0; rects && i < count; ++i)
    LOG_DEBUG("%s: %u = [%d, %d, %d, %d]", "bWriteRoi", i, rects[i].left, rects[i].top, rects[i].right,
              rects[i].bottom);
  return WriteRegion([&] { WriteRoiN(rects, rects ? count : 0, &b); });
}

HRESULT CUsb::RewriteRoi() {
  if (roiList.empty()) {
    const RECT r{roiDevice[0], roiDevice[1], roiDevice[2], roiDevice[3]};
    return WriteRoi(&r);
  }
  const RECT b{int32_t(roi[0]), int32_t(roi[1]), int32_t(roi[2]), int32_t(roi[3])};
  return WriteRoiN(roiList.data(), static_cast<uint32_t>(roiList.size()), &b);
}

}  // namespace vantrel
