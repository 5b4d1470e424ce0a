// The camera-library camera's regions (black balance, white balance,
// automatic exposure) and the saving of its settings with them.
#include "camera/ucamera/ucamera.h"

namespace {

// Ties a region to the four setting names its edges are stored under, so loading and saving cannot
// drift apart in their spelling.
struct RegionKeys {
  eAuxRectType type;
  const char* left;
  const char* top;
  const char* right;
  const char* bottom;
};

// Saving order: white balance, black balance, exposure.
constexpr RegionKeys kRegionKeys[] = {
    {kAuxRectWhiteBalance, "WBRectLeftP", "WBRectTopP", "WBRectRightP", "WBRectBottomP"},
    {kAuxRectBlackBalance, "BBRectLeftP", "BBRectTopP", "BBRectRightP", "BBRectBottomP"},
    {kAuxRectExposure, "ExpRectLeftP", "ExpRectTopP", "ExpRectRightP", "ExpRectBottomP"},
};

const RegionKeys& keysOf(eAuxRectType type) {
  for (const RegionKeys& k : kRegionKeys)
    if (k.type == type) return k;
  // An unlisted type gets the first row, the white balance names, so the reference returned is
  // valid for every input.
  return kRegionKeys[0];
}

}  // namespace

// The library's rectangles end one past their last pixel, as the stored ones
// do; mirroring in that form maps pixel x to width - 1 - x exactly, so a
// region sent and read back keeps its place and size.
CamRect mirrorRect(CamRect c, int width, int height, bool hflip, bool vflip) {
  // With a width of 1920, left 100 and right 200 become 1720 and 1820: pixel 100 lands on 1819,
  // the last one inside. A second call gives 100 and 200 again, which is why one function serves
  // both directions.
  if (hflip) c = CamRect{width - c.right, c.top, width - c.left, c.bottom};
  if (vflip) c = CamRect{c.left, height - c.bottom, c.right, height - c.top};
  return c;
}

CamRect regionToLibrary(const QRect& r, int width, int height, bool hflip, bool vflip) {
  // QRect's right() and bottom() name the last pixel inside, hence the added one: pixels 100 to
  // 199 go out as 100 and 200. regionFromLibrary takes the one off again after mirroring.
  return mirrorRect(CamRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, width, height, hflip, vflip);
}

QRect regionFromLibrary(const CamRect& c, int width, int height, bool hflip, bool vflip) {
  const CamRect m = mirrorRect(c, width, height, hflip, vflip);
  return QRect(QPoint(m.left, m.top), QPoint(m.right - 1, m.bottom - 1));
}

// Gives the member that holds a type's region, for reading or writing in place. The pointer
// belongs to the camera, and an unknown type yields null, which setRegion tests for.
QRect* OxUCamera::region(eAuxRectType type) {
  switch (type) {
    case kAuxRectWhiteBalance:
      return &m_wbRect;
    case kAuxRectBlackBalance:
      return &m_bbRect;
    case kAuxRectExposure:
      return &m_aeRect;
  }
  return nullptr;
}

// True only when the query succeeds and both sides are positive. The outputs are zeroed first, so
// a failed query does not leave the caller's old numbers in them.
bool OxUCamera::frameSize(int* width, int* height) const {
  *width = *height = 0;
  return sdkCall<kSlotGetSize>(m_handle, width, height) >= 0 && *width > 0 && *height > 0;
}

// Reads the stored regions, or a centred 320 by 240 default, and sends each through setRegion.
// That mirrors by the flips in m_current, so the record has to hold the right flips before this
// runs.
void OxUCamera::loadAuxRects() {
  const QString group = displayName();
  int w = 0, h = 0;
  if (!m_handle || group.isEmpty() || !frameSize(&w, &h)) return;
  // On a 1920 by 1080 frame the default starts at 800, 420 and ends, one past its last pixel, at
  // 1120, 660.
  const int l0 = (w - 320) / 2, t0 = (h - 240) / 2;
  for (eAuxRectType type : {kAuxRectBlackBalance, kAuxRectWhiteBalance, kAuxRectExposure}) {
    const RegionKeys& k = keysOf(type);
    const int left = readCameraSettingClamped(group, k.left, l0, 0, w);
    const int top = readCameraSettingClamped(group, k.top, t0, 0, h);
    // The stored edge is one past the last pixel, so it may equal the full width; taking one off
    // after the clamp gives QRect's inclusive edge, 1120 becoming 1119.
    const int right = readCameraSettingClamped(group, k.right, l0 + 320, 0, w) - 1;
    const int bottom = readCameraSettingClamped(group, k.bottom, t0 + 240, 0, h) - 1;
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    *region(type) = rect;
    setRegion(rect, type);
  }
}

// Keeps the region as the user sees it and sends the library the mirrored form. Only the kept copy
// is unmirrored; mixing the two would move the region whenever a flip is on.
void OxUCamera::setRegion(QRect rect, eAuxRectType type) {
  int w = 0, h = 0;
  QRect* kept = region(type);
  if (!m_handle || !kept) return;
  frameSize(&w, &h);
  *kept = rect;
  const CamRect c = regionToLibrary(rect, w, h, m_current[kParamHFlip].value != 0, m_current[kParamVFlip].value != 0);
  if (type == kAuxRectExposure) sdkCall<kSlotPutAEAuxRect>(m_handle, &c);
  if (type == kAuxRectBlackBalance) sdkCall<kSlotPutABBAuxRect>(m_handle, &c);
  if (type == kAuxRectWhiteBalance) sdkCall<kSlotPutAWBAuxRect>(m_handle, &c);
}

