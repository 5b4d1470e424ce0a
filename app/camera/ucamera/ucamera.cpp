#include "camera/ucamera/ucamera.h"

#include <QPointer>
#include <cstdlib>

#include "common/lang.h"
#include "imagepro/frame_rgb.h"
#include "nerilux.h"

OxUCamera::OxUCamera(const CamDevice& device) : m_device(device) { m_model = readModelInfo(device.model); }

OxUCamera::~OxUCamera() { close(); }

QString OxUCamera::displayName() const { return deviceText(m_device.displayName); }

QString OxUCamera::getTitle() const { return langText("ids_video") + "[" + displayName() + "]"; }

bool OxUCamera::isSoftwareSource() const {
  const int64_t source = m_current[kParamTriggerSource].value;
  return m_model.ioLines ? source == 5 : source == 0;
}

QString OxUCamera::getFpsInfo() const {
  QString text = OxCamera::getFpsInfo();
  const bool running = m_sequenceStarted && m_triggerFrames < uint32_t(m_current[kParamTriggerNumber].value);
  if (m_triggerKind != kTriggerSequence || !running || !isSoftwareSource()) return text;
  const int colon = text.indexOf(':');
  if (colon < 0) return text;
  const QString progress = QString("%1 / %2, ").arg(m_triggerFrames).arg(m_current[kParamTriggerNumber].value);
  return text.insert(qMin(colon + 2, text.size()), progress);
}

int OxUCamera::frameRateLimit(int64_t pixels) {
  if (pixels >= 15200000) return 15;
  if (pixels >= 12000000) return 25;
  if (pixels < 4920320) return 50;
  return 35;
}

int OxUCamera::option(unsigned code, int fallback) const {
  int v = fallback;
  return sdkCall<kSlotGetOption>(m_handle, code, &v) == kENotImpl ? fallback : v;
}

void OxUCamera::putOption(unsigned code, int value) { sdkCall<kSlotPutOption>(m_handle, code, value); }

void OxUCamera::eventCallback(unsigned event, void* context) {
  emit static_cast<OxUCamera*>(context)->eventOccurred(event, 0);
}

int OxUCamera::open() {
  close();
  m_handle = sdkCall<kSlotOpen>(m_device.identifier);
  if (!m_handle) return 1;
  m_deviceLost = false;
  int width = 0, height = 0;
  sdkCall<kSlotGetSize>(m_handle, &width, &height);
  allocFrame(width, height);
  putOption(NX_OPTION_FRAMERATE, frameRateLimit(int64_t(width) * height));
  // The library reports frames from the moment the stream starts, while the
  // stored settings below are still being applied (a fan switched off takes
  // a few hundred milliseconds): a report made before the handler is
  // connected would be dropped, and once every frame buffer waits on a
  // dropped report the live view stops for good. The handler is connected
  // first; the reports queue until this returns.
  connect(this, &OxCamera::eventOccurred, this, &OxUCamera::handleDeviceEvent, Qt::UniqueConnection);
  const HRESULT rc = sdkCall<kSlotStartPullModeWithCallback>(m_handle, &eventCallback, this);
  // A camera that never streamed has taken none of the stored settings.
  if (rc < 0) {
    m_deviceLost = true;
    disconnect(this, &OxCamera::eventOccurred, this, &OxUCamera::handleDeviceEvent);
  }
  ParamsCfg* cfg = loadParamsCfg();
  const bool pixelFormats = cfg && cfg->entries[kParamPixelFormat].enabled;
  applyParams(cfg);
  if (rc >= 0) resumeStoredResolution();
  loadResolutions();
  loadAuxRects();
  m_frameClock.start();
  int bitDepth = -1;
  sdkCall<kSlotGetOption>(m_handle, NX_OPTION_BITDEPTH, &bitDepth);
  emit getBitdepth(sdkCall<kSlotGetMaxBitDepth>(m_handle), bitDepth, pixelFormats);
  return rc;
}

