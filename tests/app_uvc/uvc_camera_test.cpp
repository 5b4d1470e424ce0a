// Video-class cameras on a simulated capture node and the second library's
// simulated cameras, through the control-panel host of a main window: listed
// by name, opened into a live tab, their pictures after conversion, their
// controls down to the device, and a device that leaves.
#include <linux/videodev2.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/live_camera.h"
#include "camera/camera.h"
#include "camera/palvo/ncamera.h"
#include "common/dpi.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "ctrlpanel/ctrl_panel.h"
#include "shell/main_window.h"
#include "shell/tab_widget.h"
#include "sim_video_device.h"
#include "support/tree_paths.h"

namespace {
const QVector<QSize> kSizes = {{64, 48}, {32, 24}};

int maxDifference(const QImage& a, const QImage& b, int x, int y) {
  const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
  return qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))), qAbs(qBlue(p) - qBlue(q)));
}

// The largest channel difference over the middle of each bar, away from the
// bars' edges, where compression may blur them.
int barDifference(const QImage& shown, const QImage& expected) {
  int worst = 0;
  const int w = expected.width(), bar = w / 8;
  for (int b = 0; b < 8; ++b)
    for (int y = 1; y < expected.height() - 1; y += 3)
      for (int x = b * bar + bar / 2 - 1; x <= b * bar + bar / 2; ++x)
        worst = qMax(worst, maxDifference(shown, expected, x, y));
  return worst;
}
}  // namespace

class UvcCameraTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<SimVideoProvider> m_sim;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  bool openListed(const QString& name, int kind) { return openListedCamera(host(), name, kind); }
  QImage nextFrame() { return nextLiveFrame(host()->camera()); }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    initLangTable(m_lang);
  }
  void init() {
    qunsetenv("PALVO_SIM");
    m_sim = std::make_unique<SimVideoProvider>();
    auto store = openSettingsStore();
    store->clear();
    store->setValue("SettingLang", "en");
    store->sync();
    m_window = std::make_unique<MainWindow>();
  }
  void cleanup() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
    m_sim.reset();
  }

  void framesOfEachFormatShowTheSimulatedPicture_data() {
    QTest::addColumn<uint>("fourcc");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("YUYV") << uint(V4L2_PIX_FMT_YUYV) << 3;
    QTest::newRow("NV12") << uint(V4L2_PIX_FMT_NV12) << 3;
    QTest::newRow("MJPG") << uint(V4L2_PIX_FMT_MJPEG) << 12;
  }
  void framesOfEachFormatShowTheSimulatedPicture() {
    QFETCH(uint, fourcc);
    QFETCH(int, tolerance);
    m_sim->add("Sim Microscope", 0x0547, 0xab06, fourcc, kSizes);
    QVERIFY(openListed("Sim Microscope", kCameraDirectShow));
    QCOMPARE(host()->camera()->type(), int(kCameraDirectShow));
    QCOMPARE(m_window->tabWidget()->count(), 1);
    QCOMPARE(m_window->tabWidget()->tabText(0), QString("Live[Sim Microscope]"));
    QCOMPARE(host()->camera()->resolutions(), kSizes.toList());
    const QImage frame = nextFrame();
    QCOMPARE(frame.size(), kSizes[0]);
    QVERIFY2(barDifference(frame, simPicture(kSizes[0])) <= tolerance,
             qPrintable(QString::number(barDifference(frame, simPicture(kSizes[0])))));
  }

  // An unsupported pair is not listed.
  void unsupportedDevicesAreNotListed() {
    m_sim->add("Other Camera", 0x1234, 0x5678, V4L2_PIX_FMT_YUYV, kSizes);
    host()->enumCameras(false);
    for (const OXCamList& e : host()->camListPanel()->cameras()) QVERIFY(e.name != "Other Camera");
  }

  // Gain, exposure and flips of an extension-unit model reach the sensor's
  // registers; what automatic exposure sets is read back from them.
  void modelControlsReachTheSensor() {
    auto node = m_sim->add("Sim Model I", 0xaa47, 0x12aa, V4L2_PIX_FMT_YUYV, kSizes);
    QVERIFY(openListed("Sim Model I", kCameraDirectShow));
    OxCamera* camera = host()->camera();
    QVERIFY(camera->hasAERoi());
    camera->setAutoExposure(false);
    camera->setExposureTime(10000);
    camera->setExposureGain(200);
    camera->setVFlip(true);
    camera->setHFlip(true);
    camera->setWhiteBalanceRed(100);
    {
      std::lock_guard<std::mutex> guard(m_sim->lock());
      QCOMPARE(node->items[6], QByteArray(1, '\0'));
      QCOMPARE(node->items[13].toHex(), QByteArray("1c0c6e02"));
      QCOMPARE(node->registers16.value(0x205), uint16_t(0));
      QCOMPARE(node->registers16.value(0x204), uint16_t(2));
      QCOMPARE(node->registers16.value(0x101), uint16_t(3));
      QCOMPARE(QByteArray(node->items[10].constData(), 2), QByteArray("\x64\x00", 2));
      node->items[13] = QByteArray("\x1c\x0c\xdc\x04", 4);  // 1244 lines
    }
    QSignalSpy events(camera, &OxCamera::sendEvent);
    camera->setAutoExposure(true);
    {
      std::lock_guard<std::mutex> guard(m_sim->lock());
      QCOMPARE(node->items[6], QByteArray(1, '\1'));
    }
    QTRY_VERIFY_WITH_TIMEOUT(events.contains({QVariant::fromValue(kEvtAutoExpoTime), 19992}), 3000);
  }

  // A device without extension unit keeps exposure in whole log2 steps of
  // seconds: the V4L2 range of 100 µs to 0.5 s shows as 122 µs to 500 ms,
  // and 10 ms is written as 2^-6 s. Gain is the V4L2 gain.
  void plainDeviceControls() {
    auto node = m_sim->add("Sim Microscope", 0x0547, 0xab06, V4L2_PIX_FMT_YUYV, kSizes);
    node->controls = {{V4L2_CID_EXPOSURE_ABSOLUTE, {1, 5000, 156, 156}},
                      {V4L2_CID_EXPOSURE_AUTO, {0, 3, 3, 3}},
                      {V4L2_CID_GAIN, {0, 100, 50, 50}}};
    QVERIFY(openListed("Sim Microscope", kCameraDirectShow));
    OxCamera* camera = host()->camera();
    QVERIFY(!camera->hasAERoi());
    const ParamEntry& time = camera->currentParams()[kParamExpoTime];
    QCOMPARE(time.minimum, 122);
    QCOMPARE(time.maximum, 500000);
    // The slider moves in whole log2 steps: -13 to -1 is 1 to 13.
    int first = 0, last = 0;
    camera->setExpTimeRange(int(time.minimum), int(time.maximum), &first, &last);
    QCOMPARE(first, 1);
    QCOMPARE(last, 13);
    QCOMPARE(camera->expTimeToSlider(10000), 8);
    QCOMPARE(camera->sliderToExpTime(8), 15625);
    QCOMPARE(camera->sliderToExpTime(13), 500000);
    camera->setAutoExposure(false);
    camera->setExposureTime(10000);
    camera->setExposureGain(70);
    std::lock_guard<std::mutex> guard(m_sim->lock());
    QCOMPARE(node->controls[V4L2_CID_EXPOSURE_AUTO].value, int(V4L2_EXPOSURE_MANUAL));
    QCOMPARE(node->controls[V4L2_CID_EXPOSURE_ABSOLUTE].value, 156);
    QCOMPARE(node->controls[V4L2_CID_GAIN].value, 70);
  }

  // Type-6 firmware: sharpness, denoise, brightness and the colour gains
  // come from its registers; it has no hue; a sharpness change reaches its
  // register.
  void registerWindowDeviceParameters() {
    auto node = m_sim->add("Sim Window", 0x0547, 0xab01, V4L2_PIX_FMT_YUYV, kSizes);
    node->windowType = 6;
    node->window = {{2, 0}, {3, 0}};
    node->windowRanges = {{22, {0, 10, 4, 0}}, {5, {0, 7, 2, 0}}, {26, {0, 255, 128, 0}}, {23, {0, 63, 32, 0}}};
    node->controls = {{V4L2_CID_BRIGHTNESS, {1, 2000, 100, 100}},
                      {V4L2_CID_GAIN, {0, 63, 8, 8}},
                      {V4L2_CID_CONTRAST, {0, 100, 50, 50}},
                      {V4L2_CID_SHARPNESS, {0, 9, 3, 3}},
                      {V4L2_CID_FOCUS_ABSOLUTE, {0, 255, 128, 128}}};
    QVERIFY(openListed("Sim Window", kCameraDirectShow));
    OxCamera* camera = host()->camera();
    const ParamsCfg& p = camera->currentParams();
    const auto range = [&](int entry) {
      return QVector<qint64>({p[entry].value, p[entry].minimum, p[entry].maximum, p[entry].enabled});
    };
    QCOMPARE(range(kParamSharpness), QVector<qint64>({4, 0, 10, 1}));
    QCOMPARE(range(kParamDenoise), QVector<qint64>({2, 0, 7, 1}));
    QCOMPARE(range(kParamBrightness), QVector<qint64>({128, 0, 255, 1}));
    QCOMPARE(range(kParamSaturation), QVector<qint64>({32, 0, 63, 1}));
    QCOMPARE(range(kParamExpoTime), QVector<qint64>({100, 1, 2000, 1}));
    QCOMPARE(range(kParamWbRed), QVector<qint64>({128, 0, 255, 1}));
    QCOMPARE(range(kParamWbGreen), QVector<qint64>({50, 0, 100, 1}));
    QVERIFY(!p[kParamHue].enabled);
    {
      std::lock_guard<std::mutex> guard(m_sim->lock());
      node->windowLog.clear();
    }
    camera->setSharpness(6);
    std::lock_guard<std::mutex> guard(m_sim->lock());
    // The panel echoes the event back as the same setting.
    node->windowLog.removeDuplicates();
    QCOMPARE(node->windowLog.join(" "), QString("w22=6"));
  }

  // The node going away ends the capture thread; the host closes the camera
  // and reports the removal.
  void unplugClosesTheCamera() {
    auto node = m_sim->add("Sim Microscope", 0x0547, 0xab06, V4L2_PIX_FMT_YUYV, kSizes);
    QVERIFY(openListed("Sim Microscope", kCameraDirectShow));
    nextFrame();
    DialogAnswerer ok({kMsgOk});
    m_sim->unplug(node);
    QTRY_VERIFY_WITH_TIMEOUT(!host()->camera(), 5000);
    QTRY_COMPARE(ok.shown.size(), 1);
    QCOMPARE(ok.shown.first().text, langText("ids_surpriseremoval"));
  }

  // A camera of the second library opens, streams its picture and takes
  // settings through its numbered parameters.
  void secondLibraryCameraStreamsAndTakesSettings() {
    qputenv("PALVO_SIM", "1");
    QVERIFY(openListed("Palvo Simulated Camera 1", kCameraSecondLib));
    auto* camera = qobject_cast<OxNCamera*>(host()->camera());
    QVERIFY(camera);
    QCOMPARE(camera->resolutions(), (QList<QSize>{{640, 480}, {320, 240}}));
    const QImage frame = nextFrame();
    QCOMPARE(frame, simPicture({640, 480}).convertToFormat(frame.format()));
    camera->setExposureTime(20000);
    camera->setWhiteBalanceRed(77);
    camera->setHFlip(true);
    const int ids[] = {1, 19, 37};
    const int values[] = {20000, 77, 1};
    for (int i = 0; i < 3; ++i) {
      int v = -1;
      sdkCall<kSlotPalvoGetPara>(camera->handle(), ids[i], &v);
      QCOMPARE(v, values[i]);
    }
    QCOMPARE(camera->currentParams()[kParamExpoTime].value, 20000);
    // With the horizontal flip on, the white-balance region goes to the
    // library mirrored.
    camera->setRegion(QRect(QPoint(10, 20), QPoint(109, 219)), kAuxRectWhiteBalance);
    const int regionIds[] = {32, 33, 34, 35};
    const int region[] = {531, 20, 99, 199};
    for (int i = 0; i < 4; ++i) {
      int v = -1;
      sdkCall<kSlotPalvoGetPara>(camera->handle(), regionIds[i], &v);
      QCOMPARE(v, region[i]);
    }
  }

  // The library records the camera into the file it is given.
  void secondLibraryCameraRecords() {
    qputenv("PALVO_SIM", "1");
    QVERIFY(openListed("Palvo Simulated Camera 1", kCameraSecondLib));
    auto* camera = qobject_cast<OxNCamera*>(host()->camera());
    QTemporaryDir dir;
    const QString path = dir.filePath("record.avi");
    if (sdkCall<kSlotPalvoRecord>(camera->handle(), path.toUtf8().constData()) != 0)
      QSKIP("this build's video writer writes no files");
    nextFrame();
    QTest::qWait(100);
    QCOMPARE(sdkCall<kSlotPalvoRecord>(camera->handle(), nullptr), 0);
    QVERIFY(QFileInfo(path).size() > 0);
  }
};

QTEST_MAIN(UvcCameraTest)
#include "uvc_camera_test.moc"
