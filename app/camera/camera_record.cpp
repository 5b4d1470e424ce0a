// Recording through the second library, shared by the kinds whose frames
// reach the GUI thread as pulled buffers.
#include <QTime>

#include "camera/camera.h"
#include "common/file_names.h"
#include "common/sdk_table.h"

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
    const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
    fps = m_recentRate.fileRate(ms > 0 ? double(m_frameCount) * 1000.0 / double(ms) : 0.0);
  }
  void* video = sdkCall<kSlotPalvoOpenVideo>(width, height, fps, 10000000, 100, path.toUtf8().constData(), 0);
  if (!video) {
    releaseReservedPath(path);
    emit startedRecVideo(1);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_video = video;
    m_videoClock.start(fps, m_frameClock.isValid() ? m_frameClock.elapsed() : 0);
    m_recordStartMs = QTime::currentTime().msecsSinceStartOfDay();
    m_recording = true;
  }
  emit startedRecVideo(0);
  m_recordFile = path;
}

void OxCamera::noteFrameArrival() {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  m_recentRate.frameArrived(m_frameClock.isValid() ? m_frameClock.elapsed() : 0);
}

// The file's rate is whole, the camera's pace need not be: the frame goes
// in as often as the file's clock moved on, so the file plays as long as
// the recording took.
void OxCamera::writeVideoFrame(const uchar* frame) {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  if (!m_recording || !m_video) return;
  const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
  for (int copies = m_videoClock.copiesAt(ms); copies > 0; --copies)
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
QString OxCamera::getRecordFilePath() const { return m_services ? m_services->getSaveFilePath(1) : QString(); }
