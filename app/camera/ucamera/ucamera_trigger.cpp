// The camera-library camera's video and trigger modes and its trigger runs.
#include <QTimerEvent>

#include "camera/ucamera/ucamera.h"
#include "nerilux.h"

namespace {
constexpr unsigned kIoTriggerSource = 14, kIoBurstCount = 18;
constexpr unsigned short kTriggerContinuous = 0xFFFF;
// The periods a timed sequence waits for a trigger's frame before it takes
// the frame as lost: frames come late under load, a lost one never.
constexpr uint32_t kLostFramePeriods = 10;
}  // namespace

bool OxUCamera::triggerReady() const { return m_handle && m_current[kParamTriggerExpo].enabled; }

void OxUCamera::stopTriggerTimer() {
  if (m_triggerTimer) killTimer(m_triggerTimer);
  m_triggerTimer = 0;
}

// An external trigger on a model with I/O lines takes its source, burst
// count and exposure from the record.
void OxUCamera::armExternalTrigger() {
  if (!m_model.ioLines || !m_model.has(NX_MODEL_FLAG_TRIGGER_EXTERNAL)) return;
  m_triggerKind = kTriggerSequence;
  m_sequenceStarted = false;
  sdkCall<kSlotIoControl>(m_handle, 0u, kIoTriggerSource, int(m_current[kParamTriggerSource].value), nullptr);
  sdkCall<kSlotIoControl>(m_handle, 0u, kIoBurstCount, int(m_current[kParamTriggerNumber].value), nullptr);
  sdkCall<kSlotPutExpoTime>(m_handle, unsigned(m_current[kParamTriggerExpo].value));
}

void OxUCamera::setVideoMode(bool videoMode) {
  if (!triggerReady()) return;
  m_triggerMode = !videoMode;
  if (videoMode) {
    putOption(NX_OPTION_FRAMERATE, frameRateLimit(int64_t(m_header.width) * m_header.height));
    putOption(NX_OPTION_TRIGGER, 0);
    sdkCall<kSlotPutExpoTime>(m_handle, unsigned(m_current[kParamExpoTime].value));
    sdkCall<kSlotPutAutoExpoEnable>(m_handle, int(m_current[kParamAutoExpo].value));
    return;
  }
  putOption(NX_OPTION_FRAMERATE, 0);
  sdkCall<kSlotPutAutoExpoEnable>(m_handle, 0);
  // Trigger mode's rate is that of its own frames: none have come yet.
  m_triggerRate = OxRecentRate();
  m_displayFps = 0.0f;
  const bool software =
      m_model.ioLines ? !m_model.has(NX_MODEL_FLAG_TRIGGER_EXTERNAL) : m_current[kParamTriggerSource].value == 0;
  putOption(NX_OPTION_TRIGGER, software ? 1 : 2);
  if (m_triggerOption) setTriggerOption(*m_triggerOption);
  armExternalTrigger();
}

void OxUCamera::trigger(eTriggerType type) {
  if (!triggerReady() || !m_current[kParamTriggerExpo].value || !m_triggerMode) return;
  m_triggerKind = type;
  m_sequenceStarted = type == kTriggerSequence;
  m_triggerRate = OxRecentRate();
  stopTriggerTimer();
  if (type == kTriggerStop) {
    sdkCall<kSlotTrigger>(m_handle, (unsigned short)0);
    return;
  }
  sdkCall<kSlotPutExpoTime>(m_handle, unsigned(m_current[kParamTriggerExpo].value));
  if (type == kTriggerSingle) {
    sdkCall<kSlotTrigger>(m_handle, (unsigned short)1);
    return;
  }
  if (type == kTriggerSequence) m_triggerFrames = 0;
  if (m_current[kParamTriggerNumber].enabled) {
    const auto count =
        type == kTriggerSequence ? (unsigned short)m_current[kParamTriggerNumber].value : kTriggerContinuous;
    sdkCall<kSlotTrigger>(m_handle, count);
    return;
  }
  // Without a settable count the camera is fired once per period.
  m_triggerTimer = startTimer(int(m_current[kParamTriggerExpo].value / 1000 + 500), Qt::CoarseTimer);
  m_timedTriggers = 1;
  m_timedWaits = 0;
  sdkCall<kSlotTrigger>(m_handle, (unsigned short)1);
}

void OxUCamera::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_triggerTimer) return OxCamera::timerEvent(event);
  if (!m_handle || (m_triggerKind != kTriggerSequence && m_triggerKind != kTriggerLoop)) return;
  // A sequence of n sends n triggers, each once the frame of the one before
  // has come, however late: a camera that takes one frame a trigger
  // restarts its sensor for each, so a trigger sent while a frame is on its
  // way throws that frame away, and one sent after the last frame left the
  // camera but before it reached this thread is a frame too many. The n-th
  // frame ends the run; a frame still missing after kLostFramePeriods
  // periods was lost, and ends it short of its count.
  if (m_triggerKind == kTriggerSequence) {
    if (m_timedTriggers >= uint32_t(m_current[kParamTriggerNumber].value) || m_triggerFrames < m_timedTriggers) {
      if (++m_timedWaits < kLostFramePeriods) return;
      stopTriggerTimer();
      emit sendEvent(kEvtTriggerEnded, 0);
      return;
    }
    m_timedWaits = 0;
    ++m_timedTriggers;
  }
  if (sdkCall<kSlotTrigger>(m_handle, (unsigned short)1) != 0) {
    stopTriggerTimer();
    emit sendEvent(kEvtTriggerEnded, 0);
  }
}

void OxUCamera::setTriggerSource(int source) {
  if (!m_handle || !m_current[kParamTriggerSource].enabled || !m_triggerMode) return;
  stopTriggerTimer();
  m_current[kParamTriggerSource].value = source;
  if (!m_model.ioLines) {
    putOption(NX_OPTION_TRIGGER, source != 0 ? 2 : 1);
  } else if (option(NX_OPTION_TRIGGER, 0) == 2) {
    m_triggerKind = kTriggerSequence;
    m_sequenceStarted = false;
    sdkCall<kSlotIoControl>(m_handle, 0u, kIoTriggerSource, source, nullptr);
  }
}

void OxUCamera::setTriggerCount(int n) {
  if (!m_handle || !m_triggerMode) return;
  const ParamEntry& e = m_current[kParamTriggerNumber];
  const int clamped = int(qBound<int64_t>(e.minimum, n, qMax(e.minimum, e.maximum)));
  m_current[kParamTriggerNumber].value = clamped;
  if (!isSoftwareSource()) sdkCall<kSlotIoControl>(m_handle, 0u, kIoBurstCount, clamped, nullptr);
}

void OxUCamera::setTriggerExposure(qulonglong microseconds) {
  if (!triggerReady() || !m_triggerMode) return;
  ParamEntry& e = m_current[kParamTriggerExpo];
  if (microseconds < qulonglong(qMax<int64_t>(e.minimum, 0)) ||
      microseconds > qulonglong(qMax<int64_t>(e.maximum, 0))) {
    emit sendEvent(kEvtWarning, 0);
    const bool external =
        m_model.ioLines ? option(NX_OPTION_TRIGGER, 0) == 2 : m_current[kParamTriggerSource].value != 0;
    if (external) return;
  }
  e.value = int64_t(microseconds);
  if (!isSoftwareSource()) sdkCall<kSlotPutExpoTime>(m_handle, unsigned(microseconds));
}
