// The values the camera panels show and take, without a window: exposure
// times as text, the flicker rounding, typed times, the histogram's
// normalisation, block order and level merge, and the dark-field
// accumulator.
#include <QTest>
#include <cstdlib>

#include <vector>

#include "imagepro/dark_field.h"
#include "imagepro/exposure_values.h"
#include "imagepro/histogram_levels.h"

namespace {
// Dark fields on 5 x 4 frames (rows padded to 16 bytes); the accumulator's
// camera pointer carries the progress record back.
struct Progress {
  // The two numbers of each report that came without a dark frame, in call order.
  std::vector<std::pair<uint32_t, uint32_t>> steps;
  int darkFrames = 0;
};

// A non-null dark pointer marks the report that delivers the result; other calls are progress
// steps. The cast back works because the context was a Progress from the start, so it must never
// be used as a real camera.
void note(OxCamera* camera, uint32_t a, uint32_t b, const uint8_t* dark) {
  auto* p = reinterpret_cast<Progress*>(camera);
  if (dark)
    ++p->darkFrames;
  else
    p->steps.emplace_back(a, b);
}

// 5 pixels take 15 bytes, so each of the 4 rows has one padding byte, filled with the same value.
std::vector<uint8_t> frame(uint8_t value) { return std::vector<uint8_t>(16 * 4, value); }
}  // namespace

