// The camera layer's pure parts: stored settings with their clamps, the
// region mapping with flips and the exposure slider.
#include <QTest>
#include <cmath>

#include "camera/camera.h"
#include "camera/recent_rate.h"
#include "camera/ucamera/ucamera.h"
#include "camera/video_clock.h"
#include "common/settings_store.h"

class CameraUnitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { openSettingsStore()->clear(); }

  void storedSettingsAreClampedIntoTheirEntries_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    // Entries: preview {1, 0..3}, exposure {5000, 100..10000}, gamma {100, 20..180}.
    QTest::newRow("inside") << int(kParamExpoTime) << 7000 << 7000;
    QTest::newRow("above") << int(kParamExpoTime) << 99999 << 10000;
    QTest::newRow("below") << int(kParamGamma) << 3 << 20;
    QTest::newRow("valid resolution") << int(kParamPreviewRes) << 2 << 2;
    QTest::newRow("resolution equal to the count") << int(kParamPreviewRes) << 3 << 1;
    QTest::newRow("resolution beyond the count") << int(kParamPreviewRes) << 9 << 1;
    // Debayer {0, 0..0}: no range to clamp to, the stored choice stays.
    QTest::newRow("entry without a range") << int(kParamDebayer) << 2 << 2;
  }
  void storedSettingsAreClampedIntoTheirEntries() {
    QFETCH(int, index);
    QFETCH(int, stored);
    QFETCH(int, expected);
    ParamsCfg cfg{};
    cfg[kParamPreviewRes] = {1, 0, 3, 1};
    cfg[kParamExpoTime] = {5000, 100, 10000, 1};
    cfg[kParamGamma] = {100, 20, 180, 1};
    cfg[kParamDebayer] = {0, 0, 0, 1};
    writeCameraSetting("Cam \u00e9/1", paramSettingsKey(index), stored);
    OxCamera::readStoredParams("Cam \u00e9/1", cfg);
    QCOMPARE(int(cfg[index].value), expected);
    openSettingsStore()->clear();
  }

  void regionsRoundTripThroughTheLibrary_data() {
    QTest::addColumn<bool>("hflip");
    QTest::addColumn<bool>("vflip");
    QTest::addColumn<QRect>("expectedLibrary");  // left, top, right+1, bottom+1 as a rect of corners
    // A 320x240 region at the top-left corner of a 720x540 frame.
    QTest::newRow("no flip") << false << false << QRect(QPoint(0, 0), QPoint(320, 240));
    QTest::newRow("horizontal") << true << false << QRect(QPoint(400, 0), QPoint(720, 240));
    QTest::newRow("vertical") << false << true << QRect(QPoint(0, 300), QPoint(320, 540));
    QTest::newRow("both") << true << true << QRect(QPoint(400, 300), QPoint(720, 540));
  }
  void regionsRoundTripThroughTheLibrary() {
    QFETCH(bool, hflip);
    QFETCH(bool, vflip);
    QFETCH(QRect, expectedLibrary);
    const QRect region(0, 0, 320, 240);
    const CamRect c = regionToLibrary(region, 720, 540, hflip, vflip);
    QCOMPARE(QRect(QPoint(c.left, c.top), QPoint(c.right, c.bottom)), expectedLibrary);
    QCOMPARE(regionFromLibrary(c, 720, 540, hflip, vflip), region);
  }

  void exposureSliderEndsAreExactAndInsideIsClamped() {
    OxCamera camera;
    int smin = 0, smax = 0;
    camera.setExpTimeRange(100, 2000000, &smin, &smax);
    QCOMPARE(smax, 2000);
    QCOMPARE(camera.sliderToExpTime(smin), 100);
    QCOMPARE(camera.sliderToExpTime(smax), 2000000);
    for (int s = smin; s <= smax; s += 97) {
      const int t = camera.sliderToExpTime(s);
      QVERIFY(t >= 100 && t <= 2000000);
    }
    QCOMPARE(camera.expTimeToSlider(5), smin);
    QCOMPARE(camera.expTimeToSlider(99999999), smax);
  }

  // A recording plays as long as it took: the file's rate is the pace the
  // frames came at lately (not since the camera opened), rounded up to a
  // whole rate, and each frame goes in as often as the file's clock moved
  // on, so slow and fractional paces keep their time too. Frame times in
  // microseconds; recording starts at the third of the frames.
  void recordingPlaysAsLongAsItTook_data() {
    QTest::addColumn<int>("startupMs");
    QTest::addColumn<int>("frameUs");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("fileRate");
    QTest::newRow("49.5 fps after a slow start") << 2000 << 20202 << 1500 << 50;
    QTest::newRow("49.5 fps at once") << 0 << 20202 << 1500 << 50;
    QTest::newRow("30 fps after a slower second") << 1000 << 33333 << 900 << 30;
    QTest::newRow("7.5 fps") << 300 << 133333 << 240 << 8;
    QTest::newRow("0.77 fps") << 0 << 1300000 << 90 << 1;
  }
  void recordingPlaysAsLongAsItTook() {
    QFETCH(int, startupMs);
    QFETCH(int, frameUs);
    QFETCH(int, frames);
    QFETCH(int, fileRate);
    OxRecentRate meter;
    auto at = [&](int i) { return qint64(startupMs) + qint64(i) * frameUs / 1000; };
    const int from = frames / 3;
    QCOMPARE(meter.fileRate(25.0), 25);  // nothing to tell yet
    for (int i = 0; i < from; ++i) meter.frameArrived(at(i));
    // What the average since the open would have given, start-up included.
    const double sinceOpen = double(from) * 1000.0 / double(at(from - 1) + frameUs / 1000);
    QCOMPARE(meter.fileRate(sinceOpen), fileRate);
    OxVideoClock clock;
    clock.start(fileRate, at(from));
    for (int i = from; i < frames; ++i) {
      meter.frameArrived(at(i));
      // The file is never slower than the frames: none is left out.
      QVERIFY2(clock.copiesAt(at(i)) >= 1, qPrintable(QString("frame %1").arg(i)));
    }
    // The file's clock stands where the recording's stood at its last
    // frame, to within one file frame.
    const double tookS = double(at(frames - 1) - at(from)) / 1000.0;
    const double playsS = double(clock.written()) / fileRate;
    QVERIFY2(playsS > tookS && playsS <= tookS + 1.0 / fileRate,
             qPrintable(QString("took %1 s, plays %2 s").arg(tookS).arg(playsS)));
  }

  // Frames that queued while the application was busy and then arrive in
  // a burst tell no pace: the file keeps the rate it would have had, not
  // the burst's thousands a second. A fast camera's pace still counts.
  void burstAfterAStallTellsNoPace() {
    OxRecentRate meter;
    for (int i = 0; i < 100; ++i) meter.frameArrived(qint64(i) * 20);
    // 2.5 s without a frame, then 49 that came meanwhile within 11 ms.
    for (int i = 0; i < 49; ++i) meter.frameArrived(1980 + 2500 + qint64(i) * 11 / 48);
    QCOMPARE(meter.fileRate(40.0), 40);
    OxRecentRate fast;
    for (int i = 0; i < 800; ++i) fast.frameArrived(qint64(i) * 2);
    QCOMPARE(fast.fileRate(40.0), 500);
  }

  // Frames that come unevenly, or stall, are written by the time they
  // stood: a late frame fills the gap, early ones each still take a file
  // frame (the file runs ahead until the frames fall behind again).
  void videoClockFollowsTheFrameTimes() {
    OxVideoClock clock;
    clock.start(10, 5000);
    const QList<QPair<qint64, int>> frames = {{5000, 1}, {5040, 1}, {5100, 1}, {5450, 2},
                                              {5460, 1}, {5550, 1}, {5600, 1}, {4000, 1}};
    for (const auto& f : frames) QCOMPARE(clock.copiesAt(f.first), f.second);
    QCOMPARE(clock.written(), qint64(9));
  }

  void frameRateLimitFollowsThePixelCount_data() {
    QTest::addColumn<qint64>("pixels");
    QTest::addColumn<int>("limit");
    QTest::newRow("15.2 MP") << qint64(15200000) << 15;
    QTest::newRow("12 MP") << qint64(12000000) << 25;
    QTest::newRow("just below 12 MP") << qint64(11999999) << 35;
    QTest::newRow("4920320") << qint64(4920320) << 35;
    QTest::newRow("below") << qint64(4920319) << 50;
  }
  void frameRateLimitFollowsThePixelCount() {
    QFETCH(qint64, pixels);
    QFETCH(int, limit);
    QCOMPARE(OxUCamera::frameRateLimit(pixels), limit);
  }
};

QTEST_MAIN(CameraUnitTest)
#include "unit_test.moc"
