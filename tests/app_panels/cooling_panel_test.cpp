// The cooling panel on three simulated cooled cameras: a Sony-sensor CMOS
// with a cooler switch, target and fan (ATR3CMOS24500KPC), a CCD whose
// cooler only takes a target (EXCCD01400KMC), and a CMOS whose fan is the
// family's switch (ATR3CMOS08290KPC). What the panel offers reaches the
// library, the target the user set survives a restart, and so does a fan
// switched off, with the live view running.
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "camera/ucamera/ucamera.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "nerilux.h"
#include "panels/cooling_panels.h"
#include "shell/main_window.h"

namespace {
const char kSwitched[] = "ATR3CMOS24500KPC";
const char kTargetOnly[] = "EXCCD01400KMC";
const char kFamilyFan[] = "ATR3CMOS08290KPC";

// The library's start and pull, wrapped: the frame reports the library
// makes and the pulls the camera makes are counted, and the start returns
// only once the stream's first report went out, as it does when applying
// the stored settings takes as long as a frame (a fan switched off pauses
// the camera for a few hundred milliseconds).
using StartFn = SdkSignature<kSlotStartPullModeWithCallback>::Fn;
using PullFn = SdkSignature<kSlotPullImage>::Fn;
StartFn g_start = nullptr;
PullFn g_pull = nullptr;
std::atomic<CamEventCallback> g_camera{nullptr};
std::atomic<int> g_reports{0}, g_pulls{0};
std::mutex g_mutex;
std::condition_variable g_reported;

void countedReport(unsigned event, void* context) {
  if (event == NX_EVENT_IMAGE) {
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_reports;
    g_reported.notify_all();
  }
  g_camera.load()(event, context);
}

HRESULT startAfterFirstReport(CamHandle handle, CamEventCallback callback, void* context) {
  g_camera = callback;
  const HRESULT hr = g_start(handle, &countedReport, context);
  if (hr < 0) return hr;
  std::unique_lock<std::mutex> lock(g_mutex);
  g_reported.wait_for(lock, std::chrono::seconds(30), [] { return g_reports > 0; });
  return hr;
}

HRESULT countedPull(CamHandle handle, void* frame, int bits, unsigned* width, unsigned* height) {
  ++g_pulls;
  return g_pull(handle, frame, bits, width, height);
}
}  // namespace

class CoolingPanelTest : public QObject {
  Q_OBJECT
  SdkFuncTable m_table;
  LangTable m_lang;
  std::unique_ptr<MainWindow> m_window;

  OxCtrlPanel* host() { return m_window->ctrlPanel(); }
  OxTecPanel* panel() { return host()->tecPanel(); }
  CamHandle handle() { return static_cast<OxUCamera*>(host()->camera())->handle(); }
  bool openCamera(const QString& name) {
    // At its smallest preview size (2016 x 1342 of the 24.5-megapixel
    // sensor): the cooler's settings are all these tests look at, and every
    // whole frame of the camera's largest size would be converted and
    // metered while they run.
    if (name == kSwitched) writeCameraSetting(name, "PreviewResolution", 2);
    const QList<OXCamList> list = host()->camListPanel()->cameras();
    for (int i = 0; i < list.size(); ++i)
      if (list[i].name == name) host()->camListPanel()->onCamClicked(i);
    return host()->camera() != nullptr;
  }
  void closeWindow() {
    DialogAnswerer no({kMsgNo, kMsgNo});
    m_window->close();
    m_window.reset();
  }
  int libraryTarget() {
    int target = -999;
    sdkCall<kSlotGetOption>(handle(), 15u, &target);
    return target;
  }
  int librarySwitch() {
    int on = -1;
    sdkCall<kSlotGetOption>(handle(), 8u, &on);
    return on;
  }
  int libraryFan() {
    int level = -1;
    sdkCall<kSlotGetOption>(handle(), 7u, &level);
    return level;
  }
  void wrapStartAndPull() {
    g_reports = g_pulls = 0;
    g_start = reinterpret_cast<StartFn>(m_table.entries[kSlotStartPullModeWithCallback]);
    g_pull = reinterpret_cast<PullFn>(m_table.entries[kSlotPullImage]);
    m_table.entries[kSlotStartPullModeWithCallback] = reinterpret_cast<QFunctionPointer>(&startAfterFirstReport);
    m_table.entries[kSlotPullImage] = reinterpret_cast<QFunctionPointer>(&countedPull);
  }
  void unwrapStartAndPull() {
    if (!g_start) return;
    m_table.entries[kSlotStartPullModeWithCallback] = reinterpret_cast<QFunctionPointer>(g_start);
    m_table.entries[kSlotPullImage] = reinterpret_cast<QFunctionPointer>(g_pull);
    g_start = nullptr;
    g_pull = nullptr;
  }

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void cleanup() {
    if (m_window) closeWindow();
    unwrapStartAndPull();
  }

