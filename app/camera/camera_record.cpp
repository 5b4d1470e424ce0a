// Recording through the second library, shared by the kinds whose frames
// reach the GUI thread as pulled buffers.
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include "camera/camera.h"
#include "common/file_names.h"
#include "common/lang.h"
#include "common/sdk_table.h"

namespace {
// The camera's resolutions that the second library's writer opens a file of
// this kind for, tried in a folder of their own.
QStringList recordableSizes(const QList<QSize>& sizes, int fps, const QString& suffix) {
  QStringList recordable;
  QTemporaryDir dir;
  if (!dir.isValid()) return recordable;
  const QByteArray path = QDir(dir.path()).filePath("probe." + suffix).toUtf8();
  for (const QSize& size : sizes) {
    const QString text = QString("%1 x %2").arg(size.width()).arg(size.height());
    if (recordable.contains(text)) continue;
    void* video = sdkCall<kSlotPalvoOpenVideo>(size.width(), size.height(), fps, 10000000, 100, path.constData(), 0);
    if (!video) continue;
    sdkCall<kSlotPalvoCloseVideo>(video);
    recordable << text;
  }
  return recordable;
}
}  // namespace

void OxCamera::startRecord(int width, int height) {
  if (m_recording) {
    stopRecord();
    return;
  }
  const QString path = getRecordFilePath();
  if (path.isEmpty()) return;
  // The file's rate follows the pace the frames come at now, rounded up, so
  // that each frame has a file frame of its own and the file plays as long
  // as the recording took. The average since streaming began would count
  // the start-up: a large camera's slow first frames gave a file of one
  // frame a second that played many times longer than it was held.
  int fps = 0;
  {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
    fps = m_recentRate.fileRate(ms > 0 ? double(m_frameCount) * 1000.0 / double(ms) : 0.0);
  }
  void* video = sdkCall<kSlotPalvoOpenVideo>(width, height, fps, 10000000, 100, path.toUtf8().constData(), 0);
  if (!video) {
    releaseReservedPath(path);
    refuseRecording(QSize(width, height), fps, QFileInfo(path).suffix());
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_recordMutex);
    m_video = video;
    m_videoFps = fps;
    m_videoClockStarted = false;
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

// A file that cannot be opened at this size, while other resolutions of the
// camera can, is refused for its size, and the user learns which ones can
// be recorded; any other failure is the plain one.
void OxCamera::refuseRecording(const QSize& size, int fps, const QString& suffix) {
  const QStringList recordable = recordableSizes(m_resolutions, fps, suffix);
  const QString text = QString("%1 x %2").arg(size.width()).arg(size.height());
  if (recordable.isEmpty() || recordable.contains(text)) {
    m_recordRefusal.clear();
    emit startedRecVideo(1);
    return;
  }
  m_recordRefusal = formatLangText(langText("ids_recordtoolarge"), {text, recordable.join(", ")});
  emit startedRecVideo(2);
}

// Every frame that comes while recording goes in, with the time it came at:
// the writer gives each a file frame of its own at least, and keeps it on
// screen until the next one's time. Frames closer together than the file's
// rate put the file ahead of the clock, never out of it. The writer only
// copies the frame and encodes on a thread of its own, so this thread never
// waits for the encoder.
void OxCamera::writeVideoFrame(const uchar* frame) {
  std::lock_guard<std::mutex> lock(m_recordMutex);
  if (!m_recording || !m_video) return;
  const qint64 ms = m_frameClock.isValid() ? m_frameClock.elapsed() : 0;
  // The file's time starts at its first frame, as the writer's does.
  if (!m_videoClockStarted) m_videoClock.start(m_videoFps, ms);
  m_videoClockStarted = true;
  m_videoClock.copiesAt(ms);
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
