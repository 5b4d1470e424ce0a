// The live-frame hand-off of the kinds whose frames the application counts
// itself (second-library and video-class cameras).
#include <QPointer>

#include "camera/camera.h"

void OxCamera::showLiveFrame(const uchar* frame, int width, int height) {
  ++m_frameCount;
  const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
  if (ms > 0) m_displayFps = float(m_frameCount) * 1000.0f / float(ms);
  noteFrameArrival();
  emit frameReady(frame, width, height);
  // Receivers may open modal dialogs in which a removal closes this camera.
  QPointer<OxCamera> self(this);
  deliverCapture(frame, width, height);
  if (self) deliverSnap(frame, width, height);
  if (self && timeLapseEveryFrame()) timeLapseTick();
}