// The library takes a resolution only while stopped, and the camera streams
// by now: a stored resolution other than the one it started at restarts it
// there, so that the picture and the resolution box agree. When the restart
// fails the box shows what the camera streams.
void OxUCamera::resumeStoredResolution() {
  unsigned streaming = 0;
  if (sdkCall<kSlotGetESize>(m_handle, &streaming) != 0) return;
  const int64_t stored = m_current[kParamPreviewRes].value;
  if (stored == int64_t(streaming)) return;
  if (stored >= 0 && restartAtResolution(unsigned(stored))) return;
  m_current[kParamPreviewRes].value = streaming;
  if (!m_sameResolutions) m_current[kParamSnapRes].value = streaming;
  restartAtResolution(streaming);
}

void OxUCamera::close() {
  if (!m_handle) return;
  stopProcessing();
  if (m_recording) stopRecord();
  saveParamsCfg();
  if (m_triggerTimer) killTimer(m_triggerTimer);
  m_triggerTimer = 0;
  sdkCall<kSlotClose>(m_handle);
  freeFrame();
  dropDarkField();
  m_handle = nullptr;
  m_frameCount = 0;
  m_pulled = 0;
  m_triggerMode = false;
  m_triggerKind = kTriggerStop;
}

void OxUCamera::loadResolutions() { m_resolutions = m_model.resolutions; }

bool OxUCamera::isColor() const { return m_handle && m_current[kParamMonochrome].enabled; }

void OxUCamera::handleDeviceEvent(uint flag, uint) {
  if (!m_handle) return;
  switch (flag) {
    case NX_EVENT_EXPOSURE:
      onAutoExposureStep();
      break;
    case NX_EVENT_TEMPTINT:
      onWhiteBalanceChanged();
      break;
    case NX_EVENT_IMAGE:
      onImageReady();
      break;
    case NX_EVENT_STILLIMAGE:
      onStillReady();
      break;
    case NX_EVENT_BLACK:
      if (sdkCall<kSlotGetBlackBalance>(m_handle, m_blackBalance) >= 0) emit setBbVal(m_blackBalance);
      break;
    case NX_EVENT_FFC:
      onCorrectionStep(NX_OPTION_FFC, false);
      break;
    case NX_EVENT_FPNC:
      onCorrectionStep(NX_OPTION_FPNC, true);
      break;
    case NX_EVENT_ERROR:
      reportPreviewFailure();
      break;
    case NX_EVENT_DISCONNECTED:
      reportRemoved();
      break;
    default:
      break;
  }
}

void OxUCamera::onAutoExposureStep() {
  // A step reported just before automatic exposure was switched off still
  // changed the library's exposure: dropping it would leave the panels on
  // the time before it. What is shown is read back from the library.
  if (m_triggerMode) return;
  unsigned short gain = 0;
  sdkCall<kSlotGetExpoAGain>(m_handle, &gain);
  emit sendEvent(kEvtAutoGain, gain);
  unsigned t = 0;
  sdkCall<kSlotGetExpoTime>(m_handle, &t);
  m_current[kParamExpoTime].value = t;
  emit sendEvent(kEvtAutoExpoTime, int(t));
}

void OxUCamera::onWhiteBalanceChanged() {
  int temperature = 6503, tint = 1000;
  sdkCall<kSlotGetTempTint>(m_handle, &temperature, &tint);
  m_current[kParamWbTint].value = tint;
  m_current[kParamWbTemp].value = temperature;
  emit sendEvent(kEvtWbTint, tint);
  emit sendEvent(kEvtWbTemp, temperature);
}

namespace {
// The library's word for a correction: bits 0..7 are 0 without a table;
// bits 8..23 (frames taken, frames wanted) are set only while a capture runs.
bool referenceGone(int word) { return (word & 0xFFFFFF) == 0; }
}  // namespace

void OxUCamera::onCorrectionStep(unsigned code, bool fixedPattern) {
  int v = -1;
  if (sdkCall<kSlotGetOption>(m_handle, code, &v) < 0) return;
  // No capture runs and no table is left (the library deleted it, or the
  // capture found none): the panel's box would switch nothing.
  if (referenceGone(v)) {
    emit sendEvent(fixedPattern ? kEvtFpncEnded : kEvtFfcEnded, 0);
    return;
  }
  const int done = (v >> 8) & 0xFF, wanted = (v >> 16) & 0xFF;
  if (fixedPattern)
    emit fpncCapture(done, wanted);
  else
    emit ffcCapture(done, wanted);
}

