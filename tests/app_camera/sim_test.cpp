// The camera-library camera against simulated cameras through the real
// libvantrel.so: open and stream, frames and captures, removal, and the
// per-camera settings kept across a restart.
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <vector>

#include "camera/ucamera/model_record.h"
#include "camera/ucamera/ucamera.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "imagepro/frame_rgb.h"
#include "support/tree_paths.h"
#include "vantrel_sim.h"

namespace {
constexpr uint16_t kColourModel = 0x110F;
constexpr uint16_t kTriggerModel = 0x12E4;  // ATR3CMOS24500KPC, with a software trigger
// U3CMOS06290KMA: its board runs a loop trigger by leaving trigger mode.
constexpr uint16_t kLoopModel = 0x1268;
constexpr uint16_t kIoLineModel = 0x10C6;  // MTR3CMOS02000KMA, with I/O lines
// E3CMOS10300KPA: one frame a trigger, its count not settable.
constexpr uint16_t kRestartModel = 0x11C6;

// The periods of an object's own timer (QObject::startTimer) as its ticks
// reach it: the events of the first timer seen, counted as delivered.
class TimerTicks : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Timer) return false;
    const int id = static_cast<QTimerEvent*>(event)->timerId();
    if (!m_id) m_id = id;
    if (id == m_id) ++count;
    return false;
  }

 private:
  int m_id = 0;
};

bool hasEvent(const QSignalSpy& spy, int event, int value) {
  for (const QList<QVariant>& args : spy)
    if (args[0].toInt() == event && args[1].toInt() == value) return true;
  return false;
}
}  // namespace

class CameraSimTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  int m_device = 0;

  // The enumeration record of the one simulated camera.
  CamDevice firstDevice() {
    std::vector<CamDevice> records(128);
    const unsigned n = sdkCall<kSlotDllEnumCamera>(records.data());
    return n ? records[0] : CamDevice{};
  }
  // The one simulated camera of the test, a frame every `frameIntervalMs`
  // (0: the model's own pace); its simulator id.
  static int addCamera(uint16_t model, uint32_t frameIntervalMs = 0) {
    vsim_reset();
    VsimConfig config{};
    vsim_default_config(model, &config);
    if (frameIntervalMs) config.frameIntervalMs = frameIntervalMs;
    return vsim_add(&config);
  }
  std::unique_ptr<OxUCamera> openCamera() {
    auto camera = std::make_unique<OxUCamera>(firstDevice());
    if (camera->open() != 0) return nullptr;
    return camera;
  }
  // A trigger run's frames and ends, with the control panel's answer to
  // each end: a stop, as its buttons go back to idle.
  struct RunCounts {
    int frames = 0, ended = 0;
  };
  void countRun(OxUCamera* camera, RunCounts* run) {
    connect(camera, &OxCamera::frameReady, this, [run] { ++run->frames; });
    connect(camera, &OxCamera::sendEvent, this, [camera, run](eEvent event, int) {
      if (event != kEvtTriggerEnded) return;
      ++run->ended;
      camera->trigger(kTriggerStop);
    });
  }
  // The sensor's restarts since the transcript was emptied: legacy step 3
  // (request 0x01 at index 15) resumes the stream of a one-frame-a-trigger
  // camera, once for each trigger it takes.
  static uint32_t sensorRestarts(int device) {
    std::vector<VsimRecord> records(vsim_transcript(device, nullptr, 0));
    records.resize(vsim_transcript(device, records.data(), uint32_t(records.size())));
    uint32_t n = 0;
    for (const VsimRecord& r : records)
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x01 && r.index == 15 && r.value == 3) ++n;
    return n;
  }

 private slots:
  void initTestCase() {
    qputenv("VANTREL_SIM", "usb:0547:110f");
    QVERIFY(loadSdkLibrariesFrom(m_table, QString(MIROVEX_BIN_DIR) + "/"));
    openSettingsStore()->clear();
  }

  void init() {
    m_device = addCamera(kColourModel, 5);
    QVERIFY(m_device > 0);
  }

  void openStreamsAndDeliversTopDownRgbCaptures() {
    auto camera = openCamera();
    QVERIFY(camera);
    QVERIFY(camera->isOpen());
    QCOMPARE(camera->type(), int(kCameraLibrary));
    const FrameHeader& header = camera->frameHeader();
    QVERIFY(header.width > 0 && header.height > 0);
    QCOMPARE(header.imageSize, uint32_t(rgb24RowBytes(header.width) * header.height));
    QCOMPARE(camera->resolutions().value(0), QSize(header.width, header.height));
    QSignalSpy captured(camera.get(), &OxCamera::imageCaptured);
    camera->captureImage();
    QTRY_COMPARE_WITH_TIMEOUT(captured.count(), 1, 5000);
    const QImage image = captured[0][0].value<QImage>();
    QCOMPARE(image.size(), QSize(header.width, header.height));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QTRY_VERIFY_WITH_TIMEOUT(camera->frameCount() > 0, 5000);
    QVERIFY(camera->getFpsInfo().contains(QString::number(camera->frameCount())));
  }

  // A single triggered frame tells no frame rate: the status reads 0.0
  // until a second triggered frame gives a pace.
  void aSingleTriggeredFrameTellsNoRate() {
    QVERIFY(addCamera(kTriggerModel, 5) > 0);
    auto camera = openCamera();
    QVERIFY(camera);
    QVERIFY(camera->currentParams()[kParamTriggerExpo].enabled);
    QTRY_VERIFY_WITH_TIMEOUT(camera->frameCount() > 2, 5000);
    camera->setVideoMode(false);
    int frames = 0;
    connect(camera.get(), &OxCamera::frameReady, this, [&] { ++frames; });
    camera->trigger(kTriggerSingle);
    QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 5000);
    QVERIFY2(camera->getFpsInfo().contains(": 0.0,"), qPrintable(camera->getFpsInfo()));
  }

  // ATR3CMOS60520KMA offers 4776 x 3168 twice (the board's halving of the
  // whole frame, and the sensor's binning): the choosers number the two,
  // and every other size keeps its plain text.
  void sizesOfferedTwiceAreNumberedInTheChoosers() {
    QVERIFY(addCamera(0x138C) > 0);
    const ModelInfo model = readModelInfo(firstDevice().model);
    QCOMPARE(OxCamera::resolutionTexts(model.resolutions),
             (QStringList{"9552 x 6336", "4776 x 3168 (1)", "4776 x 3168 (2)", "3184 x 2112", "2388 x 1584",
                          "1592 x 1056"}));
  }

  // Ticking trigger mode on a model with I/O lines starts no sequence: the
  // rate field neither tells a sequence's progress nor goes on with the
  // video rate, which no frame of trigger mode has given. A sequence the
  // user starts tells its progress.
  void triggerModeTellsProgressOnlyWhileASequenceRuns() {
    QVERIFY(addCamera(kIoLineModel, 5) > 0);
    auto camera = openCamera();
    QVERIFY(camera);
    QVERIFY(camera->currentParams()[kParamTriggerExpo].enabled);
    QCOMPARE(camera->currentParams()[kParamTriggerSource].value, int64_t(5));
    QTRY_VERIFY_WITH_TIMEOUT(camera->frameCount() > 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!camera->getFpsInfo().contains(": 0.0,"), 5000);
    camera->setVideoMode(false);
    QTest::qWait(50);
    const QString idle = camera->getFpsInfo();
    QVERIFY2(!idle.contains(" / "), qPrintable(idle));
    QVERIFY2(idle.contains(": 0.0,"), qPrintable(idle));
    camera->trigger(kTriggerSequence);
    const QString running = camera->getFpsInfo();
    const QString progress = QString(": 0 / %1, ").arg(camera->currentParams()[kParamTriggerNumber].value);
    QVERIFY2(running.contains(progress), qPrintable(running));
    camera->trigger(kTriggerStop);
    QVERIFY2(!camera->getFpsInfo().contains(" / "), qPrintable(camera->getFpsInfo()));
  }

  // Loop takes the camera's own loop trigger (its trigger count is
  // settable): frames come at the camera's pace until Stop, and the camera
  // sends none after it (counted where they leave it: what left before the
  // stop may still be on its way through a slow pipeline).
  void loopGivesFramesUntilStop() {
    const int device = addCamera(kLoopModel);
    QVERIFY(device > 0);
    auto camera = openCamera();
    QVERIFY(camera);
    QVERIFY(camera->currentParams()[kParamTriggerNumber].enabled);
    camera->setVideoMode(false);
    // The frames sent once the simulator's clock has moved on by a second,
    // in which a running sensor would send many.
    const auto sentWhenQuiet = [device] {
      QTest::qWait(300);
      vsim_clock_advance(1000);
      QTest::qWait(300);
      return vsim_frame_times(device, nullptr, 0);
    };
    const uint32_t idle = sentWhenQuiet();
    QCOMPARE(sentWhenQuiet(), idle);
    int frames = 0;
    connect(camera.get(), &OxCamera::frameReady, this, [&] { ++frames; });
    camera->trigger(kTriggerLoop);
    QTRY_VERIFY_WITH_TIMEOUT(vsim_frame_times(device, nullptr, 0) >= idle + 5 && frames >= 5, 30000);
    // The control panel answers a run's end with a stop, as its buttons
    // go back to idle: frames the stop itself lets go end no run.
    int ended = 0;
    connect(camera.get(), &OxCamera::sendEvent, this, [&](eEvent event, int) {
      if (event != kEvtTriggerEnded) return;
      ++ended;
      camera->trigger(kTriggerStop);
    });
    camera->trigger(kTriggerStop);
    const uint32_t stopped = sentWhenQuiet();
    QCOMPARE(sentWhenQuiet(), stopped);
    QCOMPARE(ended, 0);
  }

  // Single and a Sequence of three send their count from the camera and no
  // more, with the panel's answer to each run's end: a stop, sent when no
  // run is under way any longer, which lets nothing go.
  // E3CMOS10300KPA takes one frame a trigger, so the application fires a
  // sequence by its own timer, and each trigger restarts its sensor for
  // longer than the timer's period: its restarts are the triggers it took,
  // one a frame, also when each frame leaves the camera periods after its
  // trigger (`lateMs`), as frames do under load (-1: restarts not counted,
  // the loop model counting out its frames itself).
  void singleAndSequenceSendTheirCount_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<int>("restarts");
    QTest::newRow("single") << int(kLoopModel) << int(kTriggerSingle) << 1 << 0 << -1;
    QTest::newRow("sequence of 3") << int(kLoopModel) << int(kTriggerSequence) << 3 << 0 << -1;
    QTest::newRow("single, one frame a trigger") << int(kRestartModel) << int(kTriggerSingle) << 1 << 0 << 1;
    QTest::newRow("timed sequence of 3") << int(kRestartModel) << int(kTriggerSequence) << 3 << 0 << 3;
    QTest::newRow("timed sequence of 3, its frames late")
        << int(kRestartModel) << int(kTriggerSequence) << 3 << 1500 << 3;
  }
  void singleAndSequenceSendTheirCount() {
    QFETCH(int, model);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(int, lateMs);
    QFETCH(int, restarts);
    const int device = addCamera(uint16_t(model), uint32_t(lateMs));
    QVERIFY(device > 0);
    auto camera = openCamera();
    QVERIFY(camera);
    camera->setVideoMode(false);
    camera->setTriggerCount(count);
    const auto sentWhenQuiet = [device] {
      QTest::qWait(300);
      vsim_clock_advance(1000);
      QTest::qWait(300);
      return vsim_frame_times(device, nullptr, 0);
    };
    const uint32_t idle = sentWhenQuiet();
    RunCounts run;
    countRun(camera.get(), &run);
    vsim_clear_transcript(device);
    camera->trigger(eTriggerType(kind));
    QTRY_VERIFY_WITH_TIMEOUT(run.ended == 1 && run.frames >= count, 30000);
    QCOMPARE(sentWhenQuiet(), idle + uint32_t(count));
    QCOMPARE(run.frames, count);
    QCOMPARE(run.ended, 1);
    if (restarts >= 0) {
      QCOMPARE(sensorRestarts(device), uint32_t(restarts));
    }
  }

  // A timed sequence whose first frame never leaves the camera ends with
  // the one trigger it sent, once it has waited ten of its periods for the
  // frame (counted as the camera's timer ticks, not on a clock): a lost
  // frame is not asked for again, nor waited for longer.
  void aTimedSequenceEndsOnALostFrame() {
    const int device = addCamera(kRestartModel, 600000);
    QVERIFY(device > 0);
    auto camera = openCamera();
    QVERIFY(camera);
    camera->setVideoMode(false);
    camera->setTriggerCount(3);
    RunCounts run;
    countRun(camera.get(), &run);
    TimerTicks periods;
    int periodsAtEnd = -1;
    connect(camera.get(), &OxCamera::sendEvent, this, [&](eEvent event, int) {
      if (event == kEvtTriggerEnded && periodsAtEnd < 0) periodsAtEnd = periods.count;
    });
    vsim_clear_transcript(device);
    camera->installEventFilter(&periods);
    camera->trigger(kTriggerSequence);
    QTRY_VERIFY_WITH_TIMEOUT(run.ended == 1, 30000);
    camera->removeEventFilter(&periods);
    QCOMPARE(periodsAtEnd, 10);
    QCOMPARE(sensorRestarts(device), 1u);
    QCOMPARE(run.frames, 0);
    QCOMPARE(vsim_frame_times(device, nullptr, 0), 0u);
  }

  void aDeviceThatCannotOpenLeavesTheCameraClosed() {
    CamDevice missing = firstDevice();
    const char16_t bogus[] = u"usb:none";
    std::copy(std::begin(bogus), std::end(bogus), missing.identifier);
    OxUCamera camera(missing);
    QCOMPARE(camera.open(), 1);
    QVERIFY(!camera.isOpen());
    QVERIFY(camera.loadParamsCfg() == nullptr);
  }

  // Every intent is inert while closed: nothing reaches the panels.
  void intentsDoNothingWhileClosed() {
    OxUCamera camera(firstDevice());
    QSignalSpy events(&camera, &OxCamera::sendEvent);
    camera.setExposureTime(1000);
    camera.setHue(5);
    camera.resetColour();
    camera.resetWhiteBalance();
    camera.resetProcessing();
    camera.captureImage();
    camera.setPreviewResolution(1);
    camera.handleDeviceEvent(4, 0);
    camera.handleDeviceEvent(0x81, 0);
    camera.setVideoMode(false);
    camera.trigger(kTriggerSingle);
    camera.setTriggerExposure(5);
    QCOMPARE(events.count(), 0);
    QCOMPARE(camera.currentParams()[kParamExpoTime].value, int64_t(0));
  }

  void unplugClosesTheCameraWithTheRemovalCode() {
    auto camera = openCamera();
    QVERIFY(camera);
    QSignalSpy events(camera.get(), &OxCamera::sendEvent);
    QVERIFY(vsim_unplug(m_device));
    QTRY_VERIFY_WITH_TIMEOUT(hasEvent(events, kEvtError, kCamErrRemoved), 5000);
    camera->close();
    QVERIFY(!camera->isOpen());
  }

  // A receiver of a frame's capture may run a modal loop in which the
  // removal closes and deletes the camera; the frame handler must stop.
  void removalDuringAModalFrameHandlerDeletesSafely_data() {
    QTest::addColumn<bool>("deleteAtOnce");
    QTest::newRow("deleted later") << false;
    QTest::newRow("deleted at once") << true;
  }
  void removalDuringAModalFrameHandlerDeletesSafely() {
    QFETCH(bool, deleteAtOnce);
    auto* camera = new OxUCamera(firstDevice());
    QCOMPARE(camera->open(), 0);
    QPointer<OxUCamera> guard(camera);
    bool closedInside = false;
    QObject host;
    connect(camera, &OxCamera::sendEvent, &host, [camera, deleteAtOnce](eEvent event, int) {
      if (event != kEvtError) return;
      camera->close();
      if (deleteAtOnce)
        delete camera;
      else
        camera->deleteLater();
    });
    connect(camera, &OxCamera::imageCaptured, this, [&](const QImage&) {
      vsim_unplug(m_device);
      QEventLoop modal;
      QTimer::singleShot(5000, &modal, &QEventLoop::quit);
      QTimer poll;
      connect(&poll, &QTimer::timeout, &modal, [&] {
        if (!guard || !guard->isOpen()) modal.quit();
      });
      poll.start(5);
      modal.exec();
      closedInside = !guard || !guard->isOpen();
    });
    camera->captureImage();
    QTRY_VERIFY_WITH_TIMEOUT(closedInside, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 5000);
  }

  // A camera unplugged answers nothing true: closing it, and a re-open that
  // fails, leave the settings the user chose in the store.
  void unplugKeepsTheStoredSettings() {
    QString group;
    {
      auto camera = openCamera();
      QVERIFY(camera);
      group = camera->displayName();
      camera->setPowerFrequency(2);
      camera->setToneMapping(2);
      camera->close();
    }
    auto store = openSettingsStore();
    QCOMPARE(store->value(group + "/PowerFrequency").toInt(), 2);
    QCOMPARE(store->value(group + "/ToneMapping").toInt(), 2);
    {
      auto camera = openCamera();
      QVERIFY(camera);
      QCOMPARE(camera->currentParams()[kParamPowerFreq].value, int64_t(2));
      QSignalSpy events(camera.get(), &OxCamera::sendEvent);
      QVERIFY(vsim_unplug(m_device));
      QTRY_VERIFY_WITH_TIMEOUT(hasEvent(events, kEvtError, kCamErrRemoved), 5000);
      camera->close();
      QVERIFY(camera->open() != 0);
      camera->close();
    }
    store->sync();
    QCOMPARE(store->value(group + "/PowerFrequency").toInt(), 2);
    QCOMPARE(store->value(group + "/ToneMapping").toInt(), 2);
    openSettingsStore()->clear();
  }

  void settingsAreStoredAndAppliedOnTheNextOpen() {
    QString group;
    int exposure = 0;
    {
      auto camera = openCamera();
      QVERIFY(camera);
      group = camera->displayName();
      unsigned current = 0;
      QCOMPARE(sdkCall<kSlotGetExpoTime>(camera->handle(), &current), 0);
      exposure = int(current) * 2 + 1000;
      QSignalSpy events(camera.get(), &OxCamera::sendEvent);
      camera->setAutoExposure(false);
      camera->setExposureTime(exposure);
      camera->setGamma(150);
      QVERIFY(hasEvent(events, kEvtExpoTime, exposure));
      QVERIFY(hasEvent(events, kEvtGamma, 150));
      camera->close();
    }
    auto store = openSettingsStore();
    QCOMPARE(store->value(group + "/ExposureTime").toInt(), exposure);
    QCOMPARE(store->value(group + "/Gamma").toInt(), 150);
    QCOMPARE(store->value(group + "/AutoExposureEnable").toInt(), 0);
    QVERIFY(store->contains(group + "/ExpRectRightP"));

    auto camera = openCamera();
    QVERIFY(camera);
    QCOMPARE(camera->currentParams()[kParamExpoTime].value, int64_t(exposure));
    unsigned applied = 0;
    QCOMPARE(sdkCall<kSlotGetExpoTime>(camera->handle(), &applied), 0);
    QVERIFY2(qAbs(int(applied) - exposure) <= exposure / 50 + 1,
             qPrintable(QString("library exposure %1, stored %2").arg(applied).arg(exposure)));
    int gamma = 0;
    QCOMPARE(sdkCall<kSlotGetGamma>(camera->handle(), &gamma), 0);
    QCOMPARE(gamma, 150);
    openSettingsStore()->clear();
  }
};

QTEST_MAIN(CameraSimTest)
#include "sim_test.moc"
