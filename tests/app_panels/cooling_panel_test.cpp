// The cooling panel on two simulated cooled cameras: a Sony-sensor CMOS
// with a cooler switch, target and fan (ATR3CMOS24500KPC), and a CCD whose
// cooler only takes a target (EXCCD01400KMC). What the panel offers reaches
// the library, and the target the user set survives a restart.
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "../app/dialog_answer.h"
#include "../app/window_fixture.h"
#include "camera/camera.h"
#include "camera/ucamera/ucamera.h"
#include "common/lang.h"
#include "common/sdk_table.h"
#include "common/settings_store.h"
#include "panels/cooling_panels.h"
#include "shell/main_window.h"

namespace {
const char kSwitched[] = "ATR3CMOS24500KPC";
const char kTargetOnly[] = "EXCCD01400KMC";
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

 private slots:
  void initTestCase() {
    qRegisterMetaType<eViewType>("eViewType");
    qRegisterMetaType<eErrors>("eErrors");
    QVERIFY(loadWindowTables(m_table, m_lang));
  }
  void cleanup() {
    if (m_window) closeWindow();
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