// Reads the regions back and turns them into view coordinates with the current flips. A query that
// fails leaves its region as it was, and the signal goes out in either case.
void OxUCamera::refreshAuxRects() {
  int w = 0, h = 0;
  if (!m_handle) return;
  frameSize(&w, &h);
  const bool hflip = m_current[kParamHFlip].value != 0, vflip = m_current[kParamVFlip].value != 0;
  CamRect c{};
  if (sdkCall<kSlotGetAEAuxRect>(m_handle, &c) >= 0) m_aeRect = regionFromLibrary(c, w, h, hflip, vflip);
  if (sdkCall<kSlotGetAWBAuxRect>(m_handle, &c) >= 0) m_wbRect = regionFromLibrary(c, w, h, hflip, vflip);
  if (sdkCall<kSlotGetABBAuxRect>(m_handle, &c) >= 0) m_bbRect = regionFromLibrary(c, w, h, hflip, vflip);
  emit auxRectChanged();
}

void OxUCamera::getAuxRects(QRect* blackBalance, QRect* exposure, QRect* whiteBalance) const {
  if (blackBalance) *blackBalance = m_bbRect;
  if (exposure) *exposure = m_aeRect;
  if (whiteBalance) *whiteBalance = m_wbRect;
}

// A value the library cannot report keeps the camera's last known one rather
// than storing whatever the failed query left behind.
void OxUCamera::refreshCurrentFromLibrary() {
  ParamsCfg& p = m_current;
  int v = 0;
  unsigned short u = 0;
  if (sdkCall<kSlotGetAutoExpoEnable>(m_handle, &v) >= 0) p[kParamAutoExpo].value = v;
  if (sdkCall<kSlotGetAutoExpoTarget>(m_handle, &u) >= 0) p[kParamAutoExpoTarget].value = u;
  if (sdkCall<kSlotGetExpoAGain>(m_handle, &u) >= 0) p[kParamExpoGain].value = u;
  int temperature = 0, tint = 0;
  // Temperature and tint come from one query, so both are updated or neither is.
  if (sdkCall<kSlotGetTempTint>(m_handle, &temperature, &tint) >= 0) {
    p[kParamWbTemp].value = temperature;
    p[kParamWbTint].value = tint;
  }
  using Getter = HRESULT (*)(CamHandle, int*);
  // The slot is a template argument and cannot be picked at run time; lambdas without captures
  // convert to plain function pointers, which lets a table pair each slot with its entry.
  const struct {
    int index;
    Getter get;
  } getters[] = {
      {kParamHue, [](CamHandle h, int* x) { return sdkCall<kSlotGetHue>(h, x); }},
      {kParamSaturation, [](CamHandle h, int* x) { return sdkCall<kSlotGetSaturation>(h, x); }},
      {kParamBrightness, [](CamHandle h, int* x) { return sdkCall<kSlotGetBrightness>(h, x); }},
      {kParamContrast, [](CamHandle h, int* x) { return sdkCall<kSlotGetContrast>(h, x); }},
      {kParamGamma, [](CamHandle h, int* x) { return sdkCall<kSlotGetGamma>(h, x); }},
      {kParamPowerFreq, [](CamHandle h, int* x) { return sdkCall<kSlotGetHZ>(h, x); }},
      {kParamVFlip, [](CamHandle h, int* x) { return sdkCall<kSlotGetVFlip>(h, x); }},
      {kParamHFlip, [](CamHandle h, int* x) { return sdkCall<kSlotGetHFlip>(h, x); }},
      {kParamMonochrome, [](CamHandle h, int* x) { return sdkCall<kSlotGetChrome>(h, x); }},
      {kParamBinSkip, [](CamHandle h, int* x) { return sdkCall<kSlotGetMode>(h, x); }},
  };
  for (const auto& g : getters)
    if (g.get(m_handle, &v) >= 0) p[g.index].value = v;
  if (sdkCall<kSlotGetSpeed>(m_handle, &u) >= 0) p[kParamFrameSpeed].value = u;
}

// Brings the record up to date, stores it, then stores the regions. A lost device is not queried:
// its last known parameters are written and the stored regions stay untouched.
void OxUCamera::saveParamsCfg() {
  if (!m_handle) return;
  if (!m_deviceLost) refreshCurrentFromLibrary();
  const QString group = displayName();
  writeStoredParams(group);
  if (m_deviceLost) return;
  // This follows refreshCurrentFromLibrary because the regions are mirrored with the flips that
  // call has just read.
  refreshAuxRects();
  int w = 0, h = 0;
  if (!frameSize(&w, &h)) return;
  for (const RegionKeys& k : kRegionKeys) {
    const QRect r = *region(k.type);
    // An all-zero library rectangle turns into a QRect from 0 to -1, which is null; skipping it
    // keeps the region stored earlier.
    if (r.isNull()) continue;
    writeCameraSetting(group, k.left, r.left());
    writeCameraSetting(group, k.top, r.top());
    writeCameraSetting(group, k.right, r.right() + 1);
    writeCameraSetting(group, k.bottom, r.bottom() + 1);
  }
}
