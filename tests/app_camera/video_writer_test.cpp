// The second library's video writer: files that ffprobe reads with every
// frame at its size, whatever frame rate recording measured, and refusals
// of what cannot be written.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "palvo.h"

namespace {
// Reads the entries asked of the first video stream and of the file, one
// line each section, values comma-separated; by default
// "width,height,frames". Empty on failure.
QString probe(const QString& path, const QString& entries = "stream=width,height,nb_read_frames") {
  const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
  // No deadline of real time (a loaded machine can take more than half a
  // minute to start a tool); the test's own time-out bounds it.
  QProcess p;
  p.start(ffprobe,
          {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries", entries, "-of", "csv=p=0", path});
  if (!p.waitForFinished(-1) || p.exitCode() != 0) return QString();
  return QString(p.readAllStandardOutput()).trimmed();
}
}  // namespace

class VideoWriterTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
      QSKIP("ffprobe is not installed (scripts/install-deps.sh brings it)");
  }

  // Odd widths pad their rows and are stored one column narrower; a measured
  // rate of 0 still gives a file.
  void filesHoldEveryFrame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mp4") << "a.mp4" << 320 << 240 << 25 << 7 << "320,240";
    QTest::newRow("avi, odd width") << "b.avi" << 161 << 120 << 10 << 5 << "160,120";
    QTest::newRow("no measured rate") << "c.mp4" << 64 << 48 << 0 << 3 << "64,48";
  }
  void filesHoldEveryFrame() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fps);
    QFETCH(int, frames);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString path = dir.path() + "/" + name;
    void* video = Palvo_OpenVideo(width, height, fps, 10000000, 100, path.toUtf8().constData(), 0);
    QVERIFY(video);
    const int stride = ((width * 24 + 31) / 32) * 4;
    std::vector<uint8_t> frame(size_t(stride) * height);
    for (int i = 0; i < frames; ++i) {
      std::fill(frame.begin(), frame.end(), uint8_t(i * 30));
      QCOMPARE(Palvo_WriteVideo(video, frame.data(), i * 40), 0);
    }
    Palvo_CloseVideo(video);
    QCOMPARE(probe(path), QString("%1,%2").arg(stored).arg(frames));
  }

  // Each frame takes the file frame its time stamp falls in, however few
  // frames came before it; the file frames between show the frame before.
  // At 25 fps, frames at 0, 40 and 200 ms fill file frames 0, 1 and 5, and
  // the last shows for one: 6 file frames, 0.24 s.
  void framesKeepTheirTimeStamps() {
    QTemporaryDir dir;
    const QString path = dir.path() + "/gap.mp4";
    const int width = 64, height = 48;
    void* video = Palvo_OpenVideo(width, height, 25, 10000000, 100, path.toUtf8().constData(), 0);
    QVERIFY(video);
    std::vector<uint8_t> frame(size_t(((width * 24 + 31) / 32) * 4) * height);
    for (const int ms : {0, 40, 200}) {
      std::fill(frame.begin(), frame.end(), uint8_t(ms));
      QCOMPARE(Palvo_WriteVideo(video, frame.data(), ms), 0);
    }
    Palvo_CloseVideo(video);
    const QStringList found = probe(path, "stream=nb_read_frames:format=duration").split('\n');
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].trimmed(), QString("6"));
    QVERIFY2(qAbs(found[1].toDouble() - 0.24) < 0.02, qPrintable(found[1]));
  }

  // Frames handed over faster than the encoder takes them all reach the
  // file, each in a file frame of its own and in their order: 40 frames of
  // 640 x 480, each of its own grey, stamped 1 ms apart.
  void framesFasterThanTheEncoderAllReachTheFile() {
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) QSKIP("ffmpeg is not installed (scripts/install-deps.sh brings it)");
    QTemporaryDir dir;
    const QString path = dir.path() + "/fast.mp4";
    const int width = 640, height = 480, frames = 40;
    void* video = Palvo_OpenVideo(width, height, 25, 10000000, 100, path.toUtf8().constData(), 0);
    QVERIFY(video);
    std::vector<uint8_t> frame(size_t(width) * 3 * height);
    for (int i = 0; i < frames; ++i) {
      std::fill(frame.begin(), frame.end(), uint8_t(20 + i * 5));
      QCOMPARE(Palvo_WriteVideo(video, frame.data(), i), 0);
    }
    Palvo_CloseVideo(video);
    QCOMPARE(probe(path), QString("640,480,%1").arg(frames));
    // The file decoded to grey levels at a size small enough to read.
    QProcess p;
    p.start(ffmpeg, {"-v", "error", "-i", path, "-vf", "scale=8:8", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    QVERIFY(p.waitForFinished(-1));
    QCOMPARE(p.exitCode(), 0);
    const QByteArray pixels = p.readAllStandardOutput();
    QCOMPARE(pixels.size(), frames * 64);
    // Each file frame a step greyer than the one before (the decoder
    // stretches the levels a little): none repeats one left out.
    for (int i = 1; i < frames; ++i) {
      const int before = uchar(pixels[(i - 1) * 64 + 27]), now = uchar(pixels[i * 64 + 27]);
      QVERIFY2(now - before >= 3,
               qPrintable(QString("file frame %1 shows grey %2 after %3").arg(i).arg(now).arg(before)));
    }
  }

  void whatCannotBeWrittenIsRefused() {
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/x.mp4").toUtf8();
    QVERIFY(!Palvo_OpenVideo(0, 48, 25, 10000000, 100, path.constData(), 0));
    QVERIFY(!Palvo_OpenVideo(64, -1, 25, 10000000, 100, path.constData(), 0));
    QVERIFY(!Palvo_OpenVideo(64, 48, 25, 10000000, 100, nullptr, 0));
    QVERIFY(!Palvo_OpenVideo(64, 48, 25, 10000000, 100, "/nonexistent-folder/x.mp4", 0));
    QVERIFY(Palvo_WriteVideo(nullptr, path.constData(), 0) != 0);
    void* video = Palvo_OpenVideo(64, 48, 25, 10000000, 100, path.constData(), 0);
    QVERIFY(video);
    QVERIFY(Palvo_WriteVideo(video, nullptr, 0) != 0);
    Palvo_CloseVideo(video);
    Palvo_CloseVideo(nullptr);
  }
};

QTEST_GUILESS_MAIN(VideoWriterTest)
#include "video_writer_test.moc"