// A new pipeline keeps none of the library's references, and tells of none
// it dropped: each one gone is reported, as the dark field's is.
void OxUCamera::reportLibraryReferencesGone() {
  int v = -1;
  if (sdkCall<kSlotGetOption>(m_handle, NX_OPTION_FFC, &v) >= 0 && referenceGone(v)) emit sendEvent(kEvtFfcEnded, 0);
  v = -1;
  if (sdkCall<kSlotGetOption>(m_handle, NX_OPTION_FPNC, &v) >= 0 && referenceGone(v)) emit sendEvent(kEvtFpncEnded, 0);
}

void OxUCamera::onImageReady() {
  unsigned width = 0, height = 0;
  if (sdkCall<kSlotPullImage>(m_handle, m_frame, 24, &width, &height) != 0) return;
  // A frame of another size than the buffer was made for is not shown.
  if (int(width) != m_header.width || int(height) != m_header.height) return;
  unsigned frames = 0, ms = 0, total = m_frameCount;
  sdkCall<kSlotGetFrameRate>(m_handle, &frames, &ms, &total);
  if (m_triggerMode) {
    m_triggerRate.frameArrived(m_frameClock.isValid() ? m_frameClock.elapsed() : 0);
    m_displayFps = float(m_triggerRate.rate());
  } else {
    m_displayFps = ms ? float(frames) * 1000.0f / float(ms) : 0.0f;
  }
  m_frameCount = total;
  ++m_pulled;
  noteFrameArrival();
  applyDarkField(m_frame);
  if (m_recording) writeVideoFrame(m_frame);
  pulledToTopDownRgb(m_frame, int(width), int(height));
  emit frameReady(m_frame, int(width), int(height));
  // Receivers of the signals below may open modal dialogs, and a removal
  // event can close this camera inside them: stop once the handle is gone.
  QPointer<OxUCamera> self(this);
  // While a live process runs, the frames are its own: no capture or snap.
  if (isProcessing()) {
    feedProcessor(m_frame, int(width), int(height), 8);
  } else if (m_current[kParamSnapRes].value == m_current[kParamPreviewRes].value) {
    deliverCapture(m_frame, int(width), int(height));
    if (self && m_handle) deliverSnap(m_frame, int(width), int(height));
  }
  if (self && m_handle && timeLapseEveryFrame()) timeLapseTick();
  if (!self || !m_handle || !m_triggerMode) return;
  if (m_triggerKind == kTriggerSequence) {
    ++m_triggerFrames;
    emit multiTriggerd(rgbFrameToImage(m_frame, int(width), int(height)));
    if (!self || !m_handle) return;
    if (m_triggerFrames == m_current[kParamTriggerNumber].value && isSoftwareSource()) {
      if (m_triggerTimer) killTimer(m_triggerTimer);
      m_triggerTimer = 0;
      emit sendEvent(kEvtTriggerEnded, 0);
    }
  } else if (m_triggerKind == kTriggerSingle) {
    // A loop runs until stopped, and after a stop no run is left to end: a
    // frame the stop itself lets go would otherwise be answered by the
    // panel with another stop, and that with another frame, without end.
    emit sendEvent(kEvtTriggerEnded, 0);
  }
}

void OxUCamera::onStillReady() {
  unsigned width = 0, height = 0;
  if (sdkCall<kSlotPullStillImage>(m_handle, nullptr, 24, &width, &height) != 0) return;
  const size_t bytes = size_t(rgb24RowBytes(int(width))) * height;
  auto* still = static_cast<uchar*>(std::malloc(bytes ? bytes : 1));
  if (!still) return;
  if (sdkCall<kSlotPullStillImage>(m_handle, still, 24, nullptr, nullptr) == 0) {
    pulledToTopDownRgb(still, int(width), int(height));
    if (m_current[kParamSnapRes].value != m_current[kParamPreviewRes].value) {
      QPointer<OxUCamera> self(this);
      deliverCapture(still, int(width), int(height));
      if (self && m_handle) deliverSnap(still, int(width), int(height));
    }
  }
  std::free(still);
}