  // The target the user applied stays the camera's target through
  // switching the cooler off and a restart, where the panel shows it again.
  void aNegativeTargetSurvivesOffAndRestart() {
    m_window = freshMainWindow();
    QVERIFY(openCamera(kSwitched));
    QVERIFY(host()->layoutPanels().contains(panel()));
    panel()->onRadio()->setChecked(true);
    QVERIFY(panel()->targetBox()->minimum() <= -10);
    panel()->targetBox()->setValue(-10);
    panel()->applyButton()->click();
    QCOMPARE(libraryTarget(), -100);
    panel()->offRadio()->setChecked(true);
    QCOMPARE(librarySwitch(), 0);
    QCOMPARE(host()->camera()->currentParams()[kParamTecTarget].value, -100);
    closeWindow();
    {
      auto store = openSettingsStore();
      QCOMPARE(store->value(QString(kSwitched) + "/TargetTempture").toInt(), -100);
    }
    m_window = std::make_unique<MainWindow>();
    QVERIFY(openCamera(kSwitched));
    QCOMPARE(panel()->targetBox()->value(), -10);
    QVERIFY(panel()->offRadio()->isChecked());
    // Switching it on again sends the kept target.
    panel()->onRadio()->setChecked(true);
    QCOMPARE(librarySwitch(), 1);
    QCOMPARE(libraryTarget(), -100);
  }

  // The fan the user switched off stays off through a restart, and the
  // camera opened again shows its live view: every frame the library
  // reports while the stored settings are applied is pulled, so the
  // library's frame buffers never all wait on a report nobody heard.
  void aFanSwitchedOffSurvivesARestartWithTheLiveViewRunning() {
    m_window = freshMainWindow();
    QVERIFY(openCamera(kFamilyFan));
    QVERIFY(host()->layoutPanels().contains(panel()));
    QVERIFY(panel()->fanSlider()->isEnabled());
    QCOMPARE(panel()->fanSlider()->maximum(), 1);
    panel()->fanSlider()->setValue(0);
    QCOMPARE(libraryFan(), 0);
    QVERIFY(panel()->offRadio()->isChecked());
    QCOMPARE(librarySwitch(), 0);
    closeWindow();

    wrapStartAndPull();
    m_window = std::make_unique<MainWindow>();
    QVERIFY(openCamera(kFamilyFan));
    QCOMPARE(panel()->fanSlider()->value(), 0);
    QCOMPARE(libraryFan(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(g_pulls >= 3 && g_pulls == g_reports, 30000);
    // The fan runs again from the panel.
    panel()->fanSlider()->setValue(1);
    QCOMPARE(libraryFan(), 1);
  }

  // A camera whose library answers none of the cooler's settings gets no
  // cooling panel, and shows no temperature.
  void aCoolerTheLibraryDoesNotDriveIsNotOffered() {
    m_window = freshMainWindow();
    QVERIFY(openCamera(kTargetOnly));
    int target = 0;
    QVERIFY(sdkCall<kSlotGetOption>(handle(), 15u, &target) < 0);
    QVERIFY(!host()->layoutPanels().contains(panel()));
    QVERIFY(!host()->camera()->currentParams()[kParamTecTarget].enabled);
    QCOMPARE(host()->camera()->getTempText(true), QString());
  }
};

QTEST_MAIN(CoolingPanelTest)
#include "cooling_panel_test.moc"
