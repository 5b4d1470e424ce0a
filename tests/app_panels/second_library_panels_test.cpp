// The second library's simulated cameras, one of each capability word the
// host chooses the panels by, opened as a user opens them: the exposure and
// white-balance panels each gets, the picture answering their controls, and
// the balance's region where there is one.
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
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

// The first balance control of a white-balance panel: the red gain where
// it balances by gains, else its colour temperature.
QSlider* balanceSlider(OxWBPanel* panel) {
  if (auto* gains = qobject_cast<OxGainWBPanel*>(panel)) return gains->gainRow(0).slider;
  if (auto* twb = qobject_cast<OxTWBPanel*>(panel)) return twb->temperatureSlider();
  if (auto* awb = qobject_cast<OxAWBPanel*>(panel)) return awb->temperatureSlider();
  return nullptr;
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
};

QTEST_MAIN(SecondLibraryPanelsTest)
#include "second_library_panels_test.moc"
