// The exposure, white-balance, colour and histogram panels in the dock of a
// main window, on a simulated colour UCMOS01200KPA looking at the lit chart:
// each panel's controls reach the library (read back through it), and what
// the camera reports comes back to the panels.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "camera/ucamera/ucamera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "imagepro/dark_field.h"
#include "nerilux.h"
#include "panels/capture_panel.h"
#include "panels/color_panel.h"
#include "panels/cooling_panels.h"
#include "panels/correction_panels.h"
#include "panels/exposure_panel.h"
#include "panels/frame_panel.h"
#include "panels/hist_panel.h"
#include "panels/mode_panels.h"
#include "panels/wb_panel.h"
#include "shell/main_window.h"

namespace {
const char kCamera[] = "UCMOS01200KPA";

// Mean of the green samples of a top-down RGB frame.
double meanGreen(const uchar* rgb, int width, int height) {
  const int stride = (width * 3 + 3) & ~3;
  double sum = 0;
  for (int y = 0; y < height; y += 4)
    for (int x = 0; x < width; x += 4) sum += rgb[y * stride + x * 3 + 1];
  return sum / (((height + 3) / 4) * ((width + 3) / 4));
}
}  // namespace

class CameraPanelsTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  CamHandle handle() { return static_cast<OxUCamera*>(host()->camera())->handle(); }
  void openCamera() {
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    for (int i = 0; i < list.size(); ++i)
      if (list[i].name == kCamera) host()->camListPanel()->onCamClicked(i);
  }
  static void expand(OxPanel* panel) {
    if (panel->isGroupBoxHidden()) panel->hideGroupBox();
  }
  unsigned libraryExposure() {
    unsigned t = 0;
    sdkCall<kSlotGetExpoTime>(handle(), &t);
    return t;
  }
  // Mean brightness of the live frames, once frames queued before the call
  // have passed: the first frame that meets `until`, or the last one seen
  // within the time; -1 when none came.
  double liveBrightness(const std::function<bool(double)>& until = nullptr, int timeoutMs = 1500) {
    double mean = -1;
    bool met = false;
    auto c = connect(host()->camera(), &OxCamera::frameReady, this, [&](const uchar* rgb, int w, int h) {
      if (met) return;
      mean = meanGreen(rgb, w, h);
      met = until && until(mean);
    });
    QElapsedTimer clock;
    clock.start();
    while (!met && clock.elapsed() < timeoutMs) QTest::qWait(20);
    disconnect(c);
    return mean;
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void init() {
    m_window = freshMainWindow();
    openCamera();
    QVERIFY(host()->camera());
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }

  // A colour camera of the library gets the normal exposure panel, the
  // temperature-and-tint balance, colour and histogram panels, collapsed;
  // the model has no cooler, so no cooling panel.
  void panelsFollowTheCamera() {
    const QList<OxPanel*> panels = host()->layoutPanels();
    QVERIFY(panels.contains(host()->expPanel()));
    QVERIFY(!panels.contains(static_cast<OxPanel*>(host()->tecPanel())));
    QVERIFY(!panels.contains(static_cast<OxPanel*>(host()->heatPanel())));
    QVERIFY(qobject_cast<OxNExpPanel*>(host()->expPanel()));
    QVERIFY(qobject_cast<OxTWBPanel*>(host()->wbPanel()));
    QVERIFY(panels.contains(host()->colorPanel()) && panels.contains(host()->histPanel()));
    QVERIFY(host()->expPanel()->isGroupBoxHidden());
    QVERIFY(host()->expPanel()->body()->isEnabled());
    int gamma = 0;
    QCOMPARE(sdkCall<kSlotGetGamma>(handle(), &gamma), 0);
    QCOMPARE(host()->colorPanel()->row(OxColorPanel::kGamma).slider->value(), gamma);
  }

  // Switching automatic exposure off, then the gain and the exposure time.
  void exposureControlsReachTheLibrary() {
    OxExpPanel* panel = host()->expPanel();
    expand(panel);
    panel->setAutoExposure(true);
    panel->autoBox()->click();
    int autoExpo = -1;
    QCOMPARE(sdkCall<kSlotGetAutoExpoEnable>(handle(), &autoExpo), 0);
    QCOMPARE(autoExpo, 0);
    QVERIFY(panel->timeSlider()->isEnabled() && panel->gainSlider()->isEnabled());

    const int gain = panel->gainSlider()->minimum() + 100;
    panel->gainSlider()->setValue(gain);
    unsigned short libraryGain = 0;
    QCOMPARE(sdkCall<kSlotGetExpoAGain>(handle(), &libraryGain), 0);
    QCOMPARE(int(libraryGain), gain);

    const QString before = panel->timeButton()->text();
    const int target = (panel->timeSlider()->minimum() + panel->timeSlider()->maximum()) / 3;
    panel->timeSlider()->setSliderDown(true);
    panel->timeSlider()->setValue(target);
    panel->timeSlider()->setSliderDown(false);
    emit panel->timeSlider()->sliderReleased();
    const int64_t wanted = host()->camera()->currentParams()[kParamExpoTime].value;
    QCOMPARE(wanted, int64_t(host()->camera()->sliderToExpTime(target)));
    QVERIFY(qAbs(int64_t(libraryExposure()) - wanted) <= wanted / 50 + 1);
    QVERIFY(panel->timeButton()->text() != before);
  }

  // Under 50 Hz light the exposure snaps to whole mains periods.
  void mainsFrequencyRoundsTheExposure() {
    host()->expPanel()->setAutoExposure(false);
    host()->camera()->setExposureTime(12345);
    QVERIFY(QMetaObject::invokeMethod(host(), "onExpTimeStepChanged", Q_ARG(float, 10.0f)));
    QCOMPARE(host()->camera()->currentParams()[kParamExpoTime].value, int64_t(10000));
    QVERIFY(qAbs(int(libraryExposure()) - 10000) <= 200);
    QCOMPARE(host()->expPanel()->exposureTime(), host()->camera()->expTimeToSlider(10000));
  }

  // Automatic exposure on the lit chart changes the time; the slider and the
  // time text follow the camera's report.
  void automaticExposureMovesTheSlider() {
    OxExpPanel* panel = host()->expPanel();
    panel->setAutoExposure(false);
    host()->camera()->setExposureTime(int(host()->camera()->currentParams()[kParamExpoTime].minimum) * 20);
    const int position = panel->exposureTime();
    const QString text = panel->timeButton()->text();
    panel->setAutoExposure(true);
    QTRY_VERIFY_WITH_TIMEOUT(panel->timeButton()->text() != text, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(panel->exposureTime() != position, 15000);
    // The slider follows the camera's reports. While automatic exposure
    // runs, the time moves on with every frame, and on a loaded machine a
    // report can always be one frame behind; switched off, the time holds
    // where the last step left it, and the slider must come to that.
    panel->setAutoExposure(false);
    QTRY_VERIFY_WITH_TIMEOUT(
        qAbs(panel->exposureTime() - host()->camera()->expTimeToSlider(int(libraryExposure()))) <= 1, 15000);
  }

  // The simulated scene answers the exposure: four times longer is brighter.
  // Frames already on their way show the old exposure: the dark level is
  // taken once several frames in a row agree, and the bright one waited for.
  void longerExposureBrightensThePicture() {
    host()->expPanel()->setAutoExposure(false);
    host()->camera()->setExposureTime(4000);
    double last = -1;
    int same = 0;
    const double dark = liveBrightness(
        [&](double m) {
          same = m == last ? same + 1 : 0;
          last = m;
          return same >= 8;
        },
        20000);
    QVERIFY(dark > 0);
    host()->camera()->setExposureTime(16000);
    const double bright = liveBrightness([dark](double m) { return m > dark * 2; }, 20000);
    QVERIFY2(bright > dark * 2, qPrintable(QString("%1 -> %2").arg(dark).arg(bright)));
  }

  void whiteBalanceReachesTheLibraryAndComesBack() {
    auto* panel = qobject_cast<OxTWBPanel*>(host()->wbPanel());
    QVERIFY(panel);
    expand(panel);
    panel->temperatureSlider()->setValue(4000);
    int temperature = 0, tint = 0;
    QCOMPARE(sdkCall<kSlotGetTempTint>(handle(), &temperature, &tint), 0);
    QCOMPARE(temperature, 4000);
    panel->tintSlider()->setValue(1500);
    QCOMPARE(sdkCall<kSlotGetTempTint>(handle(), &temperature, &tint), 0);
    QCOMPARE(tint, 1500);

    // One push: the library's answer moves both sliders.
    panel->whiteBalanceButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(panel->temperature() != 4000 || panel->tint() != 1500, 15000);
    QCOMPARE(sdkCall<kSlotGetTempTint>(handle(), &temperature, &tint), 0);
    QTRY_COMPARE_WITH_TIMEOUT(panel->temperature(), temperature, 5000);
    QCOMPARE(panel->tint(), tint);
    QCOMPARE(panel->temperatureText(), QString::number(temperature));
  }

  void colourSlidersReachTheLibrary() {
    OxColorPanel* panel = host()->colorPanel();
    panel->row(OxColorPanel::kGamma).slider->setValue(150);
    panel->row(OxColorPanel::kSaturation).slider->setValue(200);
    int gamma = 0, saturation = 0;
    QCOMPARE(sdkCall<kSlotGetGamma>(handle(), &gamma), 0);
    QCOMPARE(sdkCall<kSlotGetSaturation>(handle(), &saturation), 0);
    QCOMPARE(gamma, 150);
    QCOMPARE(saturation, 200);
    host()->camera()->setHue(30);  // the camera's report moves the slider
    QCOMPARE(panel->row(OxColorPanel::kHue).slider->value(), 30);
  }

  // Expanded, the panel draws the library's live histogram; its buttons and
  // dragged levels set the library's level range.
  void histogramLivesAndSetsLevels() {
    OxHistPanel* panel = host()->histPanel();
    expand(panel);
    QTRY_VERIFY_WITH_TIMEOUT(
        *std::max_element(panel->histWidget()->bins().begin(), panel->histWidget()->bins().end()) > 0, 10000);
    ushort low[4] = {}, high[4] = {};
    const ushort wantLow[4] = {20, 20, 20, 0}, wantHigh[4] = {200, 200, 200, 255};
    emit panel->histWidget()->levelChanged(const_cast<ushort*>(wantLow), const_cast<ushort*>(wantHigh));
    QCOMPARE(sdkCall<kSlotGetLevelRange>(handle(), low, high), 0);
    QCOMPARE(low[0], ushort(20));
    QCOMPARE(high[2], ushort(200));
    panel->defaultsButton()->click();
    QCOMPARE(sdkCall<kSlotGetLevelRange>(handle(), low, high), 0);
    QCOMPARE(low[0], ushort(0));
    QCOMPARE(high[0], ushort(255));
    QCOMPARE(panel->histWidget()->levels().high[1], uint16_t(255));
    panel->channelCombo()->setCurrentIndex(1);
    QCOMPARE(panel->histWidget()->channel(), uint8_t(1));
    // Collapsed, it stops taking histograms.
    panel->hideGroupBox();
    QTest::qWait(300);
    const HistogramBlock kept = panel->histWidget()->bins();
    QTest::qWait(300);
    QVERIFY(panel->histWidget()->bins() == kept);
  }

  // The mode panels' choices reach the library.
  void modePanelsReachTheLibrary() {
    int value = -1;
    host()->powerPanel()->radio(1)->click();  // 50 Hz
    QCOMPARE(sdkCall<kSlotGetHZ>(handle(), &value), 0);
    QCOMPARE(value, 1);
    QCOMPARE(host()->exposureStep(), 10000);
    host()->flipPanel()->hBox()->click();
    QCOMPARE(sdkCall<kSlotGetHFlip>(handle(), &value), 0);
    QCOMPARE(value, 1);
    host()->chromaPanel()->radio(1)->click();  // grey
    QCOMPARE(sdkCall<kSlotGetChrome>(handle(), &value), 0);
    QCOMPARE(value, 1);
    QCOMPARE(host()->histPanel()->histWidget()->channel(), uint8_t(4));  // the histogram follows: grey
    QSlider* speed = host()->framePanel()->speedSlider();
    speed->setValue(speed->minimum());
    unsigned short level = 99;
    QCOMPARE(sdkCall<kSlotGetSpeed>(handle(), &level), 0);
    QCOMPARE(int(level), speed->minimum());
  }

  // A dark field taken from the live frames: progress, then the enable box
  // becomes usable and switches the correction. What the status line said
  // of an earlier action goes when the capture starts.
  void darkFieldFromThePanel() {
    OxDfcPanel* panel = host()->dfcPanel();
    panel->countBox()->setValue(3);
    m_window->statusBar()->showMessage("an earlier action's message");
    panel->captureButton()->click();
    QCOMPARE(panel->captureButton()->text(), langText("ids_stop"));
    QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(panel->enableBox()->isEnabled(), 10000);
    QCOMPARE(panel->captureButton()->text(), langText("ids_capture"));
    QCOMPARE(m_window->statusBar()->currentMessage(), langText("ids_dfcdone"));
    QVERIFY(!langText("ids_dfcdone").isEmpty());
    QVERIFY(host()->camera()->hasDarkFrame());
    panel->enableBox()->click();
    QVERIFY(host()->camera()->darkField()->enabled);
    // Another resolution leaves no reference of its size: the box says so
    // instead of staying ticked over uncorrected frames.
    host()->capturePanel()->setPreviewResolutionIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->enableBox()->isChecked(), 5000);
    QVERIFY(!panel->enableBox()->isEnabled());
    QVERIFY(!host()->camera()->hasDarkFrame());
    QCOMPARE(panel->captureButton()->text(), langText("ids_capture"));
    // Nor does the status line go on saying that it can be switched on.
    QVERIFY(m_window->statusBar()->currentMessage() != langText("ids_dfcdone"));
    host()->capturePanel()->setPreviewResolutionIndex(0);
  }

  // The flat-field and fixed-pattern references are the library's: a capture
  // ends as the dark field's does, with the enable box usable and the status
  // line saying so in place of what it said before. A reference dropped
  // later, by a new resolution (the library rebuilds its pipeline and tells
  // nothing) or by the library's own delete (it tells), takes its box and
  // its message with it.
  void libraryCorrectionFromThePanel_data() {
    QTest::addColumn<int>("kind");  // 0 flat field, 1 fixed pattern
    QTest::addColumn<QString>("done");
    QTest::addColumn<bool>("byResolution");
    QTest::newRow("flat field, new resolution") << 0 << "ids_ffcdone" << true;
    QTest::newRow("flat field, deleted") << 0 << "ids_ffcdone" << false;
    QTest::newRow("fixed pattern, new resolution") << 1 << "ids_fpncdone" << true;
    QTest::newRow("fixed pattern, deleted") << 1 << "ids_fpncdone" << false;
  }
  void libraryCorrectionFromThePanel() {
    QFETCH(int, kind);
    QFETCH(QString, done);
    QFETCH(bool, byResolution);
    const QString doneText = langText(done.toLatin1().constData());
    QVERIFY(!doneText.isEmpty() && doneText != langText("ids_dfcdone"));
    OxCorrectionPanel* panel = kind == 0 ? static_cast<OxCorrectionPanel*>(host()->ffcPanel()) : host()->fpncPanel();
    const unsigned option = kind == 0 ? NX_OPTION_FFC : NX_OPTION_FPNC;
    const auto status = [&] {
      int v = -1;
      return sdkCall<kSlotGetOption>(handle(), option, &v) < 0 ? -1 : v;
    };
    // The message of the capture before.
    host()->dfcPanel()->countBox()->setValue(2);
    host()->dfcPanel()->captureButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusBar()->currentMessage(), langText("ids_dfcdone"), 10000);

    panel->countBox()->setValue(3);
    panel->captureButton()->click();
    // From here the dark field's message would be taken for this capture's.
    QVERIFY(m_window->statusBar()->currentMessage() != langText("ids_dfcdone"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->enableBox()->isEnabled(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->statusBar()->currentMessage(), doneText, 5000);
    QCOMPARE(status() & 0xFF, 2);  // a table, not yet applied
    QVERIFY(panel->progressLabel()->text().trimmed().isEmpty());
    panel->enableBox()->click();
    QCOMPARE(status() & 0xFF, 1);

    if (byResolution)
      host()->capturePanel()->setPreviewResolutionIndex(1);
    else
      QCOMPARE(sdkCall<kSlotPutOption>(handle(), option, -1), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!panel->enableBox()->isChecked(), 5000);
    QVERIFY(!panel->enableBox()->isEnabled());
    QCOMPARE(status() & 0xFF, 0);
    QVERIFY(m_window->statusBar()->currentMessage() != doneText);
    if (byResolution) host()->capturePanel()->setPreviewResolutionIndex(0);
  }

  // A picture of the window with the dock's exposure, white-balance and
  // histogram panels open while the camera streams, for a person to look
  // at: written only when MIROVEX_DOCK_PICTURE names a PNG file.
  void dockPicture() {
    const QString path = qEnvironmentVariable("MIROVEX_DOCK_PICTURE");
    if (path.isEmpty()) QSKIP("MIROVEX_DOCK_PICTURE names no file");
    m_window->resize(1600, 1300);
    m_window->show();
    for (OxPanel* panel : {static_cast<OxPanel*>(host()->expPanel()), static_cast<OxPanel*>(host()->wbPanel()),
                           static_cast<OxPanel*>(host()->histPanel())})
      expand(panel);
    host()->camListPanel()->hideGroupBox();
    host()->capturePanel()->hideGroupBox();
    QTest::qWait(2000);
    qobject_cast<OxTWBPanel*>(host()->wbPanel())->whiteBalanceButton()->click();  // on the grey patches
    QTest::qWait(3000);
    QVERIFY(m_window->grab().save(path));
  }
};

QTEST_MAIN(CameraPanelsTest)
#include "camera_panels_test.moc"
