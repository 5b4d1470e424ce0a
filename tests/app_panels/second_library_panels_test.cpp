// The second library's simulated cameras, one of each capability word the
// host chooses the panels by, opened as a user opens them: the exposure and
// white-balance panels each gets, the picture answering their controls, and
// the balance's region where there is one.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QThread>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/live_camera.h"
#include "../app/window_fixture.h"
#include "camera/palvo/ncamera.h"
#include "panels/exposure_panel.h"
#include "panels/wb_panel.h"
#include "views/aux_rect.h"
#include "views/live_canvas.h"
#include "views/live_view.h"

namespace {
// The mean of each channel of a picture, red first.
struct Means {
  double rgb[3] = {};
};
Means meansOf(const QImage& image) {
  Means m;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* p = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x)
      for (int c = 0; c < 3; ++c) m.rgb[c] += p[3 * x + c];
  }
  const double n = double(image.width()) * image.height();
  for (double& v : m.rgb) v /= n;
  return m;
}
// How bright the picture is: the mean over its three channels.
double brightness(const Means& m) { return (m.rgb[0] + m.rgb[1] + m.rgb[2]) / 3; }
// Grey: green within a level of red and of blue.
bool isGrey(const Means& m) { return qAbs(m.rgb[0] - m.rgb[1]) <= 1 && qAbs(m.rgb[2] - m.rgb[1]) <= 1; }
QString text(const Means& m) { return QString("%1 %2 %3").arg(m.rgb[0]).arg(m.rgb[1]).arg(m.rgb[2]); }

// The first balance control of a white-balance panel: the red gain where
// it balances by gains, else its colour temperature.
QSlider* balanceSlider(OxWBPanel* panel) {
  if (auto* gains = qobject_cast<OxGainWBPanel*>(panel)) return gains->gainRow(0).slider;
  if (auto* twb = qobject_cast<OxTWBPanel*>(panel)) return twb->temperatureSlider();
  if (auto* awb = qobject_cast<OxAWBPanel*>(panel)) return awb->temperatureSlider();
  return nullptr;
}

// What a user does to have the panel balance white: the automatic mode or
// box where the panel has one, else its "White Balance" button.
bool startBalance(OxWBPanel* panel) {
  QAbstractButton* button = nullptr;
  if (auto* roi = qobject_cast<OxROIWBPanel*>(panel)) button = roi->modeButton(OxGainWBPanel::kAuto);
  if (auto* gains = qobject_cast<OxRGBWBPanel*>(panel)) button = gains->whiteBalanceButton();
  if (auto* twb = qobject_cast<OxTWBPanel*>(panel)) button = twb->whiteBalanceButton();
  if (auto* awb = qobject_cast<OxAWBPanel*>(panel)) button = awb->autoBox();
  if (!button || !button->isEnabled()) return false;
  button->click();
  return true;
}
}  // namespace

class SecondLibraryPanelsTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  // The next frame, pulled after every change made so far.
  QImage nextFrame() { return nextLiveFrame(host()->camera()); }
  // The device's own loops run once a frame: frames until one shows what
  // `done` asks, at most 100, and then one more, so that the changes the
  // device reported with it have reached the panels. Its means.
  template <typename Done>
  Means settledMeans(Done done) {
    Means m;
    for (int i = 0; i < 100; ++i) {
      const QImage frame = nextFrame();
      if (frame.isNull()) break;
      m = meansOf(frame);
      if (done(m)) return meansOf(nextFrame());
    }
    return m;
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void init() {
    // The library lists its simulated cameras at the window's start.
    qputenv("PALVO_SIM", "4");
    m_window = freshMainWindow();
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
    qunsetenv("PALVO_SIM");
  }

  void eachCapabilityWordGetsItsPanelsAndMovesThePicture_data() {
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QByteArray>("exposurePanel");
    QTest::addColumn<QByteArray>("balancePanel");
    // How the blue mean goes as the balance control rises: red always
    // rises; a warmer temperature takes blue down, a red gain leaves it.
    QTest::addColumn<int>("blueMoves");
    QTest::newRow("0x800 region") << "Palvo Simulated Camera 1" << QByteArray("OxNExpPanel")
                                  << QByteArray("OxROIWBPanel") << 0;
    QTest::newRow("0x40 gains") << "Palvo Simulated Camera 2" << QByteArray("OxNExpPanel") << QByteArray("OxRGBWBPanel")
                                << 0;
    QTest::newRow("0x20 low light") << "Palvo Simulated Camera 3" << QByteArray("OxLLExpPanel")
                                    << QByteArray("OxAWBPanel") << -1;
    QTest::newRow("temperature") << "Palvo Simulated Camera 4" << QByteArray("OxNExpPanel") << QByteArray("OxTWBPanel")
                                 << -1;
  }
  void eachCapabilityWordGetsItsPanelsAndMovesThePicture() {
    QFETCH(QString, camera);
    QFETCH(QByteArray, exposurePanel);
    QFETCH(QByteArray, balancePanel);
    QFETCH(int, blueMoves);
    QVERIFY(openListedCamera(host(), camera, kCameraSecondLib));
    auto* cam = qobject_cast<OxNCamera*>(host()->camera());
    QVERIFY(cam);
    QVERIFY(cam->isColor());

    // The panels the host lays out for this word: one exposure panel and
    // one white-balance panel, of the kinds the word chooses.
    OxExpPanel* exposure = host()->expPanel();
    OxWBPanel* balance = host()->wbPanel();
    QCOMPARE(QByteArray(exposure->metaObject()->className()), exposurePanel);
    QCOMPARE(QByteArray(balance->metaObject()->className()), balancePanel);
    QVERIFY(!exposure->expTimeInMs);
    const QList<OxPanel*> laid = host()->layoutPanels();
    for (OxPanel* panel : host()->allPanels()) {
      if (qobject_cast<OxExpPanel*>(panel)) QCOMPARE(laid.contains(panel), panel == exposure);
      if (qobject_cast<OxWBPanel*>(panel)) QCOMPARE(laid.contains(panel), panel == balance);
    }
    if (exposure->lowLightBox()) QVERIFY(exposure->lowLightBox()->isEnabled());

    // Opened, the camera shows its bars as drawn: half at 235 and half at
    // 16 in each channel. Then the gain the exposure panel sets lights the
    // whole picture more.
    const Means before = meansOf(nextFrame());
    for (int c = 0; c < 3; ++c) QCOMPARE(before.rgb[c], (235.0 + 16.0) / 2);
    QSlider* gain = exposure->gainSlider();
    QVERIFY(gain->isEnabled());
    gain->setValue(gain->value() * 2);
    QCOMPARE(int(cam->currentParams()[kParamExpoGain].value), gain->value());
    const Means brighter = meansOf(nextFrame());
    for (int c = 0; c < 3; ++c) QVERIFY2(brighter.rgb[c] > before.rgb[c] + 10, qPrintable(QString::number(c)));

    // The panel's balance control tints it.
    QSlider* control = balanceSlider(balance);
    QVERIFY(control);
    QVERIFY(control->isEnabled());
    control->setValue(control->maximum());
    const Means tinted = meansOf(nextFrame());
    QVERIFY(tinted.rgb[0] > brighter.rgb[0] + 1);
    if (blueMoves < 0) {
      QVERIFY(tinted.rgb[2] < brighter.rgb[2] - 1);
    } else {
      QCOMPARE(tinted.rgb[2], brighter.rgb[2]);
    }

    // Balancing on a region shows the region the device holds, inside the
    // picture, while the panel is open.
    if (auto* roi = qobject_cast<OxROIWBPanel*>(balance)) {
      if (roi->isGroupBoxHidden()) roi->hideGroupBox();
      roi->modeButton(OxGainWBPanel::kRegion)->click();
      auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
      QVERIFY(live);
      OxAuxRect* region = live->canvas()->auxRect(kAuxRectWhiteBalance);
      QVERIFY(!region->isHidden());
      QVERIFY2(!region->rect().isEmpty() && QRect(QPoint(0, 0), cam->resolutions().value(0)).contains(region->rect()),
               qPrintable(QString("%1 %2 %3 %4")
                              .arg(region->rect().x())
                              .arg(region->rect().y())
                              .arg(region->rect().width())
                              .arg(region->rect().height())));
    }
  }

  // A host that falls behind the device gets the picture as it is now, not
  // a queue of the frames it missed: held for a second (fifty frames), it
  // is handed the frame it was told of, told again each half second, and
  // at most one more when it looks again.
  void aHostThatFallsBehindGetsNoBacklog() {
    QVERIFY(openListedCamera(host(), "Palvo Simulated Camera 1", kCameraSecondLib));
    QVERIFY(!nextFrame().isNull());
    int frames = 0;
    const auto counter = connect(host()->camera(), &OxCamera::frameReady, [&frames] { ++frames; });
    QThread::msleep(1000);
    QCoreApplication::processEvents();
    disconnect(counter);
    QVERIFY2(frames >= 1 && frames <= 4, qPrintable(QString::number(frames)));
  }

  // The automatic controls each kind lists act on the picture: its balance
  // greys a red cast (once on the button, or for as long as it is
  // automatic) and the balance control comes back to neutral; balancing on
  // a region measures the rectangle; low-light compensation lengthens a dim
  // exposure; automatic exposure brings the bars' mean to the target.
  void automaticControlsActOnThePicture_data() {
    QTest::addColumn<QString>("camera");
    QTest::newRow("0x800 region") << "Palvo Simulated Camera 1";
    QTest::newRow("0x40 gains") << "Palvo Simulated Camera 2";
    QTest::newRow("0x20 low light") << "Palvo Simulated Camera 3";
    QTest::newRow("temperature") << "Palvo Simulated Camera 4";
  }
  void automaticControlsActOnThePicture() {
    QFETCH(QString, camera);
    QVERIFY(openListedCamera(host(), camera, kCameraSecondLib));
    auto* cam = qobject_cast<OxNCamera*>(host()->camera());
    QVERIFY(cam);
    OxExpPanel* exposure = host()->expPanel();
    OxWBPanel* balance = host()->wbPanel();
    const double drawn = (235.0 + 16.0) / 2;

    // A red cast from the balance control, then the balance greys it back
    // to the bars as drawn.
    QSlider* control = balanceSlider(balance);
    QVERIFY(control);
    const int neutral = control->value();
    control->setValue(control->maximum());
    const Means cast = meansOf(nextFrame());
    QVERIFY2(cast.rgb[0] > cast.rgb[1] + 10, qPrintable(text(cast)));
    QVERIFY(startBalance(balance));
    const Means balanced = settledMeans([](const Means& m) { return isGrey(m); });
    for (int c = 0; c < 3; ++c) QVERIFY2(qAbs(balanced.rgb[c] - drawn) <= 1, qPrintable(text(balanced)));
    QCOMPARE(control->value(), neutral);
    // A button balances once: the control tints the picture again after it.
    if (qobject_cast<OxRGBWBPanel*>(balance) || qobject_cast<OxTWBPanel*>(balance)) {
      control->setValue(control->maximum());
      for (int i = 0; i < 5; ++i) {
        const Means again = meansOf(nextFrame());
        QVERIFY2(again.rgb[0] > again.rgb[1] + 10, qPrintable(text(again)));
      }
      control->setValue(neutral);
    }

    // On a region the balance measures the rectangle: moved onto the
    // white, yellow and cyan bars, it finds green too strong and takes it
    // down against red and blue over the whole picture.
    if (auto* roi = qobject_cast<OxROIWBPanel*>(balance)) {
      if (roi->isGroupBoxHidden()) roi->hideGroupBox();
      roi->modeButton(OxGainWBPanel::kRegion)->click();
      QVERIFY(isGrey(settledMeans([](const Means& m) { return isGrey(m); })));
      auto* live = qobject_cast<OxVideoView*>(m_window->videoView());
      QVERIFY(live);
      OxAuxRect* region = live->canvas()->auxRect(kAuxRectWhiteBalance);
      const QPoint centre = region->rect().center();
      QVERIFY(region->contains(centre));
      region->setPressPoint(centre);
      region->dragTo(centre - QPoint(140, 0));
      region->finishDrag();
      QCOMPARE(region->rect().left(), 20);
      const Means measured =
          settledMeans([](const Means& m) { return m.rgb[1] < m.rgb[0] - 10 && m.rgb[1] < m.rgb[2] - 10; });
      QVERIFY2(measured.rgb[1] < measured.rgb[0] - 10 && measured.rgb[1] < measured.rgb[2] - 10,
               qPrintable(text(measured)));
    }

    // Low-light compensation where the exposure panel has it: half the
    // default exposure is darker than the automatic-exposure target; the
    // device lengthens it to meet the target, and without the compensation
    // the exposure set shows again.
    const double target = double(cam->currentParams()[kParamAutoExpoTarget].value);
    if (QCheckBox* lowLight = exposure->lowLightBox()) {
      QSlider* time = exposure->timeSlider();
      time->setSliderDown(true);
      time->setValue(cam->expTimeToSlider(int(cam->defaultParams()[kParamExpoTime].value / 2)));
      time->setSliderDown(false);
      const double dim = brightness(meansOf(nextFrame()));
      QVERIFY2(dim < target - 10, qPrintable(QString::number(dim)));
      QVERIFY(lowLight->isEnabled());
      lowLight->click();
      const double lengthened = brightness(meansOf(nextFrame()));
      QVERIFY2(qAbs(lengthened - target) <= 1, qPrintable(QString::number(lengthened)));
      lowLight->click();
      QCOMPARE(brightness(meansOf(nextFrame())), dim);
    }

    // Automatic exposure: from a picture well off the target, the
    // exposure the device picks brings the bars' mean to it, and the camera
    // hears of the exposure it picked; a new target is met in turn.
    QSlider* gain = exposure->gainSlider();
    gain->setValue(gain->maximum());
    QVERIFY(qAbs(brightness(meansOf(nextFrame())) - target) > 10);
    const int64_t set = cam->currentParams()[kParamExpoTime].value;
    exposure->autoBox()->click();
    QVERIFY(exposure->isAutoExposure());
    const auto near = [](double wanted) {
      return [wanted](const Means& m) { return qAbs(brightness(m) - wanted) <= 1; };
    };
    const Means exposed = settledMeans(near(target));
    QVERIFY2(near(target)(exposed), qPrintable(text(exposed)));
    QVERIFY(cam->currentParams()[kParamExpoTime].value != set);
    if (QSlider* targetSlider = exposure->targetSlider()) {
      targetSlider->setValue(60);
      const Means darker = settledMeans(near(60));
      QVERIFY2(near(60)(darker), qPrintable(text(darker)));
    }
  }
};

QTEST_MAIN(SecondLibraryPanelsTest)
#include "second_library_panels_test.moc"
