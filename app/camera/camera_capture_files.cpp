// Captures that go straight to files: the quick-save snap and the time-lapse
// with its light lead.
#include <QPointer>
#include <QTimer>

#include "camera/camera.h"
#include "common/lang.h"
#include "imagepro/frame_rgb.h"

void OxCamera::deliverSnap(const uchar* buffer, int width, int height) {
  if (!m_snapPending) return;
  // The request is used up even if saveSnapImage then writes nothing, so it does not carry over to
  // the next frame.
  m_snapPending = false;
  saveSnapImage(rgbFrameToImage(buffer, width, height));
}

// A still at another resolution than the live picture's carries the
// calibration scaled by the ratio of the two.
void OxCamera::saveSnapImage(const QImage& image) {
  if (!m_services || image.isNull() || !m_services->liveViewIsCurrent()) return;
  const QString path = m_services->getSaveFilePath(0);
  if (path.isEmpty()) return;
  const int preview = int(m_current[kParamPreviewRes].value);
  const int still = int(m_current[kParamSnapRes].value);
  double scale = 1.0;
  if (preview != still) {
    const double ratio = getResolutionRatio(preview);
    // A ratio of 1.0 for the still against 0.5 for the preview gives 2.0; a preview ratio of 0
    // leaves the scale at 1.
    if (ratio != 0) scale = getResolutionRatio(still) / ratio;
  }
  m_services->writeLiveCapture(image, path, scale);
}

void OxCamera::setTimeLapseClock(std::unique_ptr<OxIntervalClock> clock) {
  // m_clock is used without null tests, so a null clock is refused; during a run the clock stays,
  // because replacing it would destroy the one that drives the ticks.
  if (clock && !m_autoCapture) m_clock = std::move(clock);
}

void OxCamera::setAutoCapture(bool on) {
  if (on == m_autoCapture) return;
  m_autoCapture = on;
  if (!on) {
    delete m_lightTimer;
    m_lightTimer = nullptr;
    m_clock->stop();
    return;
  }
  m_autoCount = 0;
  m_autoSeconds = 0;
  const double interval = m_services ? m_services->getAutoCapInterval() : 0.0;
  if (interval <= 0) return;  // every live frame
  const int ms = int(interval * 1000.0);
  // m_services is not null here: without it the interval is 0 and the method has already returned.
  m_lightLead = m_services->getAutoCapLight();
  if (m_lightLead > 0) {
    m_lightTimer = new QTimer(this);
    m_lightTimer->setSingleShot(true);
    connect(m_lightTimer, &QTimer::timeout, this, [this] { onLightLeadTimer(); });
    // With an interval of 10 s and a lead of 2 s the light goes on at 8 s and off at 12 s, either
    // side of the capture at 10 s. A lead longer than the interval starts at once.
    m_lightTimer->start(qMax(0, ms - m_lightLead * 1000));
  }
  m_clock->start(ms, [this] { timeLapseTick(); });
}

void OxCamera::timeLapseTick() {
  if (!m_autoCapture) return;
  const int n = m_services ? m_services->getAutoCapNumber() : 0;
  const int total = m_services ? m_services->getAutoCapTotalTime() : -1;
  const int i = m_clock->isActive() ? m_clock->interval() / 1000 : 0;
  // A capture is due while either limit still has room, or when neither is set. With 60 s in total
  // and 10 s steps, the fifth image brings m_autoSeconds to 50, which makes it the last.
  const bool capture = (total > 0 && m_autoSeconds < total - i) || (n > 0 && m_autoCount < n) || (total <= 0 && n <= 0);
  if (!capture) {
    // The null image only announces the end; m_autoCapture stays set until setAutoCapture(false)
    // is called.
    emit imageAutoCaptured(QImage());
    return;
  }
  ++m_autoCount;
  m_autoSeconds += i;
  const bool last = (n > 0 && m_autoCount >= n) || (total > 0 && m_autoSeconds >= total - i);
  // A receiver may run a message box in which the camera closes.
  QPointer<OxCamera> self(this);
  emit imageAutoCaptured(rgbFrameToImage(m_frame, m_header.width, m_header.height));
  if (self && last) emit imageAutoCaptured(QImage());
}

// The light goes on ahead of each capture and off again after twice the lead.
void OxCamera::onLightLeadTimer() {
  if (!m_autoCapture) return;
  lightPulse();
  if (m_lightTimer && m_clock->isActive()) {
    m_lightTimer->setSingleShot(false);
    // Otherwise each later timeout would run both handlers, pulsing the light twice and restarting
    // the timer.
    disconnect(m_lightTimer, nullptr, this, nullptr);
    connect(m_lightTimer, &QTimer::timeout, this, [this] { lightPulse(); });
    m_lightTimer->start(m_clock->interval());
  }
}

void OxCamera::lightPulse() {
  if (!m_autoCapture) return;
  switchLight(true);
  QTimer::singleShot(m_lightLead * 2000, this, [this] {
    if (m_autoCapture) switchLight(false);
  });
}

QString OxCamera::getTimeLapseText() const {
  if (!m_autoCapture) return QString();
  const int n = m_services ? m_services->getAutoCapNumber() : 0;
  const int total = m_services ? m_services->getAutoCapTotalTime() : -1;
  // This is the sum of the intervals ticked so far, not a clock reading. Five images at 10 s with
  // a total of 3600 s read "5; 00:00:50/01:00".
  const int s = m_autoSeconds;
  const QString head = langText("ids_dspz") + ": ";
  if (total > 0)
    return head + QString::asprintf("%d; %02d:%02d:%02d/%02d:%02d", m_autoCount, s / 3600, (s / 60) % 60, s % 60,
                                    total / 3600, (total / 60) % 60);
  if (n > 0) return head + QString::asprintf("%d/%d; %02d:%02d:%02d", m_autoCount, n, s / 3600, (s / 60) % 60, s % 60);
  return head + QString::asprintf("%d; %02d:%02d:%02d", m_autoCount, s / 3600, (s / 60) % 60, s % 60);
}
