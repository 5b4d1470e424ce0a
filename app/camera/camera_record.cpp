// Recording through the second library, shared by the kinds whose frames
// reach the GUI thread as pulled buffers.
#include <QTime>

#include "camera/camera.h"
#include "shell/file_names.h"
#include "shell/sdk_table.h"

void OxCamera::startRecord(int width, int height) {
  if (m_recording) {
    stopRecord();
    return;
  }
  const QString path = getRecordFilePath();
  if (path.isEmpty()) return;
  int fps = 0;
  {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    fps = m_recordTimeline.fileRate();
  }
  void* video = sdkCall<kSlotPalvoOpenVideo>(width, height, fps, 10000000, 100,
                                              path.toUtf8().constData(), 0);
  if (!video) {
    releaseReservedPath(path);
    emit startedRecVideo(1);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_video = video;
    m_recordTimeline.start(fps, m_frameClock.isValid() ? m_frameClock.elapsed() : 0);
    m_recordStartMs = QTime::currentTime().msecsSinceStartOfDay();
    m_recording = true;
  }
  emit startedRecVideo(0);
  m_recordFile = path;
}

void OxCamera::noteFrameArrival() {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  m_recordTimeline.frameArrived(m_frameClock.isValid() ? m_frameClock.elapsed() : 0);
}

// A frame goes in as often as the file's clock has moved on, so a camera
// slower than the file's rate repeats frames and a faster one skips some.
void OxCamera::writeVideoFrame(const uchar* frame) {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  if (!m_recording || !m_video) return;
  const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
  for (int copies = m_recordTimeline.copiesAt(ms); copies > 0; --copies)
    sdkCall<kSlotPalvoWriteVideo>(m_video, frame, int64_t(ms));
}

void OxCamera::stopRecord() {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  m_recording = false;
  if (!m_video) return;
  sdkCall<kSlotPalvoCloseVideo>(m_video);
  m_video = nullptr;
  emit stopedRecVideo(0, m_recordFile);
}

// The application names video files; without a name (the user has been told
// why) no recording starts.
QString OxCamera::getRecordFilePath() const {
  return m_services ? m_services->getSaveFilePath(1) : QString();
}