// Checks the panel helpers as plain functions with literal inputs and results, then drives the
// dark-field accumulator through whole runs: start, accumulate until the dark frame is ready, then
// correct. Each test builds its own accumulator, so the tests do not depend on their order.
class PanelValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void exposureTimeTexts_data() {
    QTest::addColumn<qulonglong>("microseconds");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("limit");
    QTest::newRow("zero") << 0ull << "0.00ms"
                          << "00ms";
    QTest::newRow("100 us") << 100ull << "0.10ms"
                            << "0.10ms";
    QTest::newRow("5 ms") << 5000ull << "5.00ms"
                          << "05ms";
    QTest::newRow("10 ms") << 10000ull << "10.00ms"
                           << "10ms";
    // Below a minute the panel text keeps seconds inside the milliseconds, while the limit text
    // splits them off. The limit text shows decimals only when microseconds are left over,
    // otherwise at least two whole digits.
    QTest::newRow("1.5 s") << 1500000ull << "1500.00ms"
                           << "01s500ms";
    QTest::newRow("1 s 0.5 ms") << 1000500ull << "1000.50ms"
                                << "01s0.50ms";
    QTest::newRow("microseconds drop past a minute") << 61000500ull << "01m01s0.00ms"
                                                     << "01m01s00ms";
    QTest::newRow("90 s") << 90000000ull << "01m30s0.00ms"
                          << "01m30s00ms";
    QTest::newRow("an hour") << 3600000000ull << "01h00m00s0.00ms"
                             << "01h00m00s00ms";
    QTest::newRow("hours") << 3725250000ull << "01h02m05s250.00ms"
                           << "01h02m05s250ms";
  }
  void exposureTimeTexts() {
    QFETCH(qulonglong, microseconds);
    QFETCH(QString, panel);
    QFETCH(QString, limit);
    QCOMPARE(exposureTimeText(microseconds), panel);
    QCOMPARE(limitTimeText(microseconds), limit);
  }

  void splitKeepsHoursPastADay() {
    // 61001001 us is 1 min, 1 s, 1 ms and 1 us, so each part must come out as 1 on top of the 30
    // hours, which do not fold into days.
    const TimeParts p = splitMicroseconds(30ull * 3600000000ull + 61001001ull);
    QCOMPARE(p.hours, 30u);
    QCOMPARE(p.minutes, 1u);
    QCOMPARE(p.seconds, 1u);
    QCOMPARE(p.milliseconds, 1u);
    QCOMPARE(p.microseconds, 1u);
    QCOMPARE(compactTimeText(61001001ull, "us"), QString("1m1s1ms1us"));
    // Parts that are zero are left out, which is why a time of 0 gives an empty text.
    QCOMPARE(compactTimeText(1500000ull, "us"), QString("1s500ms"));
    QCOMPARE(compactTimeText(0, "us"), QString());
  }

  void flickerRounding_data() {
    QTest::addColumn<qlonglong>("time");
    QTest::addColumn<int>("step");
    QTest::addColumn<qlonglong>("minimum");
    QTest::addColumn<qlonglong>("top");
    QTest::addColumn<uint>("rounded");
    QTest::newRow("50 Hz down") << 12345ll << 10000 << 105ll << 15000000ll << 10000u;
    QTest::newRow("50 Hz half up") << 15000ll << 10000 << 105ll << 15000000ll << 20000u;
    QTest::newRow("60 Hz") << 20000ll << 8333 << 105ll << 15000000ll << 16666u;
    QTest::newRow("step 1 keeps") << 12345ll << 1 << 105ll << 15000000ll << 12345u;
    // 3000 / 10000 rounds to 0 steps, which is under the minimum, so one step is added.
    QTest::newRow("below the minimum one step up") << 3000ll << 10000 << 105ll << 15000000ll << 10000u;
    // 500.6 steps round to 501, or 5010000, which is over the top; one step less gives 5000000.
    QTest::newRow("past the top one step down") << 5006000ll << 10000 << 105ll << 5000000ll << 5000000u;
    QTest::newRow("a zero step counts as 1") << 12345ll << 0 << 105ll << 15000000ll << 12345u;
    QTest::newRow("a negative step counts as 1") << 777ll << -10 << 0ll << 15000000ll << 777u;
  }
  void flickerRounding() {
    QFETCH(qlonglong, time);
    QFETCH(int, step);
    QFETCH(qlonglong, minimum);
    QFETCH(qlonglong, top);
    QFETCH(uint, rounded);
    QCOMPARE(roundExposureTime(time, step, minimum, top), rounded);
  }

  void mainsStepsInMicroseconds() {
    QCOMPARE(exposureStepMicroseconds(10.0f), 10000);
    QCOMPARE(exposureStepMicroseconds(8.333333f), 8333);
    QCOMPARE(exposureStepMicroseconds(0.001f), 1);
    // A zero period still yields a step of 1, so the result can serve as a divisor.
    QCOMPARE(exposureStepMicroseconds(0.0f), 1);
  }

  // Powers of two of a second, truncated toward zero, and back.
  void exposureAsPowerOfTwo() {
    const struct {
      int microseconds, power;
    } rows[] = {{1000000, 0}, {500000, -1}, {300000, -1}, {4000000, 2}, {0, -19}, {-5, -19}};
    // log2(0.3) is about -1.74 and becomes -1, where rounding down would give -2. Zero and
    // negative times give -19, the same as one microsecond, whose logarithm is about -19.9.
    for (const auto& r : rows) QCOMPARE(exposureToLog2(r.microseconds), r.power);
    QCOMPARE(log2ToExposure(-1), 500000);
    QCOMPARE(log2ToExposure(2), 4000000);
    // Powers are capped at 11: 2^11 seconds are 2048000000 us, which fits a signed 32-bit int,
    // while 2^12 would not.
    QCOMPARE(log2ToExposure(40), log2ToExposure(11));
  }

  void typedTimes() {
    // 4200 seconds in microseconds exceed a signed 32-bit int, so the sum needs a wider type.
    QCOMPARE(partsToMicroseconds(1, 10, 0, 0.0), 4200000000ull);
    QCOMPARE(partsToMicroseconds(0, 0, 0, 1.5), 1500ull);
    QCOMPARE(partsToMicroseconds(0, 0, 2, 0.29), 2000290ull);
  }

  // The colour channels share one scale, grey has its own; zeros stay zero.
  void normalisation() {
    HistogramBlock bins{};
    bins[10] = 4.0f;                 // red peak
    bins[kHistBins + 20] = 2.0f;     // green
    bins[3 * kHistBins + 5] = 0.5f;  // grey
    // Red's peak of 4 divides all the colour channels, so green becomes 2 / 4 = 0.5; grey is
    // divided by its own 0.5 and reaches 1.
    normaliseHistogram(bins);
    QCOMPARE(bins[10], 1.0f);
    QCOMPARE(bins[kHistBins + 20], 0.5f);
    QCOMPARE(bins[3 * kHistBins + 5], 1.0f);
    HistogramBlock zeros{};
    // With no peak there is nothing to divide by; a 0 / 0 would leave NaN and fail the comparison
    // below.
    normaliseHistogram(zeros);
    for (float v : zeros) QCOMPARE(v, 0.0f);
  }

  // The library hands grey, red, green, blue; the block keeps red first.
  void blockOrder() {
    float grey[kHistBins] = {}, red[kHistBins] = {}, green[kHistBins] = {}, blue[kHistBins] = {};
    grey[0] = 4;
    red[0] = 1;
    green[0] = 2;
    blue[0] = 3;
    const HistogramBlock block = histogramBlock(grey, red, green, blue);
    QCOMPARE(block[0], 1.0f);
    QCOMPARE(block[kHistBins], 2.0f);
    QCOMPARE(block[2 * kHistBins], 3.0f);
    QCOMPARE(block[3 * kHistBins], 4.0f);
  }

  void rgbLevelsMerge() {
    LevelPairs levels;
    const uint16_t lows[] = {10, 20, 5, 7}, highs[] = {200, 250, 180, 230};
    for (int i = 0; i < 4; ++i) {
      levels.low[i] = lows[i];
      levels.high[i] = highs[i];
    }
    // The three colour pairs all take the lowest low, 5, and the highest high, 250; the fourth
    // pair stays as it was.
    mergeColourLevels(levels);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(levels.low[i], uint16_t(5));
      QCOMPARE(levels.high[i], uint16_t(250));
    }
    QCOMPARE(levels.low[3], uint16_t(7));
    QCOMPARE(levels.high[3], uint16_t(230));
    // The mapping is not a plain shift: 3 and 4 go down by one, but 1 stays 1.
    QCOMPARE(levelPairOf(3), 2);
    QCOMPARE(levelPairOf(4), 3);
    QCOMPARE(levelPairOf(1), 1);
  }

  void darkFieldAveragesReportsAndCorrects() {
    Progress progress;
    OxDfc dfc;
    auto* context = reinterpret_cast<OxCamera*>(&progress);
    QVERIFY(dfc.start(5, 4, 10, &note, context));
    for (int i = 0; i < 10; ++i) {
      // Five frames of 8 and five of 12 sum to 100, so the mean over 10 frames is 10.
      std::vector<uint8_t> f = frame(uint8_t(i % 2 ? 12 : 8));
      // False means the frame was taken for the dark field; once the run is over, accumulate
      // returns true, as checked further down.
      QVERIFY(!dfc.accumulate(f.data()));
    }
    // Only the first nine frames report a step; the tenth delivers the dark frame instead.
    QCOMPARE(progress.steps.size(), size_t(9));
    QCOMPARE(progress.steps.front(), std::make_pair(1u, 10u));
    QCOMPARE(progress.steps.back(), std::make_pair(9u, 10u));
    QCOMPARE(progress.darkFrames, 1);
    QVERIFY(dfc.hasDarkFrame());
    QCOMPARE(dfc.darkFrame()[0], uint8_t(10));

    std::vector<uint8_t> live = frame(30);
    live[3] = 4;  // below the dark frame: 0, not a wrapped value
    QVERIFY(dfc.accumulate(live.data()));
    dfc.correct(live.data());
    QCOMPARE(live[0], uint8_t(30));  // not enabled yet
    dfc.enabled = true;
    dfc.correct(live.data());
    QCOMPARE(live[0], uint8_t(20));
    QCOMPARE(live[3], uint8_t(0));
    QCOMPARE(live[15], uint8_t(30));  // row padding is left alone
  }

  void darkFieldStartedAgainEndsEarly() {
    Progress progress;
    OxDfc dfc;
    auto* context = reinterpret_cast<OxCamera*>(&progress);
    QVERIFY(dfc.start(5, 4, 10, &note, context));
    for (uint8_t v : {2, 4, 6, 8}) {
      std::vector<uint8_t> f = frame(v);
      dfc.accumulate(f.data());
    }
    // Starting during a run begins no new one: it returns false and closes the run with the frames
    // so far, (2 + 4 + 6 + 8) / 4 = 5.
    QVERIFY(!dfc.start(5, 4, 10, &note, context));
    QCOMPARE(dfc.darkFrame()[0], uint8_t(5));
    QVERIFY(!dfc.isAccumulating());
    QVERIFY(!dfc.start(0, 4, 10, &note, context));
    // More frames than the 16-bit sums can average are cut to what they can.
    QVERIFY(dfc.start(5, 4, 1000, &note, context));
    // A 16-bit sum holds at most 257 frames of 255, as 257 * 255 = 65535, so full white is the
    // case that would expose a wrapped sum.
    for (int i = 0; i < OxDfc::kMaxFrames; ++i) {
      std::vector<uint8_t> f = frame(255);
      dfc.accumulate(f.data());
    }
    QVERIFY(!dfc.isAccumulating());
    QCOMPARE(dfc.darkFrame()[0], uint8_t(255));
  }

  // Hot pixels lie inside the border and well above a dark mean; a frame
  // too bright on the whole marks none. A hot pixel takes its neighbours'
  // mean.
  void darkFieldHotPixels() {
    OxDfc dfc;
    QVERIFY(dfc.start(5, 4, 1, nullptr, nullptr));
    dfc.accumulate(frame(0).data());
    // Dark frames are packed, 5 * 4 * 3 bytes without row padding, unlike the 16-byte rows of live
    // frames; hence the different index arithmetic below.
    auto* dark = static_cast<uint8_t*>(std::calloc(5 * 4 * 3, 1));
    for (int c = 0; c < 3; ++c) {
      dark[(1 * 5 + 2) * 3 + c] = 200;  // inner: hot
      dark[(0 * 5 + 1) * 3 + c] = 200;  // first row: never
    }
    dfc.setDarkFrame(dark);
    // Hot pixels are stored as x, y pairs. The mean here is 2 * 200 / 20 = 20, and only the pixel
    // at (2, 1) is both far above it and off the border.
    QCOMPARE(dfc.hotPixels(), (std::vector<int32_t>{2, 1}));
    std::vector<uint8_t> live = frame(100);
    for (int c = 0; c < 3; ++c) live[1 * 16 + 2 * 3 + c] = 250;
    dfc.enabled = true;
    dfc.correct(live.data());
    // Subtraction alone would leave 250 - 200 = 50. The diagonal neighbour at (1, 0) is corrected
    // to 0 and must not enter the mean.
    QCOMPARE(live[1 * 16 + 2 * 3], uint8_t(100));  // the mean of its four neighbours

    // Inner pixels far above the mean, but the mean itself above 64.
    auto* bright = static_cast<uint8_t*>(std::calloc(5 * 4 * 3, 1));
    // One pixel of 120 and five of 250 over 20 pixels average 68.5, just above the limit.
    for (int y = 1; y < 3; ++y)
      for (int x = 1; x < 4; ++x) std::fill_n(bright + (y * 5 + x) * 3, 3, uint8_t(x == 1 && y == 1 ? 120 : 250));
    dfc.setDarkFrame(bright);
    QVERIFY(dfc.hotPixels().empty());
  }
};

QTEST_APPLESS_MAIN(PanelValuesTest)
#include "panel_values_test.moc"
