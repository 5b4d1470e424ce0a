// The camera-library camera's captures, resolution changes and device
// services (histogram, trigger lines, light, temperature).
#include "camera/ucamera/ucamera.h"
#include "imagepro/frame_rgb.h"

// Takes stills and quick saves, switches the live resolution, and drives the histogram, trigger
// lines, light and temperature through the open handle. A capture is served by a frame already
// held, by the next live frame, or by a still requested at another resolution, and a pending flag
// marks the last two as outstanding. A resolution change stops the stream, sizes the frame buffer
// for the new format and starts pull mode again, after which regions and panels are refreshed.
void OxUCamera::captureImage() {
  if (!m_handle) return;
  if (m_triggerMode) {
    emit imageCaptured(rgbFrameToImage(m_frame, m_header.width, m_header.height));
    return;
  }
  // Raised before the early return so the next live frame finds it; a refused still lowers it
  // again, or a later frame would be taken for it.
  m_capturePending = true;
  const int64_t still = m_current[kParamSnapRes].value;
  if (still == m_current[kParamPreviewRes].value) return;  // the next live frame serves
  if (sdkCall<kSlotSnap>(m_handle, unsigned(still)) != 0) {
    m_capturePending = false;
    emit sendEvent(kEvtError, kCamErrCapture);
  }
}

// The quick-save key: the next frame (or a still at another resolution) goes
// straight to the next automatic path.
void OxUCamera::snap(bool toFile) {
  if (!m_handle || !toFile) return;
  m_snapPending = true;
  const int64_t still = m_current[kParamSnapRes].value;
  // In trigger mode no live frame is awaited: the held one is delivered at once.
  if (m_triggerMode || still == m_current[kParamPreviewRes].value) {
    if (m_triggerMode) deliverSnap(m_frame, m_header.width, m_header.height);
    return;
  }
  if (sdkCall<kSlotSnap>(m_handle, unsigned(still)) != 0) {
    m_snapPending = false;
    emit sendEvent(kEvtError, kCamErrCapture);
  }
}

void OxUCamera::setPreviewResolution(int index) {
  if (!m_handle || index < 0 || index == m_current[kParamPreviewRes].value) return;
  m_current[kParamPreviewRes].value = index;
  // When the model's preview and still counts differ, the still index follows the preview, so
  // captures use live frames and setStillResolution is ignored.
  if (!m_sameResolutions) m_current[kParamSnapRes].value = index;
  if (!restartAtResolution(unsigned(index))) {
    emit sendEvent(kEvtError, kCamErrRestart);
    return;
  }
  refreshAuxRects();
  emit sendEvent(kEvtParamsReloaded, 0);
  if (m_triggerMode) armExternalTrigger();
  m_frameClock.start();
}

// Once the stop has succeeded, a false return leaves the stream stopped, and setPreviewResolution
// reports that as kCamErrRestart.
bool OxUCamera::restartAtResolution(unsigned index) {
  if (sdkCall<kSlotStop>(m_handle) != 0) return false;
  m_frameCount = 0;
  m_pulled = 0;
  int width = 0, height = 0;
  if (sdkCall<kSlotPutESize>(m_handle, index) != 0) return false;
  if (sdkCall<kSlotGetSize>(m_handle, &width, &height) != 0) return false;
  // The size read back after the change sets the limit; trigger mode writes 0 instead. Widening to
  // 64 bits comes before the multiplication, so a large sensor cannot overflow it.
  putOption(17, m_triggerMode ? 0 : frameRateLimit(int64_t(width) * height));
  allocFrame(width, height);
  // A reference of the old size fits no new frame; the panel is told, so its
  // enable box does not stay ticked over frames left uncorrected.
  if (darkField()) {
    dropDarkField();
    emit sendEvent(kEvtDfcEnded, 0);
  }
  if (sdkCall<kSlotStartPullModeWithCallback>(m_handle, &eventCallback, this) != 0) return false;
  reportLibraryReferencesGone();
  return true;
}

void OxUCamera::setStillResolution(int index) {
  if (m_handle && index >= 0 && m_sameResolutions) m_current[kParamSnapRes].value = index;
}

void OxUCamera::setHistogramCallback(CameraHistogramCallback callback, void* context) {
  if (!m_handle) return;
  putOption(5, callback ? 1 : 0);
  sdkCall<kSlotGetHistogram>(m_handle, callback, context);
}

double OxUCamera::getResolutionRatio(int index) {
  int a = 0, b = 0;
  // A failed query or a zero divisor gives 1.0, which leaves sizes unscaled; a = 2 and b = 1 give
  // 0.5.
  if (!m_handle || sdkCall<kSlotGetResolutionRatio>(m_handle, unsigned(index), &a, &b) != 0 || a == 0) return 1.0;
  return double(b) / double(a);
}

void OxUCamera::setTriggerOption(const TriggerOption& option) {
  if (!m_handle || !m_model.ioLines) return;
  const auto& v = option.values;
  const int line = v[0];
  struct Row {
    unsigned code;
    bool onLine;
    int value;
  };
  // clang-format off
  const Row rows[] = {
      {4, true, v[1] ? 1 : 0}, {8, true, v[3]},   {10, true, v[4]},
      {38, false, v[11]},      {12, true, line == 2 ? v[6] : v[5]},
      {20, true, v[13]},       {22, false, v[14]}, {32, true, v[8]},
      {40, false, v[12]},      {34, false, v[9]},  {36, false, v[10]},
      {16, false, v[7]},       {30, true, v[15]},
  };
  // clang-format on
  for (const Row& r : rows) sdkCall<kSlotIoControl>(m_handle, unsigned(r.onLine ? line : 0), r.code, r.value, nullptr);
}

void OxUCamera::resetCounter() {
  if (m_handle) sdkCall<kSlotIoControl>(m_handle, 0u, 24u, 0, nullptr);
}

void OxUCamera::switchLight(bool on) {
  // Switching off leaves the recorded level alone, so the next switch-on brings it back.
  if (m_handle) putOption(67, on ? int(m_current[kParamLight].value) : 0);
}

float OxUCamera::getTemperature() {
  short t = 0;
  if (!m_handle || sdkCall<kSlotGetTemperature>(m_handle, &t) != 0) return kNoTemperature;
  // The library answers in tenths: 253 becomes 25.3.
  return t / 10.0f;
}
